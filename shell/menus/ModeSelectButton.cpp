/*
 * Runs a button that stands for one pack. Init must come first, since it stores the pack id on
 * which the lock test, the selection and the tap all rely; Set then fills in the progress and the
 * marks. The subclasses decide what counts as locked and which popup a tap on a locked pack opens.
 */
#include "shell/menus/ModeSelectButton.h"

#include "economy/packs/LevelPacks.h"
#include "economy/packs/PanelLockLevelInfo.h"
#include "economy/packs/PanelThemePurchase.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiButton.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/manager/GameManager.h"

static const Engine::Registration<LevelSelectButton> levelRegistration;
static const Engine::Registration<ThemeSelectButton> themeRegistration;

void ModeSelectButtonBase::DeclareFields(Engine::Fields& fields) {
    fields.Add("btn", btn);
    fields.Add("lblStage", lblStage);
    fields.Add("lockObj", lockObj);
    fields.Add("selectedObj", selectedObj);
    fields.Add("newObj", newObj);
}

void ModeSelectButtonBase::Init(int stageType) {
    this->stageType = stageType;
    btn->onClick = [this] { OnClickBTN(); };
    EventBus::Subscribe(this, &ModeSelectButtonBase::OnGameEvent_NoParam);
    EventBus::Subscribe(this, &ModeSelectButtonBase::OnGameEvent);
}

void ModeSelectButtonBase::OnGameEvent_NoParam(GameEventType type) {
    if (type == GameEventType::ChangeOldModes)
        newObj->Hide();
}

void ModeSelectButtonBase::OnGameEvent(GameEventType type, const EventParam& param) {
    // Only the lock is redrawn after a purchase; the progress text keeps what Set gave it and is
    // merely shown again.
    if (type == GameEventType::PurchaseTheme && param.As<int>() == stageType)
        SetLock();
}

void ModeSelectButtonBase::Set(int cleared, int total) {
    // A Progress is built just for its text, so the count is worded as it is on the level cards.
    lblStage->SetText(LevelPacks::Progress{cleared, total}.Text());
    SetLock();
    selectedObj->SetActive(IsSelected());
    newObj->Hide();
}

void ModeSelectButtonBase::SetLock() {
    lockObj->SetActive(IsLocked());
    lblStage->Show(!IsLocked());
}

bool ModeSelectButtonBase::IsSelected() const {
    return UserStorage::CurLevelID == stageType;
}

void ModeSelectButtonBase::OnClickBTN() {
    // The pack is recorded before the lock test, so a tap on a locked pack counts too.
    UserStorage::AddOldMode(stageType);
    if (IsLocked())
        OpenLockPopup();
    else
        LevelPacks::GoTo(stageType);
}

bool LevelSelectButton::IsLocked() const {
    // Packs open in the order of their ids: with OpenLevel at 3, pack 3 is open and pack 4 is
    // locked.
    return UserStorage::OpenLevel < stageType;
}

void LevelSelectButton::OpenLockPopup() const {
    if (auto* info = GameManager::instance->OpenPopup<PanelLockLevelInfo>(PopupType::lockLevelInfo))
        info->Set(stageType);
}

bool ThemeSelectButton::IsLocked() const {
    return !UserStorage::HasStage(stageType);
}

void ThemeSelectButton::OpenLockPopup() const {
    if (auto* purchase = GameManager::instance->OpenPopup<PanelThemePurchase>(PopupType::themePurchase))
        purchase->Set(stageType);
}
