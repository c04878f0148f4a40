// GameControllerBase: taking moves back.

#include "engine/animation/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiButton.h"
#include "foundation/math/NumericExtension.h"
#include "platform/trace/Vendor.h"
#include "play/board/BlockMovement.h"
#include "play/hint/HintButton.h"
#include "play/stage/GameControllerBase.h"
#include "play/tutorials/TutorialUndoStep.h"
#include "puzzle/profile/UserStorage.h"

// World units a second.
static constexpr float UNDO_SPEED = 20;

void GameControllerBase::InitUndo() {
    btnUnDo->onClick = [this] { OnClick_UnDo(); };
    tutorialUndoStep->Init();
    // Both callbacks of the tutorial step lead back to Undo, which goes through the payment again.
    tutorialUndoStep->SetActionCallback([this] { CoinToUndo(); }, [this] { CoinToUndo(); });
}

void GameControllerBase::OnClick_UnDo() {
    Vendor::TraceStageEvent(IsDailyLevel() ? TraceEvent::click_back_dp_str : TraceEvent::click_back_str);
    EventBus::Dispatch(GameEventType::ClickIngameButton, "UnDo");
    Undo();
}

void GameControllerBase::Undo() {
    if (isUndoing || blockpositionList.empty())
        return;
    // Once the move is paid for, this stays set until the tween ends and calls UndoDone, so a
    // second press during the slide does nothing.
    isUndoing = true;
    // Paying comes before the history is touched, so a refused undo leaves the move in the list.
    if (!PayForUndo()) {
        isUndoing = false;
        return;
    }

    // A copy, because pop_back destroys the element and its values are still needed below.
    const blockdata last = blockpositionList.back();
    blockpositionList.pop_back();

    Engine::SceneObject& object = *gameObjs.at(last.index);
    const Engine::Vec3 target = GetBlockPosition(last.block);
    // The time follows the distance to keep the speed constant: 2 units take 2 / 20 = 0.1 seconds.
    Engine::Tween::MoveTo(object, target,
                          {.seconds = glm::distance(object.Position(), target) / UNDO_SPEED,
                           .name = "UndoTween",
                           .onComplete = [this] { UndoDone(); }});
    // The board and thisBlock go back at once, while the object is still sliding.
    object.Get<BlockMovement>().thisBlock = GameBoard.AddNewValue(last.index, last.block.Offset());

    // Hint mode restores the count stored with the move; otherwise one is taken off, so 7 becomes
    // 6.
    if (HintMode) {
        SetTotalMove(last.SolutionBoardNo);
        btnHint->SetPause();
    } else if (totalMove > 0) {
        SetTotalMove(totalMove - 1);
    }
}

bool GameControllerBase::PayForUndo() {
    if (freeUndoStep > 0) {
        SetFreeUndoStep(freeUndoStep - 1);
        return true;
    }

    ShowUndoPrice(true);
    // The first undo without free steps only shows the tutorial and charges nothing. The flag is
    // then set, so the next call goes on to the coins.
    if (!UserStorage::CoinUndoStepTip) {
        tutorialUndoStep->Show();
        UserStorage::CoinUndoStepTip = true;
        return false;
    }
    // With 2 coins the undo is refused and nothing is taken; with 3 it goes ahead and leaves 0.
    if (UserStorage::Coin < UNDO_PRICE)
        return false;
    UserStorage::Coin -= UNDO_PRICE;
    if (lblCoinLabel)
        Tarnex::NumericExtension::ShowNumber(*lblCoinLabel, UserStorage::Coin);
    return true;
}

void GameControllerBase::SetFreeUndoStep(int count) {
    freeUndoStep = std::max(count, 0);
    lblFreeLabel->SetText(fmt::format("{}/{}", freeUndoStep, FREE_UNDO_STEPS));
}

void GameControllerBase::ShowUndoPrice(bool paid) {
    freeStepObj->SetActive(!paid);
    CoinStepObj->SetActive(paid);
}
