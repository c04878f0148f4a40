/*
 * Shows one decoration in the picker and keeps its look in step with what the player owns and the
 * cat wears. Set binds the cell to an ID and may be called again with another as the list scrolls.
 * Bus events then redraw it: a purchase runs the full Refresh, while attaching or detaching needs
 * just SetState.
 */
#include "economy/profile/StickerScrollViewSubItem.h"

#include "economy/items/Decoration.h"
#include "economy/items/ItemBuyButton.h"
#include "economy/profile/PanelProfile.h"
#include "engine/animation/Tweener.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UiButton.h"
#include "foundation/events/EventBus.h"
#include "platform/content/TutoManager.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/tables/TableCatItem.h"

namespace {

const Engine::Registration<StickerScrollViewSubItem> registration;

// The sticker at which the decoration guide points.
constexpr int GUIDE_ITEM_ID = 47;

} // namespace

void StickerScrollViewSubItem::DeclareFields(Engine::Fields& fields) {
    fields.Add("imgHas", imgHas);
    fields.Add("imgEquip", imgEquip);
    fields.Add("imgNoHas", imgNoHas);
    fields.Add("stateHas", stateHas);
    fields.Add("stateEquip", stateEquip);
    fields.Add("stateNoHas", stateNoHas);
    fields.Add("btnSelect", btnSelect);
    fields.Add("btnDetach", btnDetach);
    fields.Add("btnBuy", btnBuy);
    fields.Add("tweener", tweener);
}

void StickerScrollViewSubItem::OnCreated() {
    // The handlers read the ID and the panel at the moment of the press, so wiring them once
    // serves every item the cell later shows.
    btnSelect->onClick = [this] { Decoration::PutOn(id, profile->GetCatId()); };
    btnDetach->onClick = [this] { Decoration::TakeOff(id); };
    EventBus::Subscribe(this, &StickerScrollViewSubItem::OnGameEvent);
    EventBus::Subscribe(this, &StickerScrollViewSubItem::OnGameEvent_NoParam);
}

void StickerScrollViewSubItem::Set(PanelProfile& profile, int id) {
    this->profile = profile;
    this->id = id;
    isSticker = Decoration::IsSticker(id);
    set = true;
    Refresh();
}

// Any purchase ends the guide, so it concerns the pulsing cell as well as the item's own.
void StickerScrollViewSubItem::OnGameEvent(GameEventType type, const EventParam& param) {
    // Buying item 12 refreshes the cell that shows 12 and also the one that shows 47.
    if (type == GameEventType::OnAddItem && (param.As<int>() == id || id == GUIDE_ITEM_ID))
        Refresh();
}

void StickerScrollViewSubItem::OnGameEvent_NoParam(GameEventType type) {
    using enum GameEventType;
    // The subscription starts at creation, so these events can arrive before Set. Until then there
    // is no panel to ask, and the flag holds them back.
    if (set && (type == OnAttachItemOnProfile || type == OnDetachItemOnProfile || type == OnAttachStickerOnProfile ||
                type == OnDetachStickerOnProfile))
        SetState();
}

void StickerScrollViewSubItem::Refresh() {
    SetState();
    if (id == GUIDE_ITEM_ID && TutoManager::IsTutoDecoStep3Available()) {
        tweener->PlayForward();
        // The handler given to the buy button marks the guide step as finished and stops the
        // pulse.
        btnBuy->Set(id, [this] {
            TutoManager::TutoDecoStep3Finished = true;
            StopPulse();
        });
    } else {
        // Cells are used again as the list scrolls, and the pulse must not stay with this one.
        StopPulse();
        btnBuy->Set(id);
    }
}

// Exactly one of the three states is active. An item that isn't owned counts as not attached,
// whatever the panel says, so it stays on sale. An owned one is either equipped or ready to put
// on.
void StickerScrollViewSubItem::SetState() {
    const bool owned = UserStorage::HasItem(id);
    const bool attached = owned && (isSticker ? profile->IsStickerAttached(id) : profile->IsItemAttached(id));
    stateNoHas->SetActive(!owned);
    stateEquip->SetActive(attached);
    stateHas->SetActive(owned && !attached);
    const auto& image = attached ? imgEquip : owned ? imgHas : imgNoHas;
    image->SetPictureNamed(TableCatItem::instance().GetData(id).Resource);
}

void StickerScrollViewSubItem::StopPulse() {
    // The scale is set by hand after the tween has ended and been switched off, so the cell is
    // back at full size wherever the pulse stopped.
    tweener->Finish();
    tweener->SetEnabled(false);
    Object().SetLocalScale(Engine::Vec3(1));
}
