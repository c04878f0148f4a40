/*
 * Shows the prop items as a scrolling grid of owned and missing ones. SetDatas cuts the item ids
 * into rows, each row deals its ids out to its cells, and a cell looks up ownership when it is
 * set. Selecting sends an event with the item's id, so the list needs no knowledge of who acts on
 * it.
 */
#include "economy/profile/CushionScrollView.h"

#include "economy/items/PanelItemGainCondition.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UiButton.h"
#include "foundation/events/EventBus.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/tables/TableCatItem.h"
#include "shell/manager/GameManager.h"

static const Engine::Registration<CushionScrollView> listRegistration;
static const Engine::Registration<CushionScrollViewItem> rowRegistration;
static const Engine::Registration<CushionScrollViewSubItem> cellRegistration;

void CushionScrollView::SetDatas() {
    SetDataListShowingFirst(GridRow::Cut(TableCatItem::instance().GetItemIds_Prop(), ITEM_COUNT_PER_VIEW), true);
}

void CushionScrollViewSubItem::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnSelect", btnSelect);
    fields.Add("btnGainCondition", btnGainCondition);
    fields.Add("stateHas", stateHas);
    fields.Add("stateNoHas", stateNoHas);
    fields.Add("img", img);
    fields.Add("imgNoHas", imgNoHas);
}

void CushionScrollViewSubItem::OnCreated() {
    // Bound once, yet right after every Set, because the handler reads id at the moment of the
    // tap.
    btnSelect->onClick = [this] { EventBus::Dispatch(GameEventType::OnClick_Cushion, id); };
    btnGainCondition->onClick = [this] { OnClick_GainCondition(); };
}

void CushionScrollViewSubItem::Set(int id) {
    this->id = id;
    const bool owned = UserStorage::HasItem(id);
    stateHas->SetActive(owned);
    // Only the image in the visible half gets a picture: item 7 puts "box_007_base" in img if
    // owned, else in imgNoHas.
    stateNoHas->SetActive(!owned);
    (owned ? img : imgNoHas)->SetPictureNamed(fmt::format("box_{:03}_base", id));
}

void CushionScrollViewSubItem::OnClick_GainCondition() {
    if (auto* panel = GameManager::instance->OpenPopup<PanelItemGainCondition>(PopupType::itemGainCondition))
        panel->Set(id);
}

void CushionScrollViewItem::DeclareFields(Engine::Fields& fields) {
    ScrollViewItemBase::DeclareFields(fields);
    fields.Add("subItems", subItems);
}

void CushionScrollViewItem::SetData(Record record) {
    // The base must take the record first, since RealData reads it from there; the parameter is
    // moved from and of no use afterwards.
    ScrollViewItemBase::SetData(std::move(record));
    RealData<Data>().Fill(subItems);
}
