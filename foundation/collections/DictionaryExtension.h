#pragma once

#include <concepts>
#include <string_view>

// Forgiving reads of maps.
namespace Tarnex::DictionaryExtension {

// An empty text, or a pointer, handle or optional that holds nothing or holds such a value.
template <class Value>
bool IsBlank(const Value& value) {
    if constexpr (std::convertible_to<Value, std::string_view>)
        return value == Value{} || std::string_view(value).empty();
    else if constexpr (requires { *value; })
        return !value || IsBlank(*value);
    else
        return false;
}

template <class Map>
bool IsNullOrEmpty(const Map& dict) {
    return dict.empty();
}

// Whether the key has a value that is not blank.
template <class Map>
bool Has(const Map& dict, const typename Map::key_type& key) {
    const auto entry = dict.find(key);
    return entry != dict.end() && !IsBlank(entry->second);
}

template <class Map>
typename Map::mapped_type Get(const Map& dict, const typename Map::key_type& key,
                              typename Map::mapped_type defaultValue = {}) {
    const auto entry = dict.find(key);
    return entry != dict.end() ? entry->second : defaultValue;
}

} // namespace Tarnex::DictionaryExtension
