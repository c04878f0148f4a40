#pragma once

#include "shell/framework/PopupBase.h"

// The cover behind which screens change. Its tweener with the shortest delay hides the screen, and the one with the
// longest shows it again and closes the cover.
class PanelTransition : public PopupBase {
public:
    void Init(PopupType type) override;
    void Open(Action onFinishOpening, Action onClose) override;
    void Close(bool tween) override;

    // `onDeepDark` runs when nothing of the screen can be seen.
    void Set(Action onDeepDark);

private:
    void DeclareFields(Engine::Fields& fields) override;
    void InitTweens();
    void OnFinish_StartTween();
    void OnFinish_EndTween();

    Engine::Handle<Engine::SceneObject> tweenRoot;
    std::vector<Engine::Handle<Engine::Tweener>> tweens;
    Action onDeepDark;
};
