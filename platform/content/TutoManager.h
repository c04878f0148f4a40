#pragma once

#include "engine/scene/Component.h"

#include <string>

class TutorialHint;

// The publisher's tutorial bookkeeping: which of the first stages are done and what they pay, the three steps of the
// decoration guide, and the first day's attendance reward.
namespace PellanArt::TutoManager {

inline constexpr std::string_view K_ZIMZAMLOO_TUTO_DATA = "zimzamloo_tuto_data";
inline constexpr std::string_view K_ZIMZAMLOO_TUTO_FIRST_ATTENDANCE = "zimzamloo_tuto_first_attendance";
inline constexpr std::string_view K_ZIMZAMLOO_TUTO_DECO = "zimzamloo_tuto_deco";

// Plain preferences, without the check record of the game's own.
bool GetBool(std::string_view key);
void SetBool(std::string_view key, bool value);

void Init();
void LoadData();
void SaveData();

// The tutorial stages. Any other stage is never recorded, and pays nothing here.

void SetStageClear(int level, int stage);
bool IsTutoStageFinished(int level, int stage);
bool IsTutoStageFinished(std::string_view key);
// A negative answer is that many coins, in place of the puzzle's own reward. It is 0 once SetStageClear has been told.
int GetStageRewardsInTuto(int level, int stage);

// The decoration guide: the stage's overlay, then the collection's profile button, then the first sticker.

// Whether a step is done. It reads and is assigned as a bool, straight from and to the preferences.
class DecoStep {
public:
    explicit constexpr DecoStep(int number) : number(number) {}

    operator bool() const { return GetBool(Key()); }
    DecoStep& operator=(bool finished) {
        SetBool(Key(), finished);
        return *this;
    }

private:
    std::string Key() const;

    int number;
};

inline DecoStep TutoDecoStep1Finished{1};
inline DecoStep TutoDecoStep2Finished{2};
inline DecoStep TutoDecoStep3Finished{3};

// A step is due while it is not done and the player could afford a decoration.
bool IsTutoDecoStep1Available();
bool IsTutoDecoStep2Available();
bool IsTutoDecoStep3Available();

void SetHint(Engine::Handle<TutorialHint> hint);
void SetCatProfile(Engine::Handle<Engine::Component> button);
// Starts the first step, if it is due and this is a tutorial stage.
void OnStagetStart();
void OnTutoDeco();
// Someone who has bought a decoration needs no guide.
void OnBuyAnyItem();

// The first day's attendance.

inline constexpr int FirstDayRewardNumber = 20;

bool IsFirstTimeShowAttendance();
// True records that the first day's reward has been claimed.
void SetFirstTimeShowAttendance(bool value);

} // namespace PellanArt::TutoManager

namespace TutoManager = PellanArt::TutoManager;
