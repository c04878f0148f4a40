#pragma once

#include "engine/scene/Component.h"

// Copies the player's progress to the cloud and back, each way behind a warning that compares the two sides.
// GameStorageGroups.cpp lists what is copied. In this build no button leads here.
class GameStorage final : public Engine::Component {
public:
    // The loading popup is up for this long before the copy starts.
    static constexpr float DELAY = 0.3f;
    static constexpr std::string_view STRING_SAVE_FAILED = "QJ_UI_0080";

    struct CloudStageData {
        std::string key;
        std::string data;
    };

    void Save();
    void Load();

    bool IsMyPlayersInCloud() const;
    bool IsStageDataInCloud() const;

    // The day's log-in reward, which Save and Load leave alone.
    static void SaveAttendance();
    static void LoadAttendance();
    // From the profile, not the cloud. The stage table keeps what it has read until it is set anew.
    static void DeleteAllStageData();

    static int GetHintInCloud();
    static int GetHintInLocal();
    static int GetTotalStarInCloud();
    static int GetTotalStarInLocal();
    static int GetCoinsInCloud();
    static int GetCoinsInLocal();
    static int GetStarForRewardInCloud();
    static int GetStarForRewardInLocal();
    static int GetTotalPerfectInCloud();
    static int GetTotalPerfectInLocal();
    static bool GetReceiveStep1CoinCloud();
    static bool GetReceiveStep1CoinInLocal();
    static bool GetAttendanceInCloud();
    static bool GetAttendanceInLocal();
    static bool GetAttendanceRewardInCloud();
    static bool GetAttendanceRewardInLocal();
    static bool GetAttendanceAdRewardInCloud();
    static bool GetAttendanceAdRewardInLocal();

private:
    void ProcessSave();
    void ProcessLoad();
    void CopyToCloud();
    void CopyFromCloud();
    static Engine::Routine DoAfterDelay(float delay, Action action);

    static void SaveGroups();
    // False, with the profile untouched, when what the cloud holds is damaged.
    static bool LoadGroups();
};
