#pragma once

#include "shell/framework/PopupBase.h"

namespace Engine {
class Label;
}
namespace Tarnex {
class AnimationEndListener;
}

class CatProfileView;

// Tries a decoration on the cat that is being dressed, and sells it. A video makes up for missing coins.
class PanelItemPurchase : public PopupBase {
public:
    static constexpr int VIDEO_COINS = 25;

    // The cat that is being dressed. The profile popup sets it.
    static inline int CURRENT_CAT_ID = 0;

    void Init(PopupType type) override;

    void Set(int itemID, int price);

private:
    void DeclareFields(Engine::Fields& fields) override;
    void ShowPreview();
    void ShowWhetherAffordable();
    void OnClick_Buy();
    void OnClick_NoCoin();
    void OnClick_Ad();
    void OnCompleteAD(bool success);

    Engine::Handle<Engine::UiButton> btnCancel;
    Engine::Handle<Engine::UiButton> btnCancel2;
    Engine::Handle<Engine::UiButton> btnBuy;
    Engine::Handle<Engine::UiButton> btnNoCoin;
    Engine::Handle<Engine::UiButton> btnAd;
    std::vector<Engine::Handle<Engine::Label>> lblPrice;
    Engine::Handle<CatProfileView> catProfileView;
    Engine::Handle<Engine::SceneObject> catProfilePivot;
    Engine::Handle<Engine::SceneObject> widHintAd;
    Engine::Handle<Tarnex::AnimationEndListener> animHintAd;
    int itemID = -1;
    int price = 0;
};
