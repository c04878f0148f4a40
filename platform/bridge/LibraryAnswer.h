#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace PellanArt {

// What the game reads of an answer of the publisher's library:
//     {"action": "ad_over", "jsonData": {"ad_id": "hint", "ad_type": "reward_video"}}
struct LibraryAnswer {
    // Any member may be missing. A text of another shape is logged as an error, and gives nothing.
    static std::optional<LibraryAnswer> Parse(std::string_view json);

    std::string action;
    std::optional<std::string> adId;
    std::optional<std::string> adType;
};

} // namespace PellanArt
