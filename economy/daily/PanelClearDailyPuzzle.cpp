/*
 * Shows the state after a daily puzzle, which must already be rewarded: both the strip and the
 * lock on the next button read the profile as the reward left it. Set hands the result and the
 * Next callback to the base, keeps the Close callback, and then starts the cat and the timer for
 * the opening act.
 */
#include "economy/daily/PanelClearDailyPuzzle.h"

#include "economy/cats/CatOutfit.h"
#include "economy/cats/CatProfileView.h"
#include "economy/daily/DailyPuzzleProgress.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UiButton.h"
#include "puzzle/profile/UserStorage.h"

namespace {

const Engine::Registration<PanelClearDailyPuzzle> registration;

constexpr float OPENING_ACT_SECONDS = 0.5f;

} // namespace

void PanelClearDailyPuzzle::DeclareFields(Engine::Fields& fields) {
    PanelClearBase::DeclareFields(fields);
    fields.Add("btnClose", btnClose);
    fields.Add("progress", progress);
    fields.Add("catProfileView", catProfileView);
    fields.Add("profilePivot", profilePivot);
}

void PanelClearDailyPuzzle::Init(PopupType type) {
    PanelClearBase::Init(type);
    catProfileView->Init(*profilePivot);
    btnClose->onClick = [this] { OnClick_Close(); };
}

void PanelClearDailyPuzzle::Set(int totalMove, Tarnex::GameClearResult result, Action onOpeningActEnd,
                                ButtonAction onClickNext, CloseAction onClickClose) {
    PanelClearBase::Set(totalMove, result, std::move(onOpeningActEnd), std::move(onClickNext));
    this->onClickClose = std::move(onClickClose);
    progress->Set();
    SetCat();
    PlayOpeningActEndTimer(result, OPENING_ACT_SECONDS);
}

// The flag goes down with the reward of the set's last puzzle, so the button is locked just when
// nothing is left to play.
bool PanelClearDailyPuzzle::IsNextLocked() const {
    return !UserStorage::DailyPuzzleOpen;
}

// The cat wakes from its doze.
void PanelClearDailyPuzzle::SetCat() {
    CatProfileView& view = *catProfileView;
    ShowDressedCat(view, GetCatIdForProfile());
    // Both waking clips are set to play once, because the next one starts from the end of the one
    // before. A looping clip would never get there; only AWAKE is meant to loop.
    view.SetWrapMode(CatClip::DOZING, Engine::WrapMode::once);
    view.PlayAni(CatClip::DOZING, [&view] {
        view.SetWrapMode(CatClip::PERK_UP, Engine::WrapMode::once);
        view.PlayAni(CatClip::PERK_UP, [&view] { view.LoopAni(CatClip::AWAKE); });
    });
}

void PanelClearDailyPuzzle::OnClick_Close() {
    CloseSelf();
    // The callback also learns whether the bonus video was watched.
    Engine::Call(onClickClose, watchAds);
}
