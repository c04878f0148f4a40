/*
 * Fills in the level pack side of a stage: which puzzle is loaded, its theme, background and
 * labels, its tutorials and its coin counter. Enter copies the global puzzle id into curStageID,
 * and SetNewLevel clears the old stage, writes the id back and runs the base class's SetPuzzle,
 * which calls the overrides here in a fixed order. Puzzle lookups go through the global ids, while
 * records and labels use curStageID, so the two must agree before SetPuzzle starts. After that,
 * events keep the cat view and the coin label up to date.
 */
#include "play/stage/GameController.h"

#include "economy/cats/CatFriendShipView.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiButton.h"
#include "platform/content/TutoManager.h"
#include "platform/trace/Vendor.h"
#include "play/coins/NumberPlusActor.h"
#include "play/tutorials/TutorialCoin.h"
#include "play/tutorials/TutorialHint.h"
#include "puzzle/database/TablePuzzle.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/stages/TableStage.h"
#include "puzzle/tables/TableLevelPack.h"
#include "shell/framework/GlobalData.h"
#include "shell/manager/GameManager.h"
#include "shell/menus/LevelMark.h"

using Engine::SceneObject;
using Engine::Vec3;

static const Engine::Registration<GameController> registration;

static constexpr Vec3 BOARD_TOP{0, 2.28f, 0};
static constexpr float RUN_AWAY_CAT_SECONDS = 2;

static TableLevelPack::Data CurLevel() {
    return TableLevelPack::instance().GetData(GlobalData::CurLevelID);
}

void GameController::DeclareFields(Engine::Fields& fields) {
    GameControllerBase::DeclareFields(fields);
    fields.Add("lblBestMoves", lblBestMoves);
    fields.Add("lblLevel", lblLevel);
    fields.Add("lblStage", lblStage);
    fields.Add("lblCurCoin", lblCurCoin);
    fields.Add("btnStagePrev", btnStagePrev);
    fields.Add("btnStageNext", btnStageNext);
    fields.Add("btnPlayerChange", btnPlayerChange);
    fields.Add("btnPrev", btnPrev);
    fields.Add("stars", stars);
    fields.Add("tutorialHint", tutorialHint);
    fields.Add("tutorialCoin", tutorialCoin);
    fields.Add("levelMark", levelMark);
    fields.Add("catFriendShipView", catFriendShipView);
    fields.Add("bgParent", bgParent);
    fields.Add("runAwayCatAct", runAwayCatAct);
    fields.Add("uiAttachedOnBoardTop", uiAttachedOnBoardTop);
    fields.Add("uiAttachedOnBoardTopOffsetY", uiAttachedOnBoardTopOffsetY);
}

void GameController::Init() {
    GameControllerBase::Init();

    tutorialHint->Init();
    tutorialCoin->Init();
    TutoManager::SetHint(*tutorialHint);

    btnPlayerChange->onClick = [] {
        GameManager::instance->OpenPopup(PopupType::inventory);
        Vendor::TraceStageEvent(TraceEvent::click_cat_button_str);
    };
    btnStagePrev->onClick = [this] { OnClick_StagePrev(); };
    btnStageNext->onClick = [this] { OnClick_StageNext(); };
    btnPrev->onClick = [this] { OnClick_Prev(); };
}

void GameController::Enter() {
    GameControllerBase::Enter();
    SetTheme();
    // From here on curStageID leads and the global id follows it in SetNewLevel.
    curStageID = GlobalData::CurPuzzleID;
    SetNewLevel();
}

void GameController::Exit() {
    GameControllerBase::Exit();
    HideBG();
}

void GameController::SetNewLevel() {
    ClearStage();
    // GetPuzzle and GetStageMinMove look the puzzle up by this global id, so it has to be written
    // before SetPuzzle calls them.
    GlobalData::CurPuzzleID = curStageID;
    SetPuzzle();
}

