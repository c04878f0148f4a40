/*
 * Unlocks a pack, shows it and passes the player's choice back to the opener. Announce fills the
 * popup, or, if it gets none, unlocks the pack and answers "later" at once. Both buttons and the
 * back key go through RecordChoice, and CloseWith then delivers the answer. Set has already
 * unlocked the pack by then, so the choice only settles whether to go there now.
 */
#include "economy/packs/PanelLevelUnlockConfirm.h"

#include "economy/packs/LevelPacks.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiButton.h"
#include "platform/trace/Vendor.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/manager/GameManager.h"

static const Engine::Registration<PanelLevelUnlockConfirm> registration;

void PanelLevelUnlockConfirm::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnClose", btnClose);
    fields.Add("lblLevelName", lblLevelName);
    fields.Add("texLevel", texLevel);
    fields.Add("btnYes", btnYes);
}

void PanelLevelUnlockConfirm::Announce(int levelID, Answer onClosedPanel, Action onClose) {
    auto* panel =
        GameManager::instance->OpenPopup<PanelLevelUnlockConfirm>(PopupType::levelUnlockConfirm, std::move(onClose));
    if (!panel) {
        // It is busy with another pack. This one is owed all the same.
        GameManager::instance->UnlockLevel(levelID);
        Engine::Call(onClosedPanel, false);
        return;
    }
    Vendor::TraceEvent(TraceEvent::unlock_new_level_str, {{"levelid", levelID}, {"stageid", Vendor::CurStageKey()}});
    panel->onClosedPanel = std::move(onClosedPanel);
    panel->Set(levelID);
}

void PanelLevelUnlockConfirm::Init(PopupType type) {
    PopupBase::Init(type);
    btnClose->onClick = [this] { OnClick_Close(); };
    btnYes->onClick = [this] { OnClick_Yes(); };
}

void PanelLevelUnlockConfirm::Set(int levelID) {
    this->levelID = levelID;
    // Left over from an earlier pack, a true here would make both buttons dead.
    hasChosen = false;
    LevelPacks::ShowTitle(*lblLevelName, levelID);
    LevelPacks::ShowPicture(*texLevel, levelID);
    GameManager::instance->UnlockLevel(levelID);
    UserStorage::MenuUnlockTip = true;
}

void PanelLevelUnlockConfirm::OnClick_Close() {
    if (RecordChoice(false))
        CloseWith(false);
}

// The choice is recorded before the interstitial starts, so a second tap during it does nothing;
// the popup closes from the callback.
void PanelLevelUnlockConfirm::OnClick_Yes() {
    if (RecordChoice(true))
        GameManager::instance->ForcePlayInterstitial([this] { CloseWith(true); }, AdLocation::unlock_level);
}

bool PanelLevelUnlockConfirm::RecordChoice(bool goNow) {
    // exchange returns the old value: the first call sees false and goes on, a second sees true
    // and stops before it can alter the new mark or send another event.
    if (std::exchange(hasChosen, true))
        return false;
    LevelPacks::SetNew(levelID, !goNow);
    Vendor::TraceEvent(TraceEvent::unlock_new_level, {{"levelid", levelID}, {"claimed", goNow ? 1 : 0}});
    return true;
}

void PanelLevelUnlockConfirm::CloseWith(bool goNow) {
    // Copied first, because the callback may announce another pack, which replaces onClosedPanel
    // while the answer is still running.
    const Answer answer = onClosedPanel;
    CloseSelf();
    Engine::Call(answer, goNow);
}
