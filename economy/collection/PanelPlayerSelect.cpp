/*
 * Opens a grid of selectable cats with a count of those owned. Init prepares the list and the
 * close button; each Open then loads the grid and rewrites the count. The choice itself is kept
 * and saved by the grid, not here.
 */
#include "economy/collection/PanelPlayerSelect.h"

#include "economy/collection/PlayerScrollView.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiButton.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/manager/GameManager.h"

static const Engine::Registration<PanelPlayerSelect> registration;

void PanelPlayerSelect::DeclareFields(Engine::Fields& fields) {
    fields.Add("playerScrollView", playerScrollView);
    fields.Add("btnClose", btnClose);
    fields.Add("lblNum", lblNum);
}

void PanelPlayerSelect::Init(PopupType type) {
    PopupBase::Init(type);
    playerScrollView->Init();
    CloseOnClick(*btnClose);
}

void PanelPlayerSelect::Open(Action onFinishOpening, Action onClose) {
    PopupBase::Open(std::move(onFinishOpening), std::move(onClose));
    playerScrollView->SetDatas();
    // The list's first entry is "any cat", which is not one to collect.
    const auto catCount = std::ssize(GameManager::instance->GetPlayerIdListForSelectOrder()) - 1;
    // With 13 entries in the list and 4 cats owned, the label reads "4 / 12".
    lblNum->SetText(fmt::format("{0} / {1}", UserStorage::GetMyPlayerCount(), catCount));
}
