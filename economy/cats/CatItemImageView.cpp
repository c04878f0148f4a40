/*
 * Shows an item in one of two ways, chosen by its type in the item table: a cushion is painted on
 * sprites, anything else is instantiated from a template under a pivot. Each call to Set switches
 * the other way off.
 */
#include "economy/cats/CatItemImageView.h"

#include "engine/draw/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "foundation/settings/Constants.h"
#include "puzzle/tables/TableCatItem.h"

static const Engine::Registration<CatItemImageView> registration;

void CatItemImageView::DeclareFields(Engine::Fields& fields) {
    fields.Add("spCushion", spCushion);
    fields.Add("spCushionShadow", spCushionShadow);
    fields.Add("itemPivot", itemPivot);
}

void CatItemImageView::OnDeactivated() {
    if (itemPivot)
        itemPivot->Hide();
}

void CatItemImageView::Set(int itemId) {
    const TableCatItem::Data& item = TableCatItem::instance().GetData(itemId);
    const bool isCushion = item.Type == Constants::ITEM_TYPE_BOX;

    // Without a shadow sprite the list holds spCushion twice, so the loop needs no null test and
    // merely repeats its work.
    for (const auto& sprite : {spCushion, spCushionShadow ? spCushionShadow : spCushion}) {
        sprite->Show(isCushion);
        if (isCushion)
            sprite->SetPictureNamed(fmt::format(Constants::SPRITE_NAME_FORMAT_CUSHION, itemId));
    }

    itemPivot->SetActive(!isCushion);
    if (isCushion)
        return;
    // The earlier item goes before the new one comes. A cushion shown in between leaves it under
    // the pivot, hidden.
    if (!itemPivot->Children().empty())
        itemPivot->Children().front()->Destroy();
    Engine::Template(fmt::format("Items/RewardUI/{0}", item.Resource)).Instantiate(itemPivot.Get());
}
