#pragma once

#include <nlohmann/json.hpp>

// An array as JSON: an object whose one member, "items", holds it. T needs the JSON library's to_json and from_json.
namespace JsonHelper {

template <class T>
struct Wrapper {
    std::vector<T> items;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Wrapper, items)
};

template <class T>
std::string ToJson(std::vector<T> array, bool prettyPrint = false) {
    return nlohmann::json(Wrapper<T>{std::move(array)}).dump(prettyPrint ? 4 : -1);
}

// Throws for a text of any other shape.
template <class T>
std::vector<T> FromJson(std::string_view json) {
    return nlohmann::json::parse(json).get<Wrapper<T>>().items;
}

} // namespace JsonHelper
