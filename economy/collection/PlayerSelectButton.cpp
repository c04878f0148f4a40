/*
 * Shows one selectable id and passes clicks to the list above it. The selection lives in that
 * list: a click only reports the id, and Set reads the choice back to draw the mark.
 */
#include "economy/collection/PlayerSelectButton.h"

#include "economy/cats/CatImageView.h"
#include "economy/collection/PlayerScrollView.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UiButton.h"
#include "shell/manager/GameManager.h"

static const Engine::Registration<PlayerSelectButton> registration;

void PlayerSelectButton::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnSelect", btnSelect);
    fields.Add("picture", picture);
    fields.Add("anyCatPicture", anyCatPicture);
    fields.Add("lockedPicture", lockedPicture);
    fields.Add("selectionMark", selectionMark);
}

void PlayerSelectButton::OnCreated() {
    // The id is read at the time of the click, so a cell that has been given another cat reports
    // the new one.
    btnSelect->onClick = [this] { List().OnSelectPlayer(playerID); };
    EventBus::Subscribe(this, &PlayerSelectButton::OnGameEvent);
}

void PlayerSelectButton::Set(int playerID) {
    this->playerID = playerID;
    const bool owned = GameManager::instance->HasPlayer(playerID);
    const bool isCat = playerID > 0;
    // A cat that is not owned shows its picture and the lock together, but no button to select it.
    btnSelect->Show(owned);
    lockedPicture->SetActive(!owned);
    anyCatPicture->SetActive(!isCat);
    picture->Show(isCat);
    if (isCat)
        picture->Set(playerID);
    selectionMark->SetActive(playerID == List().SelectedPlayerID());
}

void PlayerSelectButton::OnGameEvent(GameEventType type, const EventParam& param) {
    // The subscription dates from creation, not activation, so IsLive is checked before the cell
    // is redrawn.
    if (type == GameEventType::GetPlayerByCoin && IsLive() && param.As<int>() == playerID)
        Set(playerID);
}

PlayerScrollView& PlayerSelectButton::List() const {
    // The button must sit somewhere below a PlayerScrollView.
    return *Engine::Handle(Object().FindAbove<PlayerScrollView>());
}
