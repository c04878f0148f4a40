#pragma once

#include "shell/framework/PopupBase.h"

#include <array>

namespace Tarnex {
class AnimationEndListener;
}

// Asks for one to five stars, and sends a happy player on to the store's review page.
class PanelReview : public PopupBase {
public:
    void Init(PopupType type) override;

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnClick_Star(int star);
    // Decides once the stars have lit up.
    void OpenReviewOrClose(int star);
    void OnClick_Yes();
    void OnClick_Close();

    Engine::Handle<Engine::UiButton> btnClose;
    // A player who gives this many stars or fewer is not asked again.
    int starsForIgnoire = 2;
    int starsForOpenReview = 4;
    std::array<Engine::Handle<Engine::UiButton>, 5> btnStars;
    Engine::Handle<Tarnex::AnimationEndListener> animStars;
};
