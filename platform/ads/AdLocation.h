#pragma once

#include <string_view>

namespace PellanArt {

// Where in the game an ad is asked for. The publisher receives the name as the ad's source.
enum class AdLocation {
    unknown,
    title,
    attendance,
    hint,
    cat_paw,
    stage_clear,
    stage_clear_stages,
    stage_clear_next,
    stage_clear_replay,
    daily_puzzle_clear,
    daily_puzzle_close,
    spin,
    profile,
    exit,
    replay,
    prev,
    retry,
    unlock_level,
};

std::string_view NameOf(AdLocation location);
void ParseValue(std::string_view text, AdLocation& location);

} // namespace PellanArt

using PellanArt::AdLocation;
