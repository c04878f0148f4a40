#pragma once

#include "play/clear/PanelClearBase.h"

class CatProfileView;
class DailyPuzzleProgress;

// Follows a daily puzzle: the grade, the player's own cat, and how far the set has come. After the set's last puzzle it
// has no next button.
class PanelClearDailyPuzzle final : public PanelClearBase {
public:
    // Gets whether the player watched the bonus video.
    using CloseAction = std::function<void(bool)>;

    void Init(PopupType type) override;

    // `onClickClose` runs after the popup has closed; `onClickNext` must close it.
    void Set(int totalMove, Tarnex::GameClearResult result, Action onOpeningActEnd, ButtonAction onClickNext,
             CloseAction onClickClose);

private:
    void DeclareFields(Engine::Fields& fields) override;

    bool IsNextLocked() const override;
    bool IsButtonsDisabled() const override { return false; }
    void SkipAct() override { OnOpeningActEnd(); }

    void SetCat();
    void OnClick_Close();

    Engine::Handle<Engine::UiButton> btnClose;
    Engine::Handle<DailyPuzzleProgress> progress;
    Engine::Handle<CatProfileView> catProfileView;
    Engine::Handle<Engine::SceneObject> profilePivot;
    CloseAction onClickClose;
};
