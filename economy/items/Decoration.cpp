/*
 * Passes a decoration on to the profile popup as an event, with separate events for stickers and
 * other items, so the callers need not know that popup.
 */
#include "economy/items/Decoration.h"

#include "foundation/events/EventBus.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/tables/TableCatItem.h"
#include "shell/manager/GameManager.h"

namespace Decoration {

bool IsSticker(int itemID) {
    return TableCatItem::instance().GetData(itemID).Type == Constants::ITEM_TYPE_STICKER;
}

void PutOn(int itemID, int catID) {
    EventBus::Dispatch(IsSticker(itemID) ? GameEventType::OnClick_Sticker : GameEventType::OnClick_Item, itemID);
    // Both cats are stored before the manager is told, so whatever reads the profile during the
    // change finds the new one.
    UserStorage::NextPlayer = catID;
    UserStorage::CurPlayer = catID;
    GameManager::instance->OnChangePlayer();
}

void TakeOff(int itemID) {
    EventBus::Dispatch(IsSticker(itemID) ? GameEventType::OnTouch_DeleteSticker : GameEventType::OnTouch_DeleteItem,
                       itemID);
}

} // namespace Decoration
