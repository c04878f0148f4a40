#pragma once

#include "engine/scene/Template.h"
#include "shell/lists/ScrollViewItemBase.h"

// Every row ever made for one list. It grows when it runs out and never shrinks; idle rows wait, switched off, below an
// object named "ItemPool".
class ItemPool {
public:
    void Init(Engine::SceneObject& owner, Engine::Template rowTemplate, int size);

    // An idle row, now active at the origin of `parent`.
    ScrollViewItemBase& PopItem(Engine::SceneObject& parent);
    void PushItem(ScrollViewItemBase& item);

private:
    struct PoolItemInfo {
        bool isUsing = false;
        Engine::Handle<ScrollViewItemBase> item;
    };

    PoolItemInfo& CreatePoolItem();

    Engine::Template itemTemplate;
    Engine::Handle<Engine::SceneObject> poolItemParent;
    std::vector<PoolItemInfo> items;
};
