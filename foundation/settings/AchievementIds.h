/*
 * Supplies the ids as compile-time text, in eight families that each climb through rising targets.
 * Each constant's value repeats its own name, and the compiler does not check that the two agree,
 * so change them together. Being inline constexpr, an id is one object in the whole program, and
 * the header needs no source file beside it. The views point at string literals, which last as
 * long as the program runs. No counter is kept or compared here: a target exists only as
 * characters inside its id.
 */
#pragma once

#include <string_view>

// The ids of the achievements in the platform's game services. Each ends in the number to reach.
namespace Tarnex::Constants {

// Nine targets, in steps of 5 up to 15, of 10 up to 45 and of 15 up to 90. As the step changes,
// the next target can't be worked out from the last one; code that walks the family needs the list
// itself.
inline constexpr std::string_view ACHIEVEMENT_MY_PLAYER_NUM_5 = "ACHIEVEMENT_MY_PLAYER_NUM_5";
inline constexpr std::string_view ACHIEVEMENT_MY_PLAYER_NUM_10 = "ACHIEVEMENT_MY_PLAYER_NUM_10";
inline constexpr std::string_view ACHIEVEMENT_MY_PLAYER_NUM_15 = "ACHIEVEMENT_MY_PLAYER_NUM_15";
inline constexpr std::string_view ACHIEVEMENT_MY_PLAYER_NUM_25 = "ACHIEVEMENT_MY_PLAYER_NUM_25";
inline constexpr std::string_view ACHIEVEMENT_MY_PLAYER_NUM_35 = "ACHIEVEMENT_MY_PLAYER_NUM_35";
inline constexpr std::string_view ACHIEVEMENT_MY_PLAYER_NUM_45 = "ACHIEVEMENT_MY_PLAYER_NUM_45";
inline constexpr std::string_view ACHIEVEMENT_MY_PLAYER_NUM_60 = "ACHIEVEMENT_MY_PLAYER_NUM_60";
inline constexpr std::string_view ACHIEVEMENT_MY_PLAYER_NUM_75 = "ACHIEVEMENT_MY_PLAYER_NUM_75";
inline constexpr std::string_view ACHIEVEMENT_MY_PLAYER_NUM_90 = "ACHIEVEMENT_MY_PLAYER_NUM_90";

// The longest family, with fifteen targets. Match these ids whole: the one for 5 is also the
// beginning of those for 50, 500 and 5000. Sorted as text they leave their numeric order too,
// since 1000 comes before 20.
inline constexpr std::string_view ACHIEVEMENT_HINT_USE_TIMES_5 = "ACHIEVEMENT_HINT_USE_TIMES_5";
inline constexpr std::string_view ACHIEVEMENT_HINT_USE_TIMES_10 = "ACHIEVEMENT_HINT_USE_TIMES_10";
inline constexpr std::string_view ACHIEVEMENT_HINT_USE_TIMES_20 = "ACHIEVEMENT_HINT_USE_TIMES_20";
inline constexpr std::string_view ACHIEVEMENT_HINT_USE_TIMES_30 = "ACHIEVEMENT_HINT_USE_TIMES_30";
inline constexpr std::string_view ACHIEVEMENT_HINT_USE_TIMES_50 = "ACHIEVEMENT_HINT_USE_TIMES_50";
inline constexpr std::string_view ACHIEVEMENT_HINT_USE_TIMES_100 = "ACHIEVEMENT_HINT_USE_TIMES_100";
inline constexpr std::string_view ACHIEVEMENT_HINT_USE_TIMES_200 = "ACHIEVEMENT_HINT_USE_TIMES_200";
inline constexpr std::string_view ACHIEVEMENT_HINT_USE_TIMES_300 = "ACHIEVEMENT_HINT_USE_TIMES_300";
inline constexpr std::string_view ACHIEVEMENT_HINT_USE_TIMES_500 = "ACHIEVEMENT_HINT_USE_TIMES_500";
inline constexpr std::string_view ACHIEVEMENT_HINT_USE_TIMES_1000 = "ACHIEVEMENT_HINT_USE_TIMES_1000";
inline constexpr std::string_view ACHIEVEMENT_HINT_USE_TIMES_2000 = "ACHIEVEMENT_HINT_USE_TIMES_2000";
inline constexpr std::string_view ACHIEVEMENT_HINT_USE_TIMES_3000 = "ACHIEVEMENT_HINT_USE_TIMES_3000";
inline constexpr std::string_view ACHIEVEMENT_HINT_USE_TIMES_5000 = "ACHIEVEMENT_HINT_USE_TIMES_5000";
inline constexpr std::string_view ACHIEVEMENT_HINT_USE_TIMES_7500 = "ACHIEVEMENT_HINT_USE_TIMES_7500";
inline constexpr std::string_view ACHIEVEMENT_HINT_USE_TIMES_10000 = "ACHIEVEMENT_HINT_USE_TIMES_10000";

// Eleven targets, each of which is also a target of the hint family above. The steps are uneven:
// after 100 comes 300, with no id for 200.
inline constexpr std::string_view ACHIEVEMENT_STARS_10 = "ACHIEVEMENT_STARS_10";
inline constexpr std::string_view ACHIEVEMENT_STARS_20 = "ACHIEVEMENT_STARS_20";
inline constexpr std::string_view ACHIEVEMENT_STARS_50 = "ACHIEVEMENT_STARS_50";
inline constexpr std::string_view ACHIEVEMENT_STARS_100 = "ACHIEVEMENT_STARS_100";
inline constexpr std::string_view ACHIEVEMENT_STARS_300 = "ACHIEVEMENT_STARS_300";
inline constexpr std::string_view ACHIEVEMENT_STARS_500 = "ACHIEVEMENT_STARS_500";
inline constexpr std::string_view ACHIEVEMENT_STARS_1000 = "ACHIEVEMENT_STARS_1000";
inline constexpr std::string_view ACHIEVEMENT_STARS_3000 = "ACHIEVEMENT_STARS_3000";
inline constexpr std::string_view ACHIEVEMENT_STARS_5000 = "ACHIEVEMENT_STARS_5000";
inline constexpr std::string_view ACHIEVEMENT_STARS_7500 = "ACHIEVEMENT_STARS_7500";
inline constexpr std::string_view ACHIEVEMENT_STARS_10000 = "ACHIEVEMENT_STARS_10000";

// The one family whose targets are consecutive numbers. It starts at 2, so there is no id for
// level 1, and an id built from a level number exists only for 2 to 5.
inline constexpr std::string_view ACHIEVEMENT_OPEN_LEVEL_2 = "ACHIEVEMENT_OPEN_LEVEL_2";
inline constexpr std::string_view ACHIEVEMENT_OPEN_LEVEL_3 = "ACHIEVEMENT_OPEN_LEVEL_3";
inline constexpr std::string_view ACHIEVEMENT_OPEN_LEVEL_4 = "ACHIEVEMENT_OPEN_LEVEL_4";
inline constexpr std::string_view ACHIEVEMENT_OPEN_LEVEL_5 = "ACHIEVEMENT_OPEN_LEVEL_5";

// The same eleven numbers as the star family, so the number alone does not identify an
// achievement: 300 occurs in both. The two lists are separate, and a target added to one does not
// appear in the other. A count of 300 reaches the first five targets here: 10, 20, 50, 100 and
// 300.
inline constexpr std::string_view ACHIEVEMENT_PLAY_GAMES_10 = "ACHIEVEMENT_PLAY_GAMES_10";
inline constexpr std::string_view ACHIEVEMENT_PLAY_GAMES_20 = "ACHIEVEMENT_PLAY_GAMES_20";
inline constexpr std::string_view ACHIEVEMENT_PLAY_GAMES_50 = "ACHIEVEMENT_PLAY_GAMES_50";
inline constexpr std::string_view ACHIEVEMENT_PLAY_GAMES_100 = "ACHIEVEMENT_PLAY_GAMES_100";
inline constexpr std::string_view ACHIEVEMENT_PLAY_GAMES_300 = "ACHIEVEMENT_PLAY_GAMES_300";
inline constexpr std::string_view ACHIEVEMENT_PLAY_GAMES_500 = "ACHIEVEMENT_PLAY_GAMES_500";
inline constexpr std::string_view ACHIEVEMENT_PLAY_GAMES_1000 = "ACHIEVEMENT_PLAY_GAMES_1000";
inline constexpr std::string_view ACHIEVEMENT_PLAY_GAMES_3000 = "ACHIEVEMENT_PLAY_GAMES_3000";
inline constexpr std::string_view ACHIEVEMENT_PLAY_GAMES_5000 = "ACHIEVEMENT_PLAY_GAMES_5000";
inline constexpr std::string_view ACHIEVEMENT_PLAY_GAMES_7500 = "ACHIEVEMENT_PLAY_GAMES_7500";
inline constexpr std::string_view ACHIEVEMENT_PLAY_GAMES_10000 = "ACHIEVEMENT_PLAY_GAMES_10000";

// The highest targets of all the families. The last three, 70000, 90000 and 120000, are more than
// 16 bits can hold, so a count measured against them needs a wider type. From 10000 to 90000 the
// step is 20000, and the last one is 30000.
inline constexpr std::string_view ACHIEVEMENT_PUSH_TIMES_100 = "ACHIEVEMENT_PUSH_TIMES_100";
inline constexpr std::string_view ACHIEVEMENT_PUSH_TIMES_200 = "ACHIEVEMENT_PUSH_TIMES_200";
inline constexpr std::string_view ACHIEVEMENT_PUSH_TIMES_500 = "ACHIEVEMENT_PUSH_TIMES_500";
inline constexpr std::string_view ACHIEVEMENT_PUSH_TIMES_1000 = "ACHIEVEMENT_PUSH_TIMES_1000";
inline constexpr std::string_view ACHIEVEMENT_PUSH_TIMES_5000 = "ACHIEVEMENT_PUSH_TIMES_5000";
inline constexpr std::string_view ACHIEVEMENT_PUSH_TIMES_10000 = "ACHIEVEMENT_PUSH_TIMES_10000";
inline constexpr std::string_view ACHIEVEMENT_PUSH_TIMES_30000 = "ACHIEVEMENT_PUSH_TIMES_30000";
inline constexpr std::string_view ACHIEVEMENT_PUSH_TIMES_50000 = "ACHIEVEMENT_PUSH_TIMES_50000";
inline constexpr std::string_view ACHIEVEMENT_PUSH_TIMES_70000 = "ACHIEVEMENT_PUSH_TIMES_70000";
inline constexpr std::string_view ACHIEVEMENT_PUSH_TIMES_90000 = "ACHIEVEMENT_PUSH_TIMES_90000";
inline constexpr std::string_view ACHIEVEMENT_PUSH_TIMES_120000 = "ACHIEVEMENT_PUSH_TIMES_120000";

// Here the number stands before the word DAYS and not at the end, so code that reads a target from
// the last characters of an id must treat this family apart. These ids also share the beginning
// ACHIEVEMENT_PLAY_ with the PLAY_GAMES family; what follows it, a digit or GAMES, tells them
// apart.
inline constexpr std::string_view ACHIEVEMENT_PLAY_2_DAYS = "ACHIEVEMENT_PLAY_2_DAYS";
inline constexpr std::string_view ACHIEVEMENT_PLAY_4_DAYS = "ACHIEVEMENT_PLAY_4_DAYS";
inline constexpr std::string_view ACHIEVEMENT_PLAY_7_DAYS = "ACHIEVEMENT_PLAY_7_DAYS";
inline constexpr std::string_view ACHIEVEMENT_PLAY_20_DAYS = "ACHIEVEMENT_PLAY_20_DAYS";
inline constexpr std::string_view ACHIEVEMENT_PLAY_50_DAYS = "ACHIEVEMENT_PLAY_50_DAYS";
inline constexpr std::string_view ACHIEVEMENT_PLAY_100_DAYS = "ACHIEVEMENT_PLAY_100_DAYS";
inline constexpr std::string_view ACHIEVEMENT_PLAY_150_DAYS = "ACHIEVEMENT_PLAY_150_DAYS";
inline constexpr std::string_view ACHIEVEMENT_PLAY_200_DAYS = "ACHIEVEMENT_PLAY_200_DAYS";
inline constexpr std::string_view ACHIEVEMENT_PLAY_250_DAYS = "ACHIEVEMENT_PLAY_250_DAYS";
inline constexpr std::string_view ACHIEVEMENT_PLAY_300_DAYS = "ACHIEVEMENT_PLAY_300_DAYS";
inline constexpr std::string_view ACHIEVEMENT_PLAY_365_DAYS = "ACHIEVEMENT_PLAY_365_DAYS";

// Ten targets, ending at 1200, far below the 10000 that closes the star and game families. A loop
// over several families can't assume one common length or one common top target.
inline constexpr std::string_view ACHIEVEMENT_PERFECT_3 = "ACHIEVEMENT_PERFECT_3";
inline constexpr std::string_view ACHIEVEMENT_PERFECT_5 = "ACHIEVEMENT_PERFECT_5";
inline constexpr std::string_view ACHIEVEMENT_PERFECT_10 = "ACHIEVEMENT_PERFECT_10";
inline constexpr std::string_view ACHIEVEMENT_PERFECT_50 = "ACHIEVEMENT_PERFECT_50";
inline constexpr std::string_view ACHIEVEMENT_PERFECT_100 = "ACHIEVEMENT_PERFECT_100";
inline constexpr std::string_view ACHIEVEMENT_PERFECT_200 = "ACHIEVEMENT_PERFECT_200";
inline constexpr std::string_view ACHIEVEMENT_PERFECT_300 = "ACHIEVEMENT_PERFECT_300";
inline constexpr std::string_view ACHIEVEMENT_PERFECT_500 = "ACHIEVEMENT_PERFECT_500";
inline constexpr std::string_view ACHIEVEMENT_PERFECT_800 = "ACHIEVEMENT_PERFECT_800";
inline constexpr std::string_view ACHIEVEMENT_PERFECT_1200 = "ACHIEVEMENT_PERFECT_1200";

} // namespace Tarnex::Constants
