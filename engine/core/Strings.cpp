/*
 * Trim and Words return views into the caller's text, which must outlive them; EscapeForUrl builds
 * a new string.
 */
#include "engine/core/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace Engine {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    // For "  ab " first is 2 and the last non-blank is 3, so the length is 3 - 2 + 1 = 2.
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string_view> Words(std::string_view text, char separator) {
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start < text.size();) {
        // After the last separator find gives npos, which min turns into the end of the text.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (const std::string_view word = Trim(text.substr(start, end - start)); !word.empty())
            words.push_back(word);
        start = end + 1;
    }
    return words;
}

std::string EscapeForUrl(std::string_view text, std::string_view kept) {
    constexpr std::string_view SAFE_MARKS = "-._~";
    std::string escaped;
    for (const char c : text) {
        // isalnum is undefined for negative values, which a plain char may hold. A space becomes
        // %20.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 128 && std::isalnum(byte)) || SAFE_MARKS.find(c) != text.npos || kept.find(c) != text.npos)
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

} // namespace Engine
