/*
 * Places a frame with a delete handle round a decoration. Attach measures the outline, sizes the
 * frame, hangs the handle on its corner and sorts both above the picture; the late update then
 * keeps the frame on a movable sticker. A touch on the handle sends the stored id over the event
 * bus, and which event goes out depends on the item's type in the table.
 */
#include "economy/stickers/ProfileStickerBorder.h"

#include "economy/stickers/ProfileSticker.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Fields.h"
#include "foundation/events/EventBus.h"
#include "foundation/settings/Constants.h"
#include "play/touch/ColliderTouchChecker.h"
#include "puzzle/tables/TableCatItem.h"

using Engine::SceneObject;
using Engine::Sprite;
using Engine::Vec3;

namespace {

const Engine::Registration<ProfileStickerBorder> registration;

constexpr std::string_view OUTLINE_TAG = "Gizmo";
constexpr int DEPTH_ABOVE_DECORATION = 10;

} // namespace

void ProfileStickerBorder::DeclareFields(Engine::Fields& fields) {
    fields.Add("spBorderBg", spBorderBg);
    fields.Add("spCloseBg", spCloseBg);
    fields.Add("spCloseIcon", spCloseIcon);
}

void ProfileStickerBorder::OnCreated() {
    closeCollider = Object().GetBelow<Engine::BoxCollider>();
}

void ProfileStickerBorder::OnActivated() {
    ColliderTouchChecker::instance().AddListener_TouchStart(*closeCollider,
                                                            [this](Engine::Vec2) { OnTouchStart_Close(); });
}

void ProfileStickerBorder::OnDeactivated() {
    if (ColliderTouchChecker::IsExistInstance())
        ColliderTouchChecker::instance().RemoveListener_TouchStart(*closeCollider);
}

// Late, so that it never trails a sticker that has moved in this frame.
void ProfileStickerBorder::OnLateUpdate() {
    if (followTarget)
        Object().SetPosition(followTarget->Position());
}

void ProfileStickerBorder::Attach(SceneObject& item, int id) {
    this->id = id;
    Show();

    Sprite& picture = item.GetBelow<Sprite>();
    SceneObject* gizmo = item.FindByTag(OUTLINE_TAG, Engine::Search::All);
    Sprite& outline = gizmo ? gizmo->Get<Sprite>() : picture;
    const Vec3 centre = outline.Object().Position();
    // The frame's place and size are settled first, because the handle below is put at the corner
    // of the finished frame.
    Object().SetPosition(centre);
    SetBorderSize(outline);

    SceneObject& handle = spCloseBg->Object();
    handle.SetParent(&spBorderBg->Object());
    handle.SetPosition(Vec3(spBorderBg->WorldBounds().max, centre.z));
    // The handle's scale is taken from the frame's width, so it has to be set again whenever the
    // frame is resized.
    handle.SetLocalScale(Vec3(spBorderBg->Size().x));

    // For a picture at depth 5 the frame gets 15 and the handle's background 16.
    spBorderBg->depth = picture.depth + DEPTH_ABOVE_DECORATION;
    spCloseBg->depth = spBorderBg->depth + 1;
    // Null for a worn item, which also drops the target of an earlier Attach.
    followTarget = item.Find<ProfileSticker>() ? &outline.Object() : nullptr;
}

void ProfileStickerBorder::Detach() {
    Hide();
    followTarget = nullptr;
}

void ProfileStickerBorder::SetBorderSize(Sprite& target) {
    SceneObject& object = target.Object();
    const Vec3 angles = object.LocalAngles();
    // World bounds grow when a sprite is tilted, so the target is turned upright for the
    // measurement and gets its own angles back afterwards.
    object.SetAngles(Vec3(0));
    // The ratio of world sizes scales the frame's own size: at size 100 and 2 world units wide, a
    // target 3 wide makes it 150. The frame's bounds are the divisor and must not be zero.
    spBorderBg->SetSize(spBorderBg->Size() * target.WorldBounds().Size() / spBorderBg->WorldBounds().Size());
    object.SetLocalAngles(angles);
}

void ProfileStickerBorder::OnTouchStart_Close() {
    const bool isSticker = TableCatItem::instance().GetData(id).Type == Constants::ITEM_TYPE_STICKER;
    EventBus::Dispatch(isSticker ? GameEventType::OnTouch_DeleteSticker : GameEventType::OnTouch_DeleteItem, id);
}
