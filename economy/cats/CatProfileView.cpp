/*
 * Builds a cat under a pivot, has GameManager hang a cushion, items and stickers on it, and drives
 * its clips. Init must supply the pivot before CreateCat, and the other methods work on the cat
 * that CreateCat made. Items and stickers share one map keyed by id, which serves both their
 * removal and the stacking of new stickers.
 */
#include "economy/cats/CatProfileView.h"

#include "economy/stickers/ProfileSticker.h"
#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Fields.h"
#include "play/animation/AnimationPlayer.h"
#include "shell/manager/GameManager.h"

#include <algorithm>

using Engine::SceneObject;
using Engine::Search;
using Engine::Sprite;

namespace {

const Engine::Registration<CatProfileView> registration;

constexpr int STICKER_DEPTH_STEP = 3;
constexpr Engine::Color BLACK{0, 0, 0, 1};

} // namespace

void CatProfileView::Init(SceneObject& catPivot) {
    this->catPivot = catPivot;
}

SceneObject& CatProfileView::CreateCat(int catID) {
    if (!catPivot->Children().empty())
        catPivot->Children().front()->Destroy();
    // These handles belong to the previous cat and must not count towards the depth of the new
    // one.
    items.clear();
    cat = GameManager::instance->CreatePlayerForUI(catID, *catPivot);
    // Measured before anything is added, so this is the depth of the bare cat. The cat needs at
    // least one sprite, as std::ranges::max has no answer for an empty range.
    catMaxDepth = std::ranges::max(cat->FindAllBelow<Sprite>(), {}, &Sprite::depth)->depth;
    return *cat;
}

SceneObject& CatProfileView::CreateCushion(int cushionID) {
    return GameManager::instance->CreateCushionForUI(cushionID, *cat);
}

ProfileItemSticker& CatProfileView::CreateItem(int itemID) {
    auto& item = GameManager::instance->CreateItemForUI(itemID, *cat).Get<ProfileItemSticker>();
    items[itemID] = item;
    return item;
}

ProfileSticker& CatProfileView::CreateSticker(int stickerID, Engine::Vec3 localPos) {
    ProfileSticker& sticker = GameManager::instance->CreateStickerForUI(stickerID, GetNextDepth(), *cat, localPos);
    items[stickerID] = sticker;
    return sticker;
}

void CatProfileView::RemoveItem(int itemID) {
    // An unknown id yields an empty node, so nothing is destroyed; a known one leaves the map
    // before its object goes.
    if (const auto entry = items.extract(itemID))
        entry.mapped()->Object().Destroy();
}

// With a cat that tops out at 10 and decorations at 13 and 16, the next sticker gets 16 + 3 = 19.
int CatProfileView::GetNextDepth() const {
    int highest = catMaxDepth;
    for (const auto& [id, item] : items)
        highest = std::max(highest, item->Depth());
    return highest + STICKER_DEPTH_STEP;
}

AnimationPlayer& CatProfileView::GetAnimationPlayer() const {
    // The player is added on first use, to the object below the cat that holds the Animation.
    return cat->GetBelow<Engine::Animation>(Search::All).Object().GetOrAdd<AnimationPlayer>();
}

void CatProfileView::PlayAni(std::string_view name, Action onEnd) {
    // Kept so that PauseAni and ResumeAni can name the clip; before the first PlayAni they do
    // nothing.
    aniName = name;
    GetAnimationPlayer().Play(name, std::move(onEnd));
}

void CatProfileView::LoopAni(std::string_view name) {
    SetWrapMode(name, Engine::WrapMode::loop);
    PlayAni(name);
}

void CatProfileView::LoopAnyIdleAni() {
    LoopAni(Engine::Random::Pick(std::array{CatClip::DOZING, CatClip::AWAKE}));
}

void CatProfileView::PauseAni() {
    if (!aniName.empty())
        GetAnimationPlayer().Pause(aniName);
}

void CatProfileView::ResumeAni() {
    if (!aniName.empty())
        GetAnimationPlayer().Resume(aniName);
}

void CatProfileView::SetWrapMode(std::string_view name, Engine::WrapMode wrapMode) {
    GetAnimationPlayer().SetWrapMode(name, wrapMode);
}

void CatProfileView::HideCat() {
    GetAnimationPlayer().Hide();
}

void CatProfileView::SetColorBlack() {
    for (Sprite* sprite : cat->FindAllBelow<Sprite>(Search::All))
        sprite->color = BLACK;
}
