/*
 * Patches screens at run time: it finds objects below a screen by field name or path, then hides,
 * copies or fills them. The patches that look objects up leave the screen as it was when one is
 * missing. For a cat's decoration, the caller's list is the record of what was created, so the
 * same list has to be passed each time.
 */
#include "platform/content/ContentManager.h"

#include "engine/draw/Sprite.h"
#include "engine/input/BoxCollider.h"
#include "engine/scene/Fields.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/manager/GameManager.h"

namespace PellanArt::ContentManager {
namespace {

using Engine::SceneObject;

constexpr int PATCH_DEPTH = 20;
constexpr Engine::Vec2 AD_ICON_SIZE{44, 30};
constexpr Engine::Vec3 AD_ICON_POSITION{83, 102, 0};
constexpr Engine::Vec3 HAND_POSITION{128, -104, 0};

// A copy of `icon` that is drawn over the rest of `parent`.
SceneObject& CopyIcon(SceneObject& icon, SceneObject& parent, std::string name, Engine::Vec3 position) {
    SceneObject& copy = icon.Clone(&parent);
    copy.SetName(std::move(name));
    // Measured from `parent`, not from where the original icon stood.
    copy.SetLocalPosition(position);
    copy.Get<Engine::Sprite>().depth = PATCH_DEPTH;
    return copy;
}

} // namespace

void BtnShopHandler(Engine::Component& screen) {
    Engine::Fields fields;
    screen.DeclareFields(fields);
    // Both the field and the component it refers to can be missing; either way `button` is null
    // and nothing is hidden.
    const Engine::Field* field = fields.Find("btnShop");
    if (Engine::Component* button = field ? field->Referent() : nullptr)
        button->Hide();
}

void ShopMenuSolution(SceneObject& shopObject) {
    if (WillHideShopEntry)
        shopObject.Hide();
}

SceneObject* FixHintButton(Engine::Component& button) {
    SceneObject* icon = button.Object().FindNearest("BtnHintRoot/BtnHint/SprIcon");
    if (!icon || !button.Object().FindNearest("BtnHintRoot/BtnHint"))
        return nullptr;
    // The badge becomes a sibling of the icon, which itself stays as it was. Each call makes a new
    // copy, so call this once for a button.
    SceneObject& adIcon = CopyIcon(*icon, *icon->Parent(), "adIcon", AD_ICON_POSITION);
    auto& sprite = adIcon.Get<Engine::Sprite>();
    sprite.SetPictureNamed("UI_icon_ad");
    sprite.SetSize(AD_ICON_SIZE);
    return &adIcon;
}

void AttendenceUIFix(Engine::Component& panel) {
    SceneObject* hand = panel.Object().FindNearest("_CENTER/BtnGet/BtnGetOn/SprIconGet");
    SceneObject* adButton = panel.Object().FindNearest("_CENTER/BtnReward/BtnAdOn");
    // Checked before any change, so the hand is never hidden without its copy having been made.
    if (!hand || !adButton)
        return;
    // Copied while the original is still shown; hiding it first could give a hidden copy.
    CopyIcon(*hand, *adButton, "HandHint", HAND_POSITION);
    hand->Hide();
}

void CreateCatDecoration(ObjectList& catItems, SceneObject& catParent, int catId) {
    // Takes off the old items first, so that dressing the same cat twice does not double them.
    ClearItems(catItems);
    for (const int itemId : UserStorage::GetCatItems(catId)) {
        SceneObject& item = GameManager::instance->CreateItem(itemId, catParent);
        // Or it would take the touches meant for the cat.
        item.GetBelow<Engine::BoxCollider>().SetEnabled(false);
        catItems.emplace_back(item);
    }
}

// Without a cat, `catItems` is left untouched, not cleared.
void UpdateCatDecoration(ObjectList& catItems, SceneObject* catParent, int catId) {
    if (catParent)
        CreateCatDecoration(catItems, *catParent, catId);
}

void ClearItems(ObjectList& items) {
    // Empties the caller's list before the first item is destroyed, so the list never holds items
    // already destroyed here, and a second call finds nothing to do.
    for (const auto& item : std::exchange(items, {})) {
        if (item)
            item->Destroy();
    }
}

} // namespace PellanArt::ContentManager
