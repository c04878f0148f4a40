/*
 * Decides after a clear whether the bank opens, and passes control on either way. Only a perfect
 * clear outside the learning stages reaches CountAndDecide, so other clears leave the count and
 * the window untouched.
 */
#include "economy/bank/BankOpener.h"

#include "economy/bank/Bank.h"
#include "engine/scene/Fields.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/framework/GlobalData.h"
#include "shell/manager/GameManager.h"

namespace {

const Engine::Registration<BankOpener> registration;

constexpr int LAST_LEARNING_STAGE = 4;

} // namespace

void BankOpener::Open(Tarnex::GameClearResult gameResult, Action onClose) {
    if (gameResult == Tarnex::GameClearResult::perfect && !IsNoOpenStage() && CountAndDecide())
        GameManager::instance->OpenPopupOrGoOn(PopupType::bank, onClose);
    else
        Engine::Call(std::move(onClose));
}

bool BankOpener::IsNoOpenStage() {
    // Puzzles 1 to 4 of the first level; puzzle 5 can already open the bank.
    return GlobalData::CurLevelID == Constants::LEVEL_ID_BEGIN && GlobalData::CurPuzzleID >= 1 &&
           GlobalData::CurPuzzleID <= LAST_LEARNING_STAGE;
}

bool BankOpener::CountAndDecide() {
    ++callCount;
    // Must come before the test for a full bank, or a count from a window that has ended could
    // open it.
    if (!Bank::RemainingSeconds())
        Bank::StartAfresh();
    if (!UserStorage::BankNoFirst) {
        UserStorage::BankNoFirst = true;
        UserStorage::ResetBankCloseDate();
    } else if (!Bank::IsFull() && callCount < OPEN_CALL_COUNT) {
        // After an opening the count is 0, so the next two calls end here with 1 and 2, and the
        // third opens the bank. A full bank does not wait for that.
        return false;
    }
    callCount = 0;
    return true;
}
