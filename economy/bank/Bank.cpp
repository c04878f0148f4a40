/*
 * Keeps the count of perfect clears and the end of their window, both stored in the profile. The
 * functions hold no state of their own, so every caller sees the same record.
 */
#include "economy/bank/Bank.h"

#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/time/TimeUtil.h"

bool Bank::IsFull() {
    return UserStorage::PerfectNumInTime >= Constants::PERFECT_COUNT_FOR_REWARD;
}

std::optional<int> Bank::RemainingSeconds() {
    std::optional<Engine::DateTime> end = Engine::DateTime::Parse(UserStorage::BankCloseDate.Get());
    // A stored date that cannot be read counts as a window that begins now. Nothing is written
    // here; StartAfresh does that.
    if (!end)
        end = Engine::DateTime::Parse(UserStorage::GetBankCloseDateResetValue());
    return TimeUtil::SecondsUntil(end.value());
}

void Bank::StartAfresh() {
    UserStorage::ResetBankCloseDate();
    UserStorage::PerfectNumInTime = 0;
}

void Bank::ShowCount(float count, Engine::Label& label, Engine::ProgressBar& bar) {
    // The label drops the fraction while the bar keeps it: a count of 2.5 reads as 2 but fills the
    // bar for 2.5.
    label.SetText(fmt::format("({0} / {1})", static_cast<int>(count), Constants::PERFECT_COUNT_FOR_REWARD));
    bar.SetValue(count / Constants::PERFECT_COUNT_FOR_REWARD);
}
