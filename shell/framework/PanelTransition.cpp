/*
 * Covers the screen, runs an action in the dark and uncovers it again. Open starts all tweeners
 * together, so their delays alone set the order; the earliest one's end calls onDeepDark, and the
 * latest one's end has the game manager close the popup. Set must have stored the action before
 * the dark is reached.
 */
#include "shell/framework/PanelTransition.h"

#include "engine/animation/Tweener.h"
#include "engine/scene/Fields.h"
#include "shell/manager/GameManager.h"

#include <algorithm>

static const Engine::Registration<PanelTransition> registration;

void PanelTransition::DeclareFields(Engine::Fields& fields) {
    fields.Add("tweenRoot", tweenRoot);
}

// Not the base's Init: the cover's tweeners are no opening animation, and its CloseEndPanel carries no type.
void PanelTransition::Init(PopupType) {
    InitPanels();
    InitTweens();
}

void PanelTransition::InitTweens() {
    std::ranges::copy(tweenRoot->FindAll<Engine::Tweener>(), std::back_inserter(tweens));
    // With a single tweener, both lines below would bind the same onFinished, and onDeepDark would
    // never run.
    if (tweens.size() < 2)
        throw Engine::Error("{} needs a tweener to cover the screen and one to uncover it", tweenRoot->Path());
    std::ranges::min(tweens, {}, &Engine::Tweener::delay)->onFinished = [this] { OnFinish_StartTween(); };
    std::ranges::max(tweens, {}, &Engine::Tweener::delay)->onFinished = [this] { OnFinish_EndTween(); };
}

void PanelTransition::Set(Action onDeepDark) {
    this->onDeepDark = std::move(onDeepDark);
}

void PanelTransition::Open(Action onFinishOpening, Action onClose) {
    // Init gave the base no opening tweeners, so onFinishOpening runs inside this call, before the
    // cover starts to move.
    PopupBase::Open(std::move(onFinishOpening), std::move(onClose));
    for (const auto& tweener : tweens)
        tweener->PlayForward();
}

void PanelTransition::Close(bool tween) {
    // For the same reason this hides the popup at once, whatever `tween` says.
    PopupBase::Close(tween);
    for (const auto& tweener : tweens)
        tweener->ResetToBeginning();
}

void PanelTransition::OnFinish_StartTween() {
    Engine::Call(onDeepDark);
}

void PanelTransition::OnFinish_EndTween() {
    GameManager::instance->ClosePopupWithoutTween(PopupType::transition);
}