int GameController::CurPack() {
    return TableLevelPack::instance().GetLevelPack(GlobalData::CurLevelID);
}

Board GameController::GetPuzzle() {
    return TablePuzzle::instance().GetPuzzle(CurPack(), GlobalData::CurPuzzleID);
}

int GameController::GetStageMinMove() const {
    return TablePuzzle::instance().GetMinMove(CurPack(), GlobalData::CurPuzzleID);
}

std::string GameController::GetBgmName() const {
    return CurLevel().Bgm;
}

bool GameController::IsFirstStageInFirstLevel() const {
    return GlobalData::CurLevelID == Constants::LEVEL_ID_BEGIN && GlobalData::CurPuzzleID == 1;
}

bool GameController::IsSecondStageInFirstLevel() {
    return GlobalData::CurLevelID == Constants::LEVEL_ID_BEGIN && GlobalData::CurPuzzleID == 2;
}

void GameController::SetBlockTheme() {
    GlobalData::SetBlockTheme(CurLevel().GetBlocksByRandom());
}

void GameController::SetFixedBlockTheme() {
    // An empty style means that the level fixes none, and no event is sent.
    if (const std::string style = GameManager::instance->GetObstacleFixedType(GlobalData::CurLevelID); !style.empty())
        EventBus::Dispatch(GameEventType::ChangeFixedBlockTheme, style);
}

void GameController::SetStageInfo() {
    TableStage& stages = TableStage::instance();
    // Taken while the stage is being laid out, so that a clear later in this run does not change
    // the answer.
    noClearedStage = !stages.IsCleared(GlobalData::CurLevelID, curStageID);
    GlobalData::ResetGainedCoinInGame();
    UserStorage::SetCatAppearance(UserStorage::CurPlayer);
    if (stages.IsFirstPlay(GlobalData::CurLevelID, curStageID))
        stages.SetPlayed(GlobalData::CurLevelID, curStageID);
}

void GameController::SetHintStageEnterAct() {
    // Relies on noClearedStage, which SetStageInfo has set earlier in the same SetPuzzle. A stage
    // that was already cleared offers no reward again.
    canReceiveReward = noClearedStage && TablePuzzle::instance().GetRewardNum(CurPack(), curStageID) != 0;
}

void GameController::SetTutorial() {
    if (IsFirstStageInFirstLevel())
        GameManager::instance->OpenPopup(PopupType::tutorialStageEnter);
    else if (IsSecondStageInFirstLevel() && !UserStorage::HintTutorial)
        tutorialHint->Show();
}

void GameController::SetUI() {
    GameControllerBase::SetUI();
    // Must come before PlaceOnBoardTop, which needs the boardTop object that is created along with
    // the background.
    SetBG();
    lblLevel->SetKey(CurLevel().Title_L10);
    lblStage->SetText(std::to_string(curStageID));
    levelMark->Set();
    catFriendShipView->Set(UserStorage::CurPlayer);
    // The label and curCoin start out equal, so closing a popup counts nothing until the coins
    // change.
    curCoin = UserStorage::Coin;
    lblCurCoin->Init(curCoin);
    PlaceOnBoardTop();
    ActRunAwayCat();
    SetNextStageButton();
    SetPrevStageButton();
    if (IsFirstStageInFirstLevel())
        UseHint();
}

void GameController::SetBestMovesUI() {
    const int best = TableStage::instance().GetBestMoves(GlobalData::CurLevelID, curStageID);
    // With a best of 12 and a minimum of 8 this reads "12/8"; without a record it reads "-/8".
    lblBestMoves->SetText(fmt::format("{}/{}", best > 0 ? std::to_string(best) : "-", GetStageMinMove()));
}

void GameController::SetStars() {
    const int starNum = TableStage::instance().GetStarNum(GlobalData::CurLevelID, curStageID);
    // Two stars light indexes 0 and 1 and switch the rest off.
    for (int index = 0; index < std::ssize(stars); ++index)
        stars[index]->SetActive(index < starNum);
}

