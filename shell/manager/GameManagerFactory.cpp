// The factory of cats and of what they wear.
#include "shell/manager/GameManager.h"

#include "economy/stickers/ProfileSticker.h"
#include "engine/draw/Sprite.h"
#include "engine/input/BoxCollider.h"
#include "play/board/BlockMovement.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/tables/PlayerInfos.h"
#include "puzzle/tables/TableCatItem.h"

using Engine::SceneObject;
using Engine::Search;
using Engine::Vec3;

namespace {

// Builds cats, cushions and other items from templates and hangs them under a given object. Each
// creation goes through InstantiateAtOrigin, and the ForUI variants do the same work and then put
// the whole subtree on the UI layer. The item table gives an item's resource and the place where
// it hangs. A cat always comes with the current cushion, and a new cushion replaces the one before
// it.
constexpr std::string_view CUSHION_FOLDER = "Box/";
constexpr std::string_view ITEM_FOLDER = "Items/";

// Position, angles and scale are all reset, so whatever the template itself holds for them is
// dropped and the object sits squarely on its parent.
SceneObject& InstantiateAtOrigin(const Engine::Template& source, SceneObject* parent) {
    SceneObject& object = source.Instantiate(parent);
    object.SetLocalPosition(Vec3(0));
    object.SetLocalAngles(Vec3(0));
    object.SetLocalScale(Vec3(1));
    return object;
}

SceneObject& OnUiLayer(SceneObject& root) {
    for (SceneObject* object : root.Subtree(Search::All))
        object->SetLayer(Engine::Layer::UI);
    return root;
}

} // namespace

// Throws for an unknown cat, which in CreatePlayer happens before anything has been instantiated.
Engine::Template GameManager::GetPlayerTemplate(int id) const {
    const std::optional<Engine::Template> cat = PlayerInfos::GetPlayerTemplate(id);
    if (!cat)
        throw Engine::Error("there is no template for the cat {}", id);
    return *cat;
}

SceneObject& GameManager::CreatePlayer(int id, SceneObject& pivot) {
    SceneObject& cat = InstantiateAtOrigin(GetPlayerTemplate(id), &pivot);
    // Put on before the sprite loop below, so that the cushion's sprites are raised together with
    // the cat's.
    CreateCushion(UserStorage::CurCushion, cat);
    cat.Get<Engine::BoxCollider>().SetEnabled(false);
    cat.Get<BlockMovement>().SetEnabled(false);
    // Raising each depth by one keeps their order among themselves: depths 3 and 5 become 4 and 6.
    for (Engine::Sprite* sprite : cat.FindAllBelow<Engine::Sprite>(Search::All))
        ++sprite->depth;
    return cat;
}

SceneObject& GameManager::CreatePlayerForUI(int id, SceneObject& pivot) {
    return OnUiLayer(CreatePlayer(id, pivot));
}

SceneObject& GameManager::CreateCushion(int id, SceneObject& pivotRoot) {
    // The old cushion is found by its tag, so it has to go first; afterwards the search could hit
    // the new one.
    RemoveCatItem(pivotRoot, Constants::ITEM_TYPE_BOX);
    return CreateCatItem(id, CUSHION_FOLDER, pivotRoot);
}

SceneObject& GameManager::CreateCushionForUI(int id, SceneObject& pivotRoot) {
    return OnUiLayer(CreateCushion(id, pivotRoot));
}

SceneObject& GameManager::CreateCatItem(int id, std::string_view rootPath, SceneObject& pivotRoot) {
    const TableCatItem::Data& item = TableCatItem::instance().GetData(id);
    // An item without a Position hangs on the root itself; otherwise Position is the name of the
    // object that carries it.
    SceneObject* parent = item.Position.empty() ? &pivotRoot : pivotRoot.FindByName(item.Position);
    return InstantiateAtOrigin(Engine::Template(fmt::format("{0}{1}", rootPath, item.Resource)), parent);
}

SceneObject& GameManager::CreateCatItemForUI(int id, std::string_view rootPath, SceneObject& pivotRoot) {
    return OnUiLayer(CreateCatItem(id, rootPath, pivotRoot));
}

SceneObject& GameManager::CreateItem(int id, SceneObject& pivotRoot) {
    return CreateCatItem(id, ITEM_FOLDER, pivotRoot);
}

SceneObject& GameManager::CreateItemForUI(int id, SceneObject& pivotRoot) {
    SceneObject& item = CreateCatItemForUI(id, ITEM_FOLDER, pivotRoot);
    item.Get<ProfileItemSticker>().Init(id);
    return item;
}

ProfileSticker& GameManager::CreateStickerForUI(int id, int depth, SceneObject& pivotRoot, Vec3 localPos) {
    auto& sticker = CreateCatItemForUI(id, ITEM_FOLDER, pivotRoot).Get<ProfileSticker>();
    sticker.Init(id, depth);
    // Has to follow the creation, which leaves every item at its parent's origin.
    sticker.Object().SetLocalPosition(localPos);
    return sticker;
}

void GameManager::RemoveCatItem(SceneObject& root, std::string_view itemType) {
    if (SceneObject* item = root.FindByTag(itemType, Search::All))
        item->Destroy();
}
