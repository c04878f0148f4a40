#pragma once

#include "shell/framework/PopupBase.h"

// Covers the screen while the game waits for something. Only what opened it can close it.
// Fields: card, which says what the player is waiting for.
class PanelLoading : public PopupBase {
public:
    void Open(Action onFinishOpening, Action onClose) override;
    bool CanClose() const override { return false; }

    // What the player waits for now shows in front of the game, as a video does. The card stays away until the game has
    // been back in front for a moment without what followed, so that it does not flash up between the two.
    void HideCardWhileAway();

private:
    static constexpr float CARD_RETURN_SECONDS = 0.5f;

    void DeclareFields(Engine::Fields& fields) override;
    Engine::Routine ShowCardOnceInFront();

    Engine::Handle<Engine::SceneObject> card;
    Engine::Task cardReturn;
};
