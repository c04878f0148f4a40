/*
 * Lends rows to a list and takes them back. PopItem picks the first idle row, or makes one when
 * none is idle, and marks it as used; PushItem hides it, returns it to the pool's object and
 * clears the mark. Init has to come first, as new rows need both the template and that object.
 */
#include "shell/lists/ItemPool.h"

#include "foundation/text/LogWrapper.h"

#include <algorithm>

namespace {

void AttachItem(Engine::SceneObject& row, Engine::SceneObject& parent) {
    row.SetParent(&parent, Engine::SceneObject::Keep::LocalPose);
    // A row comes back from wherever the list last put it, so place and scale are set afresh at
    // each change of parent.
    row.SetLocalPosition(Engine::Vec3(0));
    row.SetLocalScale(Engine::Vec3(1));
}

} // namespace

void ItemPool::Init(Engine::SceneObject& owner, Engine::Template rowTemplate, int size) {
    itemTemplate = std::move(rowTemplate);
    poolItemParent = Engine::SceneObject::Create("ItemPool", &owner);
    for (int made = 0; made < size; ++made)
        CreatePoolItem();
}

ItemPool::PoolItemInfo& ItemPool::CreatePoolItem() {
    Engine::SceneObject& row = itemTemplate.Instantiate(&*poolItemParent);
    row.Hide();
    // The reference holds only until items grows again, so callers use it at once and do not keep
    // it.
    return items.emplace_back(PoolItemInfo{.item = row.Get<ScrollViewItemBase>()});
}

ScrollViewItemBase& ItemPool::PopItem(Engine::SceneObject& parent) {
    const auto idle = std::ranges::find(items, false, &PoolItemInfo::isUsing);
    PoolItemInfo& entry = idle != items.end() ? *idle : CreatePoolItem();
    entry.isUsing = true;
    AttachItem(entry.item->Object(), parent);
    entry.item->Show();
    return *entry.item;
}

void ItemPool::PushItem(ScrollViewItemBase& item) {
    const auto entry = std::ranges::find_if(items, [&](const PoolItemInfo& info) { return info.item == &item; });
    // A row that this pool did not make is logged and left untouched.
    if (entry == items.end()) {
        LogWrapper::LogError("PushItem -> -1 == _index");
        return;
    }
    item.Hide();
    AttachItem(item.Object(), *poolItemParent);
    entry->isUsing = false;
}
