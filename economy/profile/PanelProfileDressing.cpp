/*
 * Keeps the cat's visible decorations and the panel's record of them in step. Each change goes to
 * the profile view and to the maps, and for items and stickers an event follows, on which the
 * picker cells redraw. LoadDecoration replays the saved state through the same setters and then
 * notes it as the origin. StoreDecoration writes the current state back and compares it with that
 * origin.
 */
#include "economy/cats/CatProfileView.h"
#include "economy/profile/PanelProfile.h"
#include "economy/stickers/ProfileSticker.h"
#include "economy/stickers/ProfileStickerBorder.h"
#include "foundation/events/EventBus.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/tables/TableCatItem.h"

namespace {

// How far a touched sticker rises above the highest one.
constexpr int TOUCHED_DEPTH_STEP = 5;

const std::string& PositionOf(int itemID) {
    return TableCatItem::instance().GetData(itemID).Position;
}

} // namespace

bool PanelProfile::IsStickerAttached(int stickerID) const {
    return curStickers.Find(stickerID) != nullptr;
}

bool PanelProfile::IsItemAttached(int itemID) const {
    return curItems.Find(itemID) != nullptr;
}

void PanelProfile::LoadDecoration() {
    for (const int itemID : UserStorage::GetCatItems(catID))
        SetItem(itemID);
    // Passing the saved position marks the sticker as an existing one, so loading leaves none of
    // them selected.
    for (const CatStickerData& sticker : UserStorage::GetCatStickerDatas(catID))
        SetSticker(sticker.id, sticker.localPos);
    // The origin is taken from what was really put on, after the setters have dropped repeated
    // stickers and items that share a Position.
    originCushionID = curCushionID;
    originItemIDs = GetDecorationIDs();
}

// Everything is written, sticker positions included, but OnChangeProfile depends on the cushion
// and the IDs alone. Moving a sticker is stored without that event. Taking off sticker 7 and
// putting it straight back fills the place it freed, so the list compares equal.
void PanelProfile::StoreDecoration() {
    std::vector<CatStickerData> stickers;
    for (const int id : curStickers.Ids())
        stickers.push_back({id, curStickers.Find(id)->Object().LocalPosition()});
    UserStorage::SetCatCushion(catID, curCushionID);
    UserStorage::SetCatItems(catID, curItems.Ids());
    UserStorage::SetStickers(catID, std::move(stickers));
    UserStorage::SaveUserData();

    if (curCushionID != originCushionID || GetDecorationIDs() != originItemIDs)
        EventBus::Dispatch(GameEventType::OnChangeProfile, catID);
}

std::vector<int> PanelProfile::GetDecorationIDs() const {
    std::vector<int> ids = curItems.Ids();
    std::ranges::copy(curStickers.Ids(), std::back_inserter(ids));
    return ids;
}

void PanelProfile::SetCushion(int cushionID) {
    profileView->CreateCushion(cushionID);
    curCushionID = cushionID;
}

// At most one item is worn for each Position. If 12 and 15 share one, putting on 15 removes 12 and
// then takes its freed place in the map. Ids() returns a copy, so removing inside the loop doesn't
// disturb it.
void PanelProfile::SetItem(int itemID) {
    for (const int worn : curItems.Ids()) {
        if (PositionOf(worn) != PositionOf(itemID))
            continue;
        // The border is released before the object it is attached to is removed.
        if (stickerBorder->ID() == worn)
            stickerBorder->Detach();
        profileView->RemoveItem(worn);
        curItems.Remove(worn);
    }
    curItems.Add(itemID, profileView->CreateItem(itemID));
    EventBus::Dispatch(GameEventType::OnAttachItemOnProfile);
}

// Each sticker can be on the cat once, so a repeated ID changes nothing and sends no event.
void PanelProfile::SetSticker(int itemID, std::optional<Engine::Vec3> localPos) {
    if (IsStickerAttached(itemID))
        return;
    ProfileSticker& sticker = profileView->CreateSticker(itemID, localPos.value_or(Engine::Vec3(0)));
    sticker.SetProfilePanel(this);
    curStickers.Add(itemID, sticker);
    if (!localPos)
        stickerBorder->Attach(sticker.Object(), itemID);
    EventBus::Dispatch(GameEventType::OnAttachStickerOnProfile);
}

void PanelProfile::DeleteItem(int itemID) {
    stickerBorder->Detach();
    profileView->RemoveItem(itemID);
    curItems.Remove(itemID);
    // Sent after the map has changed, because the picker cells answer it by calling
    // IsItemAttached.
    EventBus::Dispatch(GameEventType::OnDetachItemOnProfile);
}

void PanelProfile::DeleteSticker(int itemID) {
    stickerBorder->Detach();
    profileView->RemoveSticker(itemID);
    curStickers.Remove(itemID);
    EventBus::Dispatch(GameEventType::OnDetachStickerOnProfile);
}

void PanelProfile::OnTouchStart_Item(int itemID) {
    // The item that the purchase popup is trying on reports its touches too.
    if (ProfileItemSticker* item = curItems.Find(itemID))
        stickerBorder->Attach(item->Object(), itemID);
}

void PanelProfile::OnTouchStart_Sticker(int itemID) {
    ProfileSticker* touched = curStickers.Find(itemID);
    if (!touched)
        return;
    // The touched sticker takes part in the search. With depths 10, 20 and 15, touching the first
    // raises it to 25, and touching it again raises it to 30.
    int highest = touched->Depth();
    for (const int id : curStickers.Ids())
        highest = std::max(highest, curStickers.Find(id)->Depth());
    touched->SetDepth(highest + TOUCHED_DEPTH_STEP);
    stickerBorder->Attach(touched->Object(), itemID);
}
