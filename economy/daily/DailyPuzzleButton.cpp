/*
 * Shows whether the daily puzzle is open and the time until the next one, and opens its entry
 * popup. Init wires the click and takes the first state from the profile; from then on two events
 * keep the on and off groups and the countdown current, so the button does no timing of its own.
 */
#include "economy/daily/DailyPuzzleButton.h"

#include "economy/daily/PanelDailyPuzzleEnter.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiButton.h"
#include "platform/trace/Vendor.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/time/TimeUtil.h"
#include "shell/manager/GameManager.h"

static const Engine::Registration<DailyPuzzleButton> registration;

void DailyPuzzleButton::DeclareFields(Engine::Fields& fields) {
    fields.Add("lblRemain", lblRemain);
    fields.Add("btnOn", btnOn);
    fields.Add("on", on);
    fields.Add("off", off);
    // Comes from the scene data and decides which of two trace events a click sends.
    fields.Add("isInMenuPage", isInMenuPage);
}

void DailyPuzzleButton::Init(Action onEnterDaily) {
    this->onEnterDaily = std::move(onEnterDaily);
    EventBus::Subscribe(this, &DailyPuzzleButton::OnGameEvent);
    btnOn->onClick = [this] { OnClick(); };
    // Stands in until the first event brings the real remaining time.
    SetRemain(0);
    SetButton(UserStorage::DailyPuzzleOpen);
}

void DailyPuzzleButton::SetRemain(float sec) {
    lblRemain->SetText(TimeUtil::ConvertTime(sec));
}

void DailyPuzzleButton::SetButton(bool isOpen) {
    on->SetActive(isOpen);
    off->SetActive(!isOpen);
}

void DailyPuzzleButton::OnClick() {
    // The action is passed on without being moved, so later clicks can still use it.
    if (auto* popup = GameManager::instance->OpenPopup<PanelDailyPuzzleEnter>(PopupType::dailyPuzzleEnter))
        popup->Set(onEnterDaily);
    if (isInMenuPage)
        Vendor::TraceEvent(TraceEvent::click_daily_puzzle);
    else
        Vendor::TraceStageEvent(TraceEvent::click_daily_puzzle_str);
}

void DailyPuzzleButton::OnGameEvent(GameEventType type, const EventParam& param) {
    // The payload's type depends on the event: a bool for the open flag, a float for the remaining
    // time.
    if (type == GameEventType::ChangeDailyPuzzleOpenFlag)
        SetButton(param.As<bool>());
    else if (type == GameEventType::RemainTimeToNextDailyPuzzleOpen)
        SetRemain(param.As<float>());
}
