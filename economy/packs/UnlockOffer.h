#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
class ProgressBar;
class UiButton;
} // namespace Engine

// The part of a popup that says what a locked pack takes and how near the player is, with the button that buys it.
// Fields: lblCondition, lblConditionState, conditionBar, btnBuy, buyOff (shown while the coins do not suffice),
// btnShop.
struct UnlockOffer {
    static constexpr Engine::Color GAUGE_COLOR_FULL{0, 128 / 255.0f, 0, 1};

    Engine::Handle<Engine::Label> lblCondition;
    Engine::Handle<Engine::Label> lblConditionState;
    Engine::Handle<Engine::ProgressBar> conditionBar;
    Engine::Handle<Engine::UiButton> btnBuy;
    Engine::Handle<Engine::SceneObject> buyOff;
    Engine::Handle<Engine::UiButton> btnShop;
    // The gauge's colour until the condition is met.
    Engine::Color gaugeColor;

    void DeclareFields(Engine::Fields& fields);
    void BindButtons(Action onBuy) const;

    void ShowStars(int needed) const;
    void ShowPrice(int price) const;

private:
    void SetCondition(std::string_view textKey, int current, int needed) const;
};
