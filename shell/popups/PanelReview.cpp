/*
 * Takes a star rating, reports it, and plays the stars' animation, whose end decides what follows.
 * Both ways out, OnClick_Yes and OnClick_Close, send a report of their own and close the popup, so
 * one rating logs two events, such as star5 and then yes.
 */
#include "shell/popups/PanelReview.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UiButton.h"
#include "foundation/timing/AnimationEndListener.h"
#include "platform/analytics/AnalyticManager.h"
#include "platform/social/RateControl.h"
#include "puzzle/profile/UserStorage.h"

namespace {

const Engine::Registration<PanelReview> registration;

void Report(std::string button) {
    AnalyticManager::instance().LogEvent("REVIEW_ACTION", {{"button", std::move(button)}});
}

} // namespace

void PanelReview::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnClose", btnClose);
    fields.Add("starsForIgnoire", starsForIgnoire);
    fields.Add("starsForOpenReview", starsForOpenReview);
    fields.Add("btnStar1", btnStars[0]);
    fields.Add("btnStar2", btnStars[1]);
    fields.Add("btnStar3", btnStars[2]);
    fields.Add("btnStar4", btnStars[3]);
    fields.Add("btnStar5", btnStars[4]);
    fields.Add("animStars", animStars);
}

void PanelReview::Init(PopupType type) {
    PopupBase::Init(type);
    btnClose->onClick = [this] { OnClick_Close(); };
    // The number is copied into the handler as it is bound, so btnStar1 reports 1 and btnStar5
    // reports 5.
    for (int star = 1; const auto& button : btnStars)
        button->onClick = std::bind_front(&PanelReview::OnClick_Star, this, star++);
}

void PanelReview::OnClick_Star(int star) {
    Report(fmt::format("star{}", star));
    OpenReviewOrClose(star);
}

void PanelReview::OpenReviewOrClose(int star) {
    // The number is padded to two digits, so three stars play LAni_review_star03.
    animStars->Play(fmt::format("LAni_review_star{:02}", star), [this, star] {
        // With the limits at 2 and 4, four or five stars bring the prompt, one or two just set the
        // stored flag, and three leave the flag as it was.
        if (star >= starsForOpenReview) {
            OnClick_Yes();
            return;
        }
        if (star <= starsForIgnoire)
            UserStorage::Review = true;
        OnClick_Close();
    });
}

void PanelReview::OnClick_Yes() {
    Report("yes");
    UserStorage::Review = true;
    RateControl::instance().ShowPrompt();
    CloseSelf();
}

void PanelReview::OnClick_Close() {
    Report("close");
    CloseSelf();
}
