#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

namespace Engine {

// The texts of data/Texts/ in every language, read on first use. Labels that hold a key follow a switch at once.
namespace Localization {

// The codes, in the order in which the files give them. The first is the language until another is set.
const std::vector<std::string>& Languages();
const std::string& Language();
// Throws Error for a code that is not one of Languages.
void SetLanguage(std::string_view code);

bool Has(std::string_view key);
std::vector<std::string> Keys();
// Throws Error for an unknown key.
const std::string& Get(std::string_view key);
// The same in another of Languages.
const std::string& GetIn(std::string_view key, std::string_view language);

// The text with "{0}", "{1}" and so on filled in.
template <class... Arguments>
std::string Format(std::string_view key, const Arguments&... arguments) {
    return fmt::format(fmt::runtime(Get(key)), arguments...);
}

} // namespace Localization

// A field that names a text. An unknown key fails the load; an empty one is no key.
struct TextKey {
    std::string key;
};

void ParseValue(std::string_view text, TextKey& value);

} // namespace Engine
