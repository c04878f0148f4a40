/*
 * Holds a provisional choice of cat while the grid is shown and stores it once the grid is hidden.
 * SetDatas loads the choice from the profile, a click in a cell replaces it through
 * OnSelectPlayer, and OnDeactivated writes it back.
 */
#include "economy/collection/PlayerScrollView.h"

#include "economy/collection/PlayerSelectButton.h"
#include "engine/scene/Fields.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/manager/GameManager.h"

static const Engine::Registration<PlayerScrollView> listRegistration;
static const Engine::Registration<PlayerScrollViewItem> rowRegistration;

void PlayerScrollView::SetDatas() {
    // Set before the cells are filled, because each compares its id with this one to draw the
    // selection mark.
    selectedPlayerID = UserStorage::CurPlayer.Get();
    const std::vector<int>& ids = GameManager::instance->GetPlayerIdListForSelectOrder();
    SetDataListShowingFirst(GridRow::Cut(ids, PLAYER_COUNT_PER_VIEW), false);
}

void PlayerScrollView::OnSelectPlayer(int playerID) {
    selectedPlayerID = playerID;
    UpdateAllItem();
}

void PlayerScrollView::OnDeactivated() {
    ScrollViewBase::OnDeactivated();
    // The exchange empties the choice, so a second deactivation without a new choice writes
    // nothing.
    if (const std::optional<int> chosen = std::exchange(selectedPlayerID, std::nullopt))
        UserStorage::CurPlayer = *chosen;
}

void PlayerScrollViewItem::DeclareFields(Engine::Fields& fields) {
    ScrollViewItemBase::DeclareFields(fields);
    fields.Add("playerButtons", playerButtons);
}

void PlayerScrollViewItem::SetData(Record record) {
    ScrollViewItemBase::SetData(std::move(record));
    RealData<GridRow>().Fill(playerButtons);
}
