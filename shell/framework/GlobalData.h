#pragma once

#include <string>

// The values of the current run. Nothing here is stored.
class GlobalData {
public:
    // The pack being shown or played, and the stage within it.
    static inline int CurLevelID = 0;
    static inline int CurPuzzleID = 0;

    // The stage's cat is one that had walked away.
    static inline bool IsRunAwayPlayer = false;

    // Empty until the first music starts.
    static inline std::string CurBgmName;

    // Only a stage that follows a clear hides coins, so that retrying cannot farm them.
    static inline bool CanPutCoin = true;
    // The coins of this stage: granted by rewards, and found under blocks.
    static inline int RewardCoin = 0;
    static inline int SearchedCoin = 0;

    static void ResetGainedCoinInGame();

    static const std::string& BlockTheme() { return blockTheme; }
    // Sends ChangeBlockTheme when the theme is a new one.
    static void SetBlockTheme(const std::string& theme);

private:
    static inline std::string blockTheme;
};
