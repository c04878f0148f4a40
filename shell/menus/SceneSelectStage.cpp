/*
 * Draws the screen of one pack. Enter shows the dress that fits the pack and hides the other,
 * fills the header, drops the pack's new mark and starts to fill the stage list; the callback
 * given to the list then sets the scroll bar and scrolls to the next stage. The dress is worked
 * out from GlobalData::CurLevelID at each use, so a change of that id while the screen is up would
 * mix the two.
 */
#include "shell/menus/SceneSelectStage.h"

#include "economy/packs/LevelPacks.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollBar.h"
#include "puzzle/stages/TableStage.h"
#include "shell/framework/GlobalData.h"
#include "shell/manager/GameManager.h"
#include "shell/menus/LevelCatImageList.h"
#include "shell/menus/StageScrollView.h"

static const Engine::Registration<SceneSelectStage> registration;

void SceneSelectStage::DeclareFields(Engine::Fields& fields) {
    MenuSceneBase::DeclareFields(fields);
    fields.Add("lblLevelName", lblLevelName);
    fields.Add("texLevel", texLevel);
    fields.Add("lblClearStage", lblClearStage);
    fields.Add("lblStar", lblStar);
    fields.Add("scrollView", scrollView);
    home.DeclareFields(fields, "Home");
    travel.DeclareFields(fields, "Travel");
}

void SceneSelectStage::Dress::DeclareFields(Engine::Fields& fields, const std::string& suffix) {
    fields.Add("bg" + suffix, bg);
    fields.Add("title" + suffix, title);
    fields.Add("plane" + suffix, plane);
    fields.Add("levelCats_" + suffix, levelCats);
    fields.Add("scrollBar" + suffix, scrollBar);
}

// The scroll bar is left out here, as SetScrollBar shows or hides it when the list calls back.
void SceneSelectStage::Dress::Show(bool shown) const {
    for (const auto& part : {bg, title, plane})
        part->SetActive(shown);
    levelCats->Show(shown);
}

bool SceneSelectStage::IsTravelMode() {
    return LevelPacks::IsTravel(GlobalData::CurLevelID);
}

void SceneSelectStage::Init() {
    MenuSceneBase::Init();
    scrollView->Init();
}

void SceneSelectStage::Enter() {
    MenuSceneBase::Enter();
    home.Show(!IsTravelMode());
    travel.Show(IsTravelMode());
    SetHeader(GlobalData::CurLevelID);
    // Opening the pack ends its time as new, so its card in the level list loses the mark when it
    // is next drawn.
    LevelPacks::SetNew(GlobalData::CurLevelID, false);
    SetScrollView();
    AnnounceEntered();
}

void SceneSelectStage::Exit() {
    MenuSceneBase::Exit();
    scrollView->Clear();
}

void SceneSelectStage::SetHeader(int levelID) {
    LevelPacks::ShowTitle(*lblLevelName, levelID);
    LevelPacks::ShowPicture(*texLevel, levelID);
    CurrentDress().levelCats->Set(levelID);
    lblClearStage->SetText(LevelPacks::GetProgress(levelID).Text());
    lblStar->SetText(fmt::format("{} / {}", TableStage::instance().GetTotalMyStarNum(levelID),
                                 GameManager::instance->GetTotalStarNum(levelID)));
}

void SceneSelectStage::SetScrollView() {
    // The bar and the scroll position depend on the filled list, so they wait for its callback
    // instead of following this call.
    scrollView->SetDatas(true, [this] {
        SetScrollBar();
        ShowNextStage();
    });
}

void SceneSelectStage::SetScrollBar() {
    scrollView->SetScrollBar(*CurrentDress().scrollBar);
    // Both bars are set each time, or the one used by an earlier pack of the other kind would stay
    // on screen.
    home.scrollBar->Show(!IsTravelMode());
    travel.scrollBar->Show(IsTravelMode());
}

void SceneSelectStage::ShowNextStage() {
    scrollView->SortToShowPerfectly(scrollView->GetDataIdCenterOn());
}

Engine::Routine SceneSelectStage::SortScrollView() {
    // The routine goes on to use this screen two frames later, so the screen must still exist by
    // then.
    co_await Engine::NextFrame;
    co_await Engine::NextFrame;
    ShowNextStage();
}
