/*
 * Moves a hint button through its states: a Normal click opens PanelHint, whose two callbacks lead
 * to UseHint, one of them by way of SpendHint. After that, clicks alternate between SetPause and
 * UseHint until Set returns the button to Normal. Init stores the actions that UseHint and
 * SetPause run, so it has to come before them.
 */
#include "play/hint/HintButton.h"

#include "engine/animation/Tweener.h"
#include "engine/scene/Fields.h"
#include "engine/scene/ShowOnly.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiButton.h"
#include "foundation/events/EventBus.h"
#include "platform/content/ContentManager.h"
#include "platform/trace/Vendor.h"
#include "play/hint/PanelHint.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/manager/GameManager.h"

static const Engine::Registration<HintButton> registration;

void HintButton::DeclareFields(Engine::Fields& fields) {
    fields.Add("states", states);
    fields.Add("lblHintNum", lblHintNum);
    fields.Add("tweener", tweener);
    fields.Add("adIcon", adIcon);
}

void HintButton::OnCreated() {
    // The enum value is the index into states, so the buttons must be listed as Normal, Using,
    // Pause. at() throws if one is missing.
    const auto bind = [this](State state, void (HintButton::*onClick)()) {
        states.at(static_cast<std::size_t>(state))->onClick = std::bind_front(onClick, this);
    };
    bind(State::Normal, &HintButton::OnClick_Normal);
    bind(State::Using, &HintButton::OnClick_Using);
    bind(State::Pause, &HintButton::OnClick_Pause);
}

void HintButton::Init(Action onUse, Action onPause) {
    this->onUse = std::move(onUse);
    this->onPause = std::move(onPause);
    EventBus::Subscribe(this, &HintButton::OnGameEvent);
    UpdateADIcon();
}

void HintButton::Set() {
    SetState(State::Normal);
    UpdateHintCount();
    StopAni();
}

// A spent hint, a watched video and a resumed pause all end here, so onUse runs again on each
// resume.
void HintButton::UseHint() {
    SetState(State::Using);
    Engine::Call(onUse);
    UpdateADIcon();
}

void HintButton::SetPause() {
    SetState(State::Pause);
    Engine::Call(onPause);
}

void HintButton::SetState(State state) {
    Engine::ShowOnly(states, state);
}

bool HintButton::IsDailyPuzzle() {
    return GameManager::instance->GetCurSceneType() == SceneType::DailyPuzzle;
}

// With 3 hints an ordinary stage shows the number 3; with 0, or in the daily puzzle, the icon
// takes its place.
void HintButton::UpdateHintCount() {
    const int hints = UserStorage::Hint;
    const bool videoOnly = IsDailyPuzzle() || hints <= 0;
    lblHintNum->SetText(std::to_string(hints));
    lblHintNum->Show(!videoOnly);
    if (adIcon)
        adIcon->SetActive(videoOnly);
}

void HintButton::UpdateADIcon() {
    if (!adIcon)
        adIcon = ContentManager::FixHintButton(*this);
    UpdateHintCount();
}

void HintButton::PlayAni() {
    // A repeated OverBestMoves must not throw a running pulse back to its start.
    if (!tweener->IsPlaying())
        tweener->Restart();
}

void HintButton::StopAni() {
    tweener->SetEnabled(false);
    // The tween may have been stopped in mid-pulse, so the size is put back by hand.
    tweener->Object().SetLocalScale(Engine::Vec3(1));
}

void HintButton::OnGameEvent(GameEventType type) {
    if (type == GameEventType::ClearLevel)
        StopAni();
    else if (type == GameEventType::OverBestMoves)
        PlayAni();
}

void HintButton::OnClick_Normal() {
    auto* popup = GameManager::instance->OpenPopup<PanelHint>(PopupType::hint);
    if (!popup)
        return;
    popup->Set([this] { SpendHint(); }, [this] { UseHint(); });
    EventBus::Dispatch(GameEventType::ClickIngameButton, "Hint");
}

void HintButton::SpendHint() {
    // The stock drops before UseHint redraws it, so spending the last hint swaps the number for
    // the icon at once.
    UserStorage::Hint -= 1;
    UserStorage::HintUseTimes += 1;
    // The publisher's reports know this key with its trailing blank.
    Vendor::TraceEvent(TraceEvent::use_item_str, {{"item", "hint"}, {"stageid ", Vendor::CurStageKey()}});
    UseHint();
}

void HintButton::OnClick_Using() {
    SetPause();
    EventBus::Dispatch(GameEventType::ClickIngameButton, "PauseHint");
}

void HintButton::OnClick_Pause() {
    EventBus::Dispatch(GameEventType::ClickIngameButton, "ResumeHint");
    UseHint();
}
