#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/EventParam.h"
#include "foundation/events/GameEventType.h"

namespace Engine {
class Sprite;
class Tweener;
class UiButton;
} // namespace Engine

class ItemBuyButton;
class PanelProfile;

// One decoration of the picker: for sale, owned, or on the cat. A press buys it, puts it on or takes it off.
class StickerScrollViewSubItem final : public Engine::Component {
public:
    void Set(PanelProfile& profile, int id);
    int ID() const { return id; }

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnCreated() override;
    void OnGameEvent(GameEventType type, const Tarnex::EventBusSystem::EventParam& param);
    void OnGameEvent_NoParam(GameEventType type);
    void Refresh();
    void SetState();
    void StopPulse();

    Engine::Handle<Engine::Sprite> imgHas;
    Engine::Handle<Engine::Sprite> imgEquip;
    Engine::Handle<Engine::Sprite> imgNoHas;
    Engine::Handle<Engine::SceneObject> stateHas;
    Engine::Handle<Engine::SceneObject> stateEquip;
    Engine::Handle<Engine::SceneObject> stateNoHas;
    Engine::Handle<Engine::UiButton> btnSelect;
    Engine::Handle<Engine::UiButton> btnDetach;
    Engine::Handle<ItemBuyButton> btnBuy;
    Engine::Handle<Engine::Tweener> tweener;
    bool set = false;
    int id = -1;
    bool isSticker = false;
    Engine::Handle<PanelProfile> profile;
};
