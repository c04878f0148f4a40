#pragma once

#include "shell/framework/PopupBase.h"

class DailyPuzzleProgress;

// Shows how far the player is in today's set, and leads to its next puzzle.
class PanelDailyPuzzleEnter final : public PopupBase {
public:
    void Init(PopupType type) override;
    void Open(Action onFinishOpening, Action onClose) override;

    // `onEnterDaily` runs when the player starts, before the screen changes.
    void Set(Action onEnterDaily);

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnClick_Start();

    Engine::Handle<Engine::UiButton> btnClose;
    Engine::Handle<Engine::UiButton> btnStart;
    Engine::Handle<DailyPuzzleProgress> progress;
    Action onEnterDaily;
};
