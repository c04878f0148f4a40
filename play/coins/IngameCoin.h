#pragma once

#include "engine/scene/SceneObject.h"
#include "foundation/events/EventBus.h"

namespace Engine {
class Animation;
class BoxCollider;
} // namespace Engine

// A coin that lies under a block until a move uncovers it, or the cat runs out along its row.
// Fields: anim (plays when it is found), states (its looks, in the order of StateType).
class IngameCoin final : public Engine::Component {
public:
    enum class StateType { Normal, Touch };

    void Init(std::function<void(IngameCoin&)> onClick);

    void Show(int row, int col, Engine::Vec3 position);
    void Hide();
    // The coin is found.
    void ClickCoin();

    void DeclareFields(Engine::Fields& fields) override;

private:
    void OnLateUpdate() override;
    void OnGameEvent_NoParam(GameEventType type);
    void OnGameEvent(GameEventType type, const EventParam& param);
    void SetState(StateType state);
    bool IsUnderBlock() const;

    Engine::Handle<Engine::Animation> anim;
    std::vector<Engine::Handle<Engine::SceneObject>> states;
    Engine::Handle<Engine::BoxCollider> coll;
    std::function<void(IngameCoin&)> onClick;
    int row = 0;
    int col = 0;
    bool get = false;
};
