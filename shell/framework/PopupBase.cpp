#include "shell/framework/PopupBase.h"

#include "engine/animation/Tweener.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiPanel.h"
#include "foundation/events/EventBus.h"
#include "shell/manager/GameManager.h"

#include <algorithm>

void PopupBase::Init(PopupType type) {
    popupType = type;
    InitPanels();
    InitOpeningTweeners();
}

void PopupBase::InitPanels() {
    std::vector<Engine::UiPanel*> found = Object().FindAllBelow<Engine::UiPanel>(Engine::Search::All);
    std::ranges::stable_sort(found, {}, &Engine::UiPanel::depth);
    panels.assign(found.begin(), found.end());
}

void PopupBase::InitOpeningTweeners() {
    if (auto* own = Object().Find<Engine::Tweener>())
        openingTweeners.emplace_back(own);
    for (const Engine::SceneObject* child : Object().Children())
        std::ranges::copy(child->FindAll<Engine::Tweener>(), std::back_inserter(openingTweeners));
    if (!openingTweeners.empty())
        maxDurationTweener = std::ranges::max(openingTweeners, {}, &Engine::Tweener::duration);
}

void PopupBase::Open(Action onFinishOpening, Action onClose) {
    this->onFinishOpening = std::move(onFinishOpening);
    this->onClose = std::move(onClose);
    Show();
    if (!maxDurationTweener) {
        OnFinishOpening();
        return;
    }
    maxDurationTweener->onFinished = [this] { OnFinishOpening(); };
    for (const auto& tweener : openingTweeners)
        tweener->PlayForward();
}

void PopupBase::OnFinishOpening() {
    Engine::Call(onFinishOpening);
}

void PopupBase::Close(bool tween) {
    if (tween && maxDurationTweener) {
        maxDurationTweener->onFinished = [this] { OnCloseEnd(); };
        for (const auto& tweener : openingTweeners)
            tweener->PlayReverse();
        return;
    }
    for (const auto& tweener : openingTweeners)
        tweener->ResetToBeginning();
    OnCloseEnd();
}

void PopupBase::OnCloseEnd() {
    Hide();
    Engine::Call(onClose);
    EventBus::Dispatch(GameEventType::CloseEndPanel, popupType);
}

void PopupBase::OnBackKey() {
    if (CanClose())
        CloseSelf();
}

void PopupBase::CloseSelf() {
    GameManager::instance->ClosePopupWithoutTween(popupType);
}

void PopupBase::CloseOnClick(Engine::UiButton& button) {
    button.onClick = [this] { CloseSelf(); };
}

void PopupBase::SetDepth(int depth) {
    for (const auto& panel : panels)
        panel->depth = depth++;
}

Engine::Routine PopupBase::DoAfterDelay(Action action) {
    return Engine::After(Engine::NextFrame, std::move(action));
}
