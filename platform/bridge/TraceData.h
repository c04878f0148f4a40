#pragma once

#include <string>
#include <variant>
#include <vector>

namespace PellanArt {

// One member of an analytics event's data: a number, a text, or no value at all.
struct TraceField {
    using Value = std::variant<std::monostate, int, std::string>;

    std::string key;
    Value value;
};

// The members travel in this order.
using TraceData = std::vector<TraceField>;

} // namespace PellanArt
