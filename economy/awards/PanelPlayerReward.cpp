/*
 * Puts a new cat on show and books it in the profile. Set does both, so the cat is already owned
 * while the popup is still open, and closing it only ends the show.
 */
#include "economy/awards/PanelPlayerReward.h"

#include "economy/cats/CatProfileView.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiButton.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/manager/GameManager.h"

static const Engine::Registration<PanelPlayerReward> registration;

void PanelPlayerReward::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnOK", btnOK);
    fields.Add("lblCondition", lblCondition);
    fields.Add("catPivot", catPivot);
    fields.Add("sound", sound);
}

void PanelPlayerReward::Init(PopupType type) {
    PopupBase::Init(type);
    CloseOnClick(*btnOK);
}

void PanelPlayerReward::Set(int playerID, int obtainValue) {
    this->playerID = playerID;
    ShowCat();
    GameManager::instance->PlaySound(sound);
    UserStorage::AddMyCat(playerID);
    // A cost of 0, as for a cat earned by another one's level, leaves the friendship as it is.
    UserStorage::MinusCatFriendShip(playerID, obtainValue);
}

void PanelPlayerReward::ShowCat() {
    // Set may be called again for another cat. The pivot holds one at a time, so the earlier one
    // goes first.
    if (!catPivot->Children().empty())
        catPivot->Children().front()->Destroy();
    GameManager::instance->CreatePlayerForUI(playerID, *catPivot).GetBelow<Engine::Animation>().Play(CatClip::AWAKE);
}
