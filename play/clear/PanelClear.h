#pragma once

#include "play/clear/PanelClearBase.h"

namespace Engine {
class TweenPosition;
}
class ClearBonusView;
class DailyPuzzleButton;
class GaugeActor;
class NumberPlusActor;

// The result of a pack's stage. Its opening act lands the stars one by one while the clear-bonus gauge grows, then
// fills the cat's friendship gauge.
class PanelClear : public PanelClearBase {
public:
    void Init(PopupType type) override;
    void Open(Action onFinishOpening, Action onClose) override;

    // The clear must be recorded already: both gauges work back from the profile. This banks the coins found on the
    // board. The button actions are left to close the popup.
    void Set(int totalMove, int starNum, int addedStarNum, Tarnex::GameClearResult result, bool hideBtnDaily,
             Action onOpeningActEnd, ButtonAction onClickStages, ButtonAction onClickNext, ButtonAction onClickReplay);

    // No pack follows the one being played.
    static bool IsMaxLevel();

private:
    // The daily puzzle's button slides in on the first clear of a run, and then on every third.
    static constexpr int OPEN_COUNT_DAILY_BASE = 3;
    static inline int openCountForDaily = OPEN_COUNT_DAILY_BASE;

    void DeclareFields(Engine::Fields& fields) override;
    void OnFinishOpening() override;
    bool IsNextLocked() const override;
    bool IsButtonsDisabled() const override;
    void SkipAct() override;
    void SetButtonsActive(bool enabled) override;
    void StopAllSound() override;
    void OnGameEvent(GameEventType type, const EventParam& param) override;

    void InitStar();
    void SetTitle();
    void SetCat();
    void SetDailyPuzzle(bool hide);
    void SetClearBonusView(Action onEnd);
    void SetStars(Action onEnd);
    float GetActEndTime() const;

    static int GetGainedCoin();
    void SetGainedCoin();
    void OnClosePanel(PopupType type);

    static int GetFriendShipTotalValue(int catID);
    void SetFriendShipProgress(int catID);
    void ActFriendShipProgress(int catID, float duration, Action onActEnd);
    void SetFriendShipProgressText(int value, int total);

    void OnClick_Stages();
    void OnClick_Replay();

    std::vector<Engine::Handle<Engine::SceneObject>> stars;
    std::vector<Engine::Handle<Engine::SceneObject>> starParticles;
    Engine::Handle<Engine::UiButton> btnStages;
    Engine::Handle<Engine::SceneObject> stageButtonDesc;
    Engine::Handle<Engine::UiButton> btnReplay;
    Engine::Handle<Engine::SceneObject> replaytButtonDesc;
    Engine::Handle<DailyPuzzleButton> btnDailyPuzzle;
    Engine::Handle<Engine::TweenPosition> tweenDailyPuzzle;
    Engine::Handle<NumberPlusActor> gainedCoinActor;
    Engine::Handle<Engine::SceneObject> catPivot;
    Engine::Handle<Engine::Label> lblFriendShipProgress;
    Engine::Handle<GaugeActor> friendShipGaugeActor;
    Engine::Handle<ClearBonusView> clearBonusView;
    Engine::Handle<Engine::SceneObject> titleRescue;
    Engine::Handle<Engine::SceneObject> titleComeBack;

    std::vector<Tweens> tweensForStar;
    std::vector<Engine::Handle<SoundTriggerPlay>> soundsForStar;
    // What the shown cat wears.
    std::vector<Engine::Handle<Engine::SceneObject>> panelClearCats;
    ButtonAction onClickStages;
    ButtonAction onClickReplay;
    Engine::Task starActEndTimer;
    int starNum = 0;
};
