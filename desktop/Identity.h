#pragma once

// What the game is called: by people, by the phone's package manager, and among the user's folders.
namespace Desktop {

inline constexpr const char* APPLICATION_NAME = "Whisker Way";
inline constexpr const char* PACKAGE_NAME = "game.whiskerway";
inline constexpr const char* FOLDER_NAME = "whiskerway";

} // namespace Desktop
