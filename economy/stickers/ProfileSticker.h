#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {
class BoxCollider;
class Sprite;
} // namespace Engine

// A decoration on a cat in the menus. It hears the finger while it is active, and reports over the event bus.
class ProfileStickerBase : public Engine::Component {
public:
    void Init(int itemID);

    int ID() const { return id; }
    // The sorting order of its sprite.
    int Depth() const;
    void SetDepth(int depth);
    Engine::Rect StickerBounds() const;

protected:
    // Both take screen pixels. The second comes in every frame of the hold.
    virtual void OnTouchStart(Engine::Vec2 /*touchPos*/) {}
    virtual void OnTouchDown(Engine::Vec2 /*touchPos*/) {}

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    int id = 0;
    Engine::Handle<Engine::Sprite> sp;
    Engine::Handle<Engine::BoxCollider> stickerCollider;
};

// Something worn at a fixed place on the body. A touch sends OnTouchStart_Item.
class ProfileItemSticker final : public ProfileStickerBase {
private:
    void OnTouchStart(Engine::Vec2 touchPos) override;
};

// A sticker that follows the finger inside the picture of the decoration popup. A touch sends OnTouchStart_Sticker.
class ProfileSticker final : public ProfileStickerBase {
public:
    void Init(int itemID, int depth);

    // Until it has been given its popup, a sticker ignores touches.
    template <class Panel>
    void SetProfilePanel(Panel* panel) {
        profileBgBounds = [profile = Engine::Handle(panel)] { return profile->GetProfileBgBounds(); };
    }

private:
    void OnTouchStart(Engine::Vec2 touchPos) override;
    void OnTouchDown(Engine::Vec2 touchPos) override;

    std::function<Engine::Rect()> profileBgBounds;
    Engine::Vec3 touchWorldPosOld{0};
};
