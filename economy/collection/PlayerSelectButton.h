/*
 * Declares a grid cell that keeps only an id of its own; whether it is selected is asked of the
 * list that contains it, so Set must run again after the choice changes.
 */
#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/EventBus.h"

namespace Engine {
class UiButton;
}

class CatImageView;
class PlayerScrollView;

// One cat in a PlayerScrollView. The id -1 stands for any cat.
class PlayerSelectButton final : public Engine::Component {
public:
    void Set(int playerID);

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnCreated() override;
    void OnGameEvent(GameEventType type, const EventParam& param);

    PlayerScrollView& List() const;

    Engine::Handle<Engine::UiButton> btnSelect;
    Engine::Handle<CatImageView> picture;
    Engine::Handle<Engine::SceneObject> anyCatPicture;
    Engine::Handle<Engine::SceneObject> lockedPicture;
    Engine::Handle<Engine::SceneObject> selectionMark;
    // Until Set runs, the cell carries the same id as the any-cat entry.
    int playerID = -1;
};
