/*
 * Runs the popup that holds the cat grid. Init prepares the list and wires the buttons, each Open
 * refills the list and clears two stored marks, and Close empties the list again.
 */
#include "economy/collection/PanelInventory.h"

#include "economy/collection/CatInvenScrollView.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UiButton.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/manager/GameManager.h"

static const Engine::Registration<PanelInventory> registration;

void PanelInventory::DeclareFields(Engine::Fields& fields) {
    fields.Add("catScrollView", catScrollView);
    fields.Add("btnClose", btnClose);
    fields.Add("btnOption", btnOption);
}

void PanelInventory::Init(PopupType type) {
    PopupBase::Init(type);
    catScrollView->Init();
    btnClose->onClick = [this] { OnClick_Close(); };
    btnOption->onClick = OnClick_Option;
}

void PanelInventory::Open(Action onFinishOpening, Action onClose) {
    PopupBase::Open(std::move(onFinishOpening), std::move(onClose));
    // Rebuilt at every opening, since ownership, and with it the order of the cats, may have
    // changed.
    catScrollView->SetDatas();
    UserStorage::DeleteKey(UserStorage::NewCatExist.Key());
    UserStorage::DecoGuideVisible = false;
}

void PanelInventory::Close(bool tween) {
    PopupBase::Close(tween);
    catScrollView->Clear();
}

void PanelInventory::OnClick_Close() {
    // Close does not update the cat block itself, so the close button and the back key both come
    // through here.
    GameManager::instance->UpdateCatBlock();
    CloseSelf();
}

void PanelInventory::OnClick_Option() {
    GameManager::instance->OpenPopup(PopupType::option);
}
