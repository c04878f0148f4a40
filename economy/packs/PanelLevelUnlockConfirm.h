#pragma once

#include "shell/framework/PopupBase.h"

namespace Engine {
class Label;
class Sprite;
} // namespace Engine

// Unlocks a pack and says so, and asks whether to go there now or later.
class PanelLevelUnlockConfirm : public PopupBase {
public:
    using Answer = std::function<void(bool goNow)>;

    // Runs after the popup has closed.
    Answer onClosedPanel;

    // Opens the popup for a pack that has been earned or paid for, and reports that to the publisher. Acting on the
    // answer is the caller's business.
    static void Announce(int levelID, Answer onClosedPanel, Action onClose = {});

    void Init(PopupType type) override;
    void Set(int levelID);

    // The back key means "later": the opener must hear an answer, or it would offer the pack for sale again.
    void OnBackKey() override { OnClick_Close(); }

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnClick_Close();
    void OnClick_Yes();
    // False when the player has chosen already, and the popup is only waiting for the interstitial to end.
    bool RecordChoice(bool goNow);
    void CloseWith(bool goNow);

    Engine::Handle<Engine::UiButton> btnClose;
    Engine::Handle<Engine::Label> lblLevelName;
    Engine::Handle<Engine::Sprite> texLevel;
    Engine::Handle<Engine::UiButton> btnYes;

    int levelID = -1;
    bool hasChosen = false;
};
