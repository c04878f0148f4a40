#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class BoxCollider;
class Sprite;
} // namespace Engine

// The selection frame around the decoration being edited. A touch on its handle sends OnTouch_DeleteSticker or
// OnTouch_DeleteItem. Its template, "Items/StickerBorder", is in UI units; build it inside the popup that uses it.
class ProfileStickerBorder final : public Engine::Component {
public:
    // Takes the place and the size of the decoration's outline, its sprite tagged "Gizmo"; without one, those of its
    // picture. The frame follows a sticker, and stays put on a worn item.
    void Attach(Engine::SceneObject& item, int id);
    void Detach();
    // To the size that `target` has when it is upright.
    void SetBorderSize(Engine::Sprite& target);

    // The item id of the decoration that it was last attached to.
    int ID() const { return id; }

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;
    void OnLateUpdate() override;
    void OnDeactivated() override;
    void OnTouchStart_Close();

    Engine::Handle<Engine::Sprite> spBorderBg;
    Engine::Handle<Engine::Sprite> spCloseBg;
    Engine::Handle<Engine::Sprite> spCloseIcon;
    Engine::Handle<Engine::BoxCollider> closeCollider;
    int id = 0;
    Engine::Handle<Engine::SceneObject> followTarget;
};
