#pragma once

#include <string_view>

namespace PellanArt {

// What the game reports to the publisher. Each name is the event's name as sent, so its spelling cannot change; a
// comment lists the keys of its data, in order. Keys marked # hold numbers, the others texts.
enum class TraceEvent {
    None,
    daily_reward_claimed_str, // type
    start_stage_str,          // stageid
    end_stage_str,            // stageid, result
    get_coin,                 // #count, source
    cost_coin,                // #count, source
    use_item_str,             // item, "stageid " with its blank
    get_item_str,             // item, "source " with its blank
    unlock_cat_str,           // catid, stageid
    adshow,                   // type, source
    adplay,                   // type, source
    unlock_decoration,        // decorationid, #costcoin
    lottery_reward,           // #claimed
    decoration_reward,        // #claimed
    stage_clear_str,          // stageid, result
    session_time_str,         // time, date, #second
    day_time_str,             // time, date, #second
    menu_page,
    click_start,
    click_daily_puzzle,
    click_cat_button,
    click_level_choice,
    first_start_stage_str,    // stageid
    click_cat_button_str,     // stageid
    click_back_str,           // stageid
    click_set_str,            // stageid
    click_retry_str,          // stageid
    click_exit,               // stageid
    click_daily_puzzle_str,   // stageid
    click_level_choice_str,   // stageid
    click_retrypass_str,      // stageid
    click_next_stage_str,     // stageid
    click_cat_buttonpass_str, // stageid
    click_home,
    click_park,
    click_street,
    click_ruin,
    click_cafe,
    click_habour,
    click_travel,
    click_edypt,
    click_russia,
    click_german,
    click_scotland,
    click_cat_str, // #catid
    click_profile_rv_button,
    decoration_rv_button_str, // #decoration_rv_button_str
    click_cat_button_dp_str,  // stageid
    click_back_dp_str,        // stageid
    click_set_dp_str,         // stageid
    click_retry_dp_str,       // stageid
    click_paw_rv,             // stageid, itemname
    click_hint_rv,            // stageid, itemname
    click_clear_rv,           // stageid, itemname
    stage_pass_time,          // stageid, #passtime
    unlock_new_level_str,     // #levelid, stageid
    unlock_new_level,         // #levelid, #claimed
};

std::string_view NameOf(TraceEvent event);

} // namespace PellanArt

using PellanArt::TraceEvent;
