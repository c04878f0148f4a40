#pragma once

#include "shell/framework/PopupBase.h"

class AdButton;
class SpinWheel;

// The clear bonus that is a spin of the prize wheel. The first wheel is free and starts by itself; after its prize the
// popup offers a richer one for a video.
class PanelStarReward final : public PopupBase {
public:
    enum class SpinWheelType { normal, ad };

    // One of the two wheels with its stop button: it plays the wheel, and pays what the wheel stops on.
    class SpinWheelInfo final : public Engine::Component {
    public:
        static constexpr std::string_view SOUND_SPIN_END = "SFX_SpinReward";

        void Init();
        void SetShown(bool shown);
        // `onRewardEnd` runs when the prize's popup has closed.
        void Play(Action onRewardEnd);

    private:
        void DeclareFields(Engine::Fields& fields) override;
        void OnClick_Stop();
        void OnClick_Receive();

        Engine::Handle<SpinWheel> spinWheel;
        Engine::Handle<Engine::SceneObject> widStopSpin;
        Engine::Handle<Engine::UiButton> btnStopSpin;
        // Optional: the prize is paid without a further press, so this is only ever hidden.
        Engine::Handle<Engine::SceneObject> widReceive;
        Action onRewardEnd;
        int rewardItemID = 0;
        int rewardItemCount = 0;
    };

    void Init(PopupType type) override;
    void Open(Action onFinishOpening, Action onClose) override;
    // Only while the second wheel is on offer.
    bool CanClose() const override;

    static void PlayTween(Engine::Tweener& tween);
    static void StopTween(Engine::Tweener& tween);

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnUpdate() override;

    SpinWheelInfo& Wheel(SpinWheelType type) const;
    void SetSpinWheel(SpinWheelType type);
    void ShowOfferButtons(bool shown);
    void OfferAdWheel();
    void OnCompleteAD(bool success);
    void OnClick_Close();

    Engine::Handle<AdButton> btnAd;
    Engine::Handle<Engine::SceneObject> widBtnAd;
    Engine::Handle<Engine::UiButton> btnClose;
    Engine::Handle<Engine::SceneObject> widBtnClose;
    // In the order of SpinWheelType.
    std::vector<Engine::Handle<SpinWheelInfo>> spinWheelInfos;
    Engine::Handle<Engine::Tweener> twCloseBTN;
};
