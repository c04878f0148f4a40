#include "engine/core/Strings.h"

#include <algorithm>

namespace Engine {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string_view> Words(std::string_view text, char separator) {
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (const std::string_view word = Trim(text.substr(start, end - start)); !word.empty())
            words.push_back(word);
        start = end + 1;
    }
    return words;
}

} // namespace Engine
