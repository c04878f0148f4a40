/*
 * Takes one coin from hiding to being found. Show places it, resets it and subscribes it to
 * events; a finished block move or a notice for its row then leads to ClickCoin, which reports to
 * the owner and switches to the found look. The get flag keeps those events from finding the same
 * coin twice. Hide ends the subscriptions, and a later Show can use the object again.
 */
#include "play/coins/IngameCoin.h"

#include "engine/animation/Animation.h"
#include "engine/input/BoxCollider.h"
#include "engine/scene/Fields.h"
#include "play/board/BlockMovement.h"
#include "play/stage/GameControllerBase.h"
#include "shell/manager/GameManager.h"

#include <algorithm>

static const Engine::Registration<IngameCoin> registration;

// In world units, as its picture is drawn.
static constexpr float RADIUS = 0.23f;

void IngameCoin::Init(std::function<void(IngameCoin&)> onClick) {
    this->onClick = std::move(onClick);
    // Has to come before Hide, which already uses the collider.
    coll = Object().Get<Engine::BoxCollider>();
    SetState(StateType::Normal);
    Hide();
}

void IngameCoin::Show(int row, int col, Engine::Vec3 position) {
    this->row = row;
    this->col = col;
    get = false;
    Object().SetPosition(position);
    Object().Show();
    coll->SetEnabled(true);
    SetState(StateType::Normal);
    EventBus::Subscribe(this, &IngameCoin::OnGameEvent_NoParam);
    EventBus::Subscribe(this, &IngameCoin::OnGameEvent);
}

void IngameCoin::Hide() {
    Object().Hide();
    coll->SetEnabled(false);
    EventBus::Unsubscribe(this, &IngameCoin::OnGameEvent_NoParam);
    EventBus::Unsubscribe(this, &IngameCoin::OnGameEvent);
}

void IngameCoin::ClickCoin() {
    Engine::Call(onClick, *this);
    // From here on OnLateUpdate leaves the pictures alone; otherwise it could turn the Normal look
    // back on beside the Touch one.
    get = true;
    coll->SetEnabled(false);
    SetState(StateType::Touch);
    anim->Play();
    GameManager::instance->PlaySound("SFX_Coin");
}

void IngameCoin::DeclareFields(Engine::Fields& fields) {
    fields.Add("anim", anim);
    fields.Add("states", states);
}

// A boat or a cat does not fill its cells, so lying under one would not be enough to keep the coin a secret.
void IngameCoin::OnLateUpdate() {
    if (!get)
        states.at(static_cast<int>(StateType::Normal))->SetActive(!IsUnderBlock());
}

bool IngameCoin::IsUnderBlock() const {
    // The list may hold empty handles, so each is tested before use.
    return std::ranges::any_of(GameControllerBase::gameObjs, [this](const Engine::Handle<Engine::SceneObject>& block) {
        return block && block->Get<BlockMovement>().Covers(Object().Position(), RADIUS);
    });
}

void IngameCoin::OnGameEvent_NoParam(GameEventType type) {
    // Asks the grid whether the cell is free, not whether the picture is covered, and only once
    // the move has ended.
    if (type == GameEventType::BlockMoveEnd && !get && !GameControllerBase::CheckBlock(row, col))
        ClickCoin();
}

void IngameCoin::OnGameEvent(GameEventType type, const EventParam& param) {
    // The event carries a row number, and coins in other rows ignore it.
    if (type == GameEventType::ClearLevelPreNotice && !get && param.As<int>() == row)
        ClickCoin();
}

void IngameCoin::SetState(StateType state) {
    for (int index = 0; index < std::ssize(states); ++index)
        states[index]->SetActive(index == static_cast<int>(state));
}