void GameController::SetBG() {
    // The background is rebuilt just when its id changes. The initial curBgID of -1 makes the
    // first stage build one, provided that the table's ids are not negative.
    if (const int id = CurLevel().BgID; id != curBgID) {
        if (background)
            background->Destroy();
        // The id is padded to three digits: 7 gives "ThemeBg/ThemeBg_007".
        background = Engine::Template(fmt::format("ThemeBg/ThemeBg_{:03}", id)).Instantiate(bgParent.Get());
        boardTop = SceneObject::Create("GameBoardTop", background.Get());
        boardTop->SetLocalPosition(BOARD_TOP);
        boardTop->SetTag("BoardTop");
        curBgID = id;
    }
    // Needed for an unchanged background too, because Exit hides it without destroying it.
    background->Show();
}

void GameController::HideBG() {
    if (background)
        background->Hide();
}

void GameController::PlaceOnBoardTop() {
    uiAttachedOnBoardTop->SetPosition(Engine::WorldToUi(boardTop->Position()));
    // Read back after the world position has been set, so that the offset is added in the parent's
    // own units. The depth is reset to zero at the same time.
    const Vec3 local = uiAttachedOnBoardTop->LocalPosition();
    uiAttachedOnBoardTop->SetLocalPosition({local.x, local.y + uiAttachedOnBoardTopOffsetY, 0});
}

// A cat that had walked away says hello, on the side where its bubble has room.
void GameController::ActRunAwayCat() {
    // A timer still running from the previous stage would otherwise hide the new bubble too early.
    runAwayCatTimer.Stop();
    StopRunAwayCat();
    if (!GlobalData::IsRunAwayPlayer)
        return;
    // The front entry is the player's cat, which SetPuzzle has placed before it calls SetUI.
    runAwayCatAct->SetPosition(Engine::WorldToUi(gameObjs.front()->Position()));
    runAwayCatAct->Show();
    // On a board six columns wide, columns 0 to 2 use the left bubble and 3 to 5 the right one.
    const bool onLeftHalf = GetPlayerCol() < Board::Width / 2;
    runAwayCatAct->FindChild("Left")->SetActive(onLeftHalf);
    runAwayCatAct->FindChild("Right")->SetActive(!onLeftHalf);
    runAwayCatTimer = CallAfter(RUN_AWAY_CAT_SECONDS, [this] { StopRunAwayCat(); });
}

// Coins that were won or spent in a popup are counted on the stage once that popup has closed.
void GameController::OnGameEvent(GameEventType type, const EventParam& param) {
    GameControllerBase::OnGameEvent(type, param);
    if (type != GameEventType::ClosePanel)
        return;
    const PopupType popup = param.As<PopupType>();
    // Measured against the label's target, not the digits it may be showing in the middle of a
    // count. With 120 coins and a target of 100, 20 are added; after spending, the difference is
    // negative and the label counts down.
    const double uncounted = curCoin - lblCurCoin->GetTargetNumber();
    if ((popup == PopupType::hintStageReward || popup == PopupType::inventory) && uncounted != 0)
        lblCurCoin->Plus(uncounted);
}

void GameController::OnGameEvent_NoParam(GameEventType type) {
    // The base goes first, so on ChangePlayer the new cat is already on the board when the view is
    // updated.
    GameControllerBase::OnGameEvent_NoParam(type);
    if (type == GameEventType::ChangePlayer)
        catFriendShipView->Set(UserStorage::CurPlayer);
    if (type != GameEventType::ChangeCoinCount)
        return;
    // Normally just the goal moves here; the label catches up when one of the popups tested in
    // OnGameEvent closes.
    curCoin = UserStorage::Coin;
    // The price of an undo is shown at once, and must not be counted again later.
    if (IsUndoing())
        lblCurCoin->Init(curCoin);
}
