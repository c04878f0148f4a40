/*
 * Shows one stage of the current pack as a button. Set reads the stage's state from the tables and
 * keeps the id, the clear flag and the lock; a tap later relies on these without asking the tables
 * again, so Set has to run again when the state changes.
 */
#include "shell/menus/StageButton.h"

#include "engine/animation/Tweener.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiButton.h"
#include "puzzle/database/TablePuzzle.h"
#include "puzzle/stages/TableStage.h"
#include "puzzle/tables/TableLevelPack.h"
#include "shell/framework/GlobalData.h"
#include "shell/manager/GameManager.h"

static const Engine::Registration<StageButton> registration;

void StageButton::DeclareFields(Engine::Fields& fields) {
    fields.Add("lblStage", lblStage);
    fields.Add("btnSelect", btnSelect);
    fields.Add("lockObj", lockObj);
    fields.Add("unLockObj", unLockObj);
    fields.Add("stars", stars);
    fields.Add("rewardMark", rewardMark);
    fields.Add("tweenForRecentStage", tweenForRecentStage);
    fields.Add("markForRecentStage", markForRecentStage);
}

void StageButton::OnCreated() {
    btnSelect->onClick = [this] { OnClick_Button(); };
}

void StageButton::Set(int id) {
    const int levelID = GlobalData::CurLevelID;
    const TableStage& stages = TableStage::instance();
    this->id = id;
    isClear = stages.IsCleared(levelID, id);
    isLock = stages.IsLocked(levelID, id);

    lblStage->SetText(std::to_string(id));
    // Lights the stars from the first on: with 2 earned, the three tests see 2, 1 and 0, so the
    // first two light up and the third stays dark.
    for (int starsLeft = stages.GetStarNum(levelID, id); const auto& star : stars)
        star->SetActive(starsLeft-- > 0);
    lockObj->SetActive(isLock);
    unLockObj->SetActive(!isLock);
    // A locked stage neither sinks nor clicks.
    btnSelect->SetEnabled(!isLock);

    const int pack = TableLevelPack::instance().GetLevelPack(levelID);
    // The mark promises a reward still to be had, so it needs both an uncleared stage and a reward
    // other than zero.
    rewardMark->SetActive(!isClear && TablePuzzle::instance().GetRewardNum(pack, id) != 0);
    SetRecentStageMark();
}

void StageButton::SetRecentStageMark() {
    markForRecentStage->SetActive(IsRecentStage());
    if (IsRecentStage()) {
        tweenForRecentStage->PlayForward();
    } else {
        // Set can run again on a button that marked the recent stage before, so the scale goes
        // back to 1 and the tween is stopped; otherwise the button could keep a size from the
        // middle of the animation.
        tweenForRecentStage->Object().SetLocalScale(Engine::Vec3(1));
        tweenForRecentStage->SetEnabled(false);
    }
}

void StageButton::OnClick_Button() const {
    // The lock is tested here as well as on the button, so a locked stage does not start even if
    // this is reached.
    if (!isLock)
        GameManager::instance->ChangeToGame(id);
}
