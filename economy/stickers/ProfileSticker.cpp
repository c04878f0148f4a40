/*
 * Registers a decoration's collider with the touch checker while it is active, and turns touches
 * into bus events that carry the item id. A worn item only reports the touch. A free sticker also
 * moves with the finger, step by step, and is held inside the rectangle that its popup supplies.
 */
#include "economy/stickers/ProfileSticker.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Fields.h"
#include "foundation/events/EventBus.h"
#include "play/touch/ColliderTouchChecker.h"

using Engine::Vec2;
using Engine::Vec3;

namespace {

const Engine::Registration<ProfileItemSticker> itemRegistration;
const Engine::Registration<ProfileSticker> stickerRegistration;

// The nearest move to `wanted` that keeps `bounds` inside `area`. Of what cannot fit, the right and the bottom edge do.
Vec2 MoveWithin(Vec2 wanted, const Engine::Rect& bounds, const Engine::Rect& area) {
    // With bounds from 2 to 4 and an area from 0 to 10, x may move from -2 to 6, so a wish of 9
    // becomes 6. The last clamp wins when the two limits cross, which is why x ends on `most` and
    // y on `least`.
    const Vec2 least = area.min - bounds.min;
    const Vec2 most = area.max - bounds.max;
    return {std::min(std::max(wanted.x, least.x), most.x), std::max(std::min(wanted.y, most.y), least.y)};
}

} // namespace

void ProfileStickerBase::OnCreated() {
    sp = Object().GetBelow<Engine::Sprite>();
    stickerCollider = Object().GetBelow<Engine::BoxCollider>();
}

void ProfileStickerBase::OnActivated() {
    ColliderTouchChecker& touches = ColliderTouchChecker::instance();
    touches.AddListener_TouchStart(*stickerCollider, [this](Vec2 position) { OnTouchStart(position); });
    touches.AddListener_TouchDown(*stickerCollider, [this](Vec2 position) { OnTouchDown(position); });
}

void ProfileStickerBase::OnDeactivated() {
    // The checker can be gone before the sticker is, and then there is nothing to unregister from.
    if (!ColliderTouchChecker::IsExistInstance())
        return;
    ColliderTouchChecker::instance().RemoveListener_TouchStart(*stickerCollider);
    ColliderTouchChecker::instance().RemoveListener_TouchDown(*stickerCollider);
}

void ProfileStickerBase::Init(int itemID) {
    id = itemID;
}

int ProfileStickerBase::Depth() const {
    return sp->depth;
}

void ProfileStickerBase::SetDepth(int depth) {
    sp->depth = depth;
}

Engine::Rect ProfileStickerBase::StickerBounds() const {
    return sp->WorldBounds();
}

void ProfileItemSticker::OnTouchStart(Vec2) {
    EventBus::Dispatch(GameEventType::OnTouchStart_Item, ID());
}

void ProfileSticker::Init(int itemID, int depth) {
    ProfileStickerBase::Init(itemID);
    SetDepth(depth);
}

void ProfileSticker::OnTouchStart(Vec2 touchPos) {
    if (!profileBgBounds)
        return;
    // The starting point for the first OnTouchDown, which moves by the difference between two
    // finger positions.
    touchWorldPosOld = Engine::Camera::Ui().ScreenToWorld(touchPos);
    EventBus::Dispatch(GameEventType::OnTouchStart_Sticker, ID());
}

void ProfileSticker::OnTouchDown(Vec2 touchPos) {
    if (!profileBgBounds)
        return;
    const Vec3 touchWorldPos = Engine::Camera::Ui().ScreenToWorld(touchPos);
    const Vec2 move = MoveWithin(touchWorldPos - touchWorldPosOld, StickerBounds(), profileBgBounds());
    // Stores where the finger is, even if the move was cut short. A finger that has gone past the
    // edge therefore pulls the sticker back as soon as it turns round.
    touchWorldPosOld = touchWorldPos;
    Object().SetPosition(Object().Position() + Vec3(move, 0));
}
