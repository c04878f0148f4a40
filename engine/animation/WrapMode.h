#pragma once

#include <string_view>

namespace Engine {

enum class WrapMode { once, loop, pingPong };

// Where in something `length` seconds long a play stands after `time` seconds.
float WrapTime(WrapMode mode, float time, float length);

void ParseValue(std::string_view text, WrapMode& mode);

} // namespace Engine
