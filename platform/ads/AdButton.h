#pragma once

#include "platform/ads/AdButtonBase.h"
#include "platform/ads/AdLocation.h"

namespace Engine {
class UiButton;
}

// A button that plays a rewarded video by itself, and leaves the reward to its owner. Its template is Ads/AdButton.
class AdButton final : public AdButtonBase {
public:
    AdLocation adLocation = AdLocation::unknown;
    std::function<void(bool success)> onCompleteAD;

    void OnClick_AD();

    void SetState() override { SetButtonState(IsAvailable()); }
    void SetButtonState(bool available);

    void DeclareFields(Engine::Fields& fields) override;

private:
    void OnCreated() override;

    Engine::Handle<Engine::SceneObject> on;
    Engine::Handle<Engine::SceneObject> off;
    Engine::Handle<Engine::UiButton> btnAd;
};
