/*
 * Shows a cat's level-up and books it in the profile in the same call. Init prepares the cat view
 * and looks up the animation, so it must run before the popup is activated or set. Set then
 * records the new level and takes its cost, and the label is read back from the profile.
 */
#include "economy/awards/PanelLevelup.h"

#include "economy/cats/CatOutfit.h"
#include "economy/cats/CatProfileView.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiButton.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/manager/GameManager.h"

static const Engine::Registration<PanelLevelup> registration;

void PanelLevelup::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnClose", btnClose);
    fields.Add("lblLevel", lblLevel);
    fields.Add("catProfileView", catProfileView);
    fields.Add("catProfilePivot", catProfilePivot);
    fields.Add("sound", sound);
}

void PanelLevelup::Init(PopupType type) {
    PopupBase::Init(type);
    CloseOnClick(*btnClose);
    catProfileView->Init(*catProfilePivot);
    anim = Object().Get<Engine::Animation>();
}

void PanelLevelup::OnActivated() {
    PopupBase::OnActivated();
    anim->Play("AniPanelLevelupAct_0");
}

void PanelLevelup::OnFinishOpening() {
    PopupBase::OnFinishOpening();
    anim->Play("AniPanelLevelupAct");
}

void PanelLevelup::Set(int catID, int conditionValue) {
    ShowDressedCat(*catProfileView, catID);
    catProfileView->SetWrapMode(CatClip::SETTLE, Engine::WrapMode::once);
    // SETTLE runs once, and its end hands over to DOZING, which loops from then on.
    catProfileView->PlayAni(CatClip::SETTLE, [this] { catProfileView->LoopAni(CatClip::DOZING); });
    GameManager::instance->PlaySound(sound);

    // Before the label is set, which would otherwise show the old level. Each call of Set raises
    // the level again, so it belongs to one level-up only.
    UserStorage::LevelUpCat(catID);
    UserStorage::MinusCatFriendShip(catID, conditionValue);
    lblLevel->SetText(GameManager::instance->GetString_CatLevel(catID));
}
