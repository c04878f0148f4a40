#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/EventBus.h"

namespace Engine {
class Label;
class ProgressBar;
class Sprite;
class UiButton;
} // namespace Engine

// One cat in the collection's grid: never met, met, owned, or away on a walk. Each state is a group of scene data, and
// the groups decide which of the buttons the player can reach.
class CatProfileButton final : public Engine::Component {
public:
    void Set(int catID);
    int GetCatId() const { return catID; }

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnGameEvent(GameEventType type, const EventParam& param);

    void SetState();
    // The picture that the player took of the cat, or the stock portrait if there is none that can be read.
    void SetThumbnailHas();
    void UpdateRedSpot();

    void OnClick_ProfileOpen();
    void OnClick_Walk();

    Engine::Handle<Engine::SceneObject> stateLock;
    Engine::Handle<Engine::SceneObject> stateHas;
    Engine::Handle<Engine::SceneObject> stateNoHas;
    Engine::Handle<Engine::Label> lblFriendShipProgress;
    Engine::Handle<Engine::ProgressBar> friendShipProgress;
    Engine::Handle<Engine::SceneObject> levelRoot;
    Engine::Handle<Engine::Label> lblLevel;
    Engine::Handle<Engine::Sprite> thumbnailNoHas;
    Engine::Handle<Engine::Sprite> thumbnailNoHasFill;
    Engine::Handle<Engine::SceneObject> firstThumbnailHas_Root;
    Engine::Handle<Engine::SceneObject> thumbnailHas_Root;
    Engine::Handle<Engine::Sprite> firstThumbnailHas;
    Engine::Handle<Engine::Sprite> thumbnailHas;
    Engine::Handle<Engine::SceneObject> stateRunAway;
    Engine::Handle<Engine::Sprite> thumbnailRunAway;
    std::vector<Engine::Handle<Engine::UiButton>> btnProfileOpen;
    Engine::Handle<Engine::UiButton> btnWalk;
    Engine::Handle<Engine::SceneObject> redSpot;
    int catID = 0;
};
