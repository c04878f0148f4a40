/*
 * Opens and closes popups and keeps the screen's dimming steady when one replaces another. Init
 * gathers panels and tweeners; Open plays the tweeners and the longest reports the end; Close
 * plays them back or resets them, and both ways lead to OnCloseEnd. All popups share the frame
 * stamps and the list of fades, so that a dimming that goes and one that comes in the same frame
 * find each other in either order.
 */
#include "shell/framework/PopupBase.h"

#include "engine/animation/Tweener.h"
#include "engine/core/Time.h"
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
    for (Engine::SceneObject* child : Object().Children()) {
        std::ranges::copy(child->FindAll<Engine::Tweener>(), std::back_inserter(openingTweeners));
        if (child->Name() == "Backdrop") {
            backdrop = child;
            backdropFade = child->Find<Engine::Tweener>();
        }
    }
    // The opening ends with the longest of them, and the dimming's fade may be skipped.
    std::vector<Engine::Handle<Engine::Tweener>> timed = openingTweeners;
    // A lone fade is kept, or nothing would time the opening and it would count as finished at
    // once.
    if (timed.size() > 1)
        std::erase(timed, backdropFade);
    if (!timed.empty())
        maxDurationTweener = std::ranges::max(timed, {}, &Engine::Tweener::duration);
}

void PopupBase::Open(Action onFinishOpening, Action onClose) {
    this->onFinishOpening = std::move(onFinishOpening);
    this->onClose = std::move(onClose);
    const bool stillDimmed = dimmingLiftedInFrame == Engine::Time::FrameCount();
    Show();
    if (!maxDurationTweener) {
        OnFinishOpening();
        return;
    }
    // Bound anew at each opening, because an animated Close leaves OnCloseEnd on the same tweener.
    maxDurationTweener->onFinished = [this] { OnFinishOpening(); };
    for (const auto& tweener : openingTweeners)
        tweener->PlayForward();
    if (!backdropFade)
        return;
    if (stillDimmed) {
        backdropFade->Finish();
        return;
    }
    // The first fade of a new frame drops the older ones: those listed in frame 100 are gone once
    // one starts in frame 101.
    if (const std::int64_t frame = Engine::Time::FrameCount(); std::exchange(dimmingRaisedInFrame, frame) != frame)
        raisedDimmings.clear();
    raisedDimmings.push_back(backdropFade);
}

bool PopupBase::IsDimming() const {
    return backdrop && backdrop->IsActiveInHierarchy() && backdrop->Opacity() > 0;
}

void PopupBase::OnFinishOpening() {
    Engine::Call(onFinishOpening);
}

void PopupBase::Close(bool tween) {
    // The dimming fades out with the other tweeners here, so it is not lifted.
    if (tween && maxDurationTweener) {
        maxDurationTweener->onFinished = [this] { OnCloseEnd(); };
        for (const auto& tweener : openingTweeners)
            tweener->PlayReverse();
        return;
    }
    // IsDimming reads the live opacity and visibility, so it must be asked before the tweeners are
    // reset and the popup is hidden.
    if (IsDimming())
        LiftDimming();
    for (const auto& tweener : openingTweeners)
        tweener->ResetToBeginning();
    OnCloseEnd();
}

void PopupBase::LiftDimming() {
    dimmingLiftedInFrame = Engine::Time::FrameCount();
    if (dimmingRaisedInFrame != dimmingLiftedInFrame)
        return;
    // The shared list is emptied before any fade is finished. This popup's own fade is passed
    // over, since it is the one going away.
    for (const Engine::Handle<Engine::Tweener>& fade : std::exchange(raisedDimmings, {})) {
        if (fade && fade != backdropFade && fade->IsPlaying())
            fade->Finish();
    }
}

void PopupBase::OnCloseEnd() {
    Hide();
    // The event follows the opener's action, so listeners may already find the next popup open.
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
    // Depths 5, 2 and 9 in scene data become 21, 20 and 22 for SetDepth(20), because InitPanels
    // sorted the panels.
    for (const auto& panel : panels)
        panel->depth = depth++;
}

Engine::Routine PopupBase::DoAfterDelay(Action action) {
    return Engine::After(Engine::NextFrame, std::move(action));
}
