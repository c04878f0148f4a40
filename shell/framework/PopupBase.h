#pragma once

#include "engine/scene/Component.h"
#include "shell/framework/PopupType.h"

namespace Engine {
class Tweener;
class UiButton;
class UiPanel;
} // namespace Engine

// The base of every popup. Popups stand hidden in the main scene; the game manager opens one by its type, and the
// opener then hands it its data through the popup's own Set.
//
// A popup opens by playing the first tweener of its own object and all those of its direct children. Its child
// "Backdrop" dims the screen; it fades in, unless another popup's dimming vanishes in this very frame, before or after
// it opens, as when one step of a chain closes and the next opens, or a video's gift opens over its loading popup, so
// that the dimming does not blink.
class PopupBase : public Engine::Component {
public:
    // Once, at start-up. An override calls this first, then binds its buttons.
    virtual void Init(PopupType type);

    // For PopupControl. An override must reach the base, or the screen stays blocked and the opener is never answered.
    virtual void Open(Action onFinishOpening, Action onClose);
    virtual void Close(bool tween);

    // Whether the back key may close it.
    virtual bool CanClose() const { return true; }
    // What the back key does while this is the top popup.
    virtual void OnBackKey();

    // Its panels take this depth and those just above, in the order of their depths in scene data.
    void SetDepth(int depth);

protected:
    virtual void OnFinishOpening();

    // Closes this popup at once, through the game manager. The opener's close action runs inside the call.
    void CloseSelf();
    void CloseOnClick(Engine::UiButton& button);

    void InitPanels();
    Engine::Routine DoAfterDelay(Action action);

    PopupType popupType = PopupType::none;

private:
    void InitOpeningTweeners();
    void OnCloseEnd();
    bool IsDimming() const;
    // This popup's dimming vanishes without fading out: one that began to fade in during this frame is there at once.
    void LiftDimming();

    // The frame in which a popup that dimmed the screen vanished without fading out.
    static inline std::int64_t dimmingLiftedInFrame = -1;
    // The dimmings that began to fade in during that frame.
    static inline std::int64_t dimmingRaisedInFrame = -1;
    static inline std::vector<Engine::Handle<Engine::Tweener>> raisedDimmings;

    std::vector<Engine::Handle<Engine::Tweener>> openingTweeners;
    Engine::Handle<Engine::Tweener> maxDurationTweener;
    Engine::Handle<Engine::SceneObject> backdrop;
    Engine::Handle<Engine::Tweener> backdropFade;
    std::vector<Engine::Handle<Engine::UiPanel>> panels;
    Action onFinishOpening;
    Action onClose;
};
