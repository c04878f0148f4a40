/*
 * Passes the two choices on to SocialControl. Neither handler closes the popup, so a player who
 * has looked at one can go on to the other; the close button is what ends it here.
 */
#include "shell/popups/PanelSelectRankAchieve.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UiButton.h"
#include "platform/social/SocialControl.h"

static const Engine::Registration<PanelSelectRankAchieve> registration;

void PanelSelectRankAchieve::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnClose", btnClose);
    fields.Add("btnRank", btnRank);
    fields.Add("btnAchieve", btnAchieve);
}

void PanelSelectRankAchieve::Init(PopupType type) {
    PopupBase::Init(type);
    CloseOnClick(*btnClose);
    btnRank->onClick = [] { SocialControl::instance().ShowLeaderboard(); };
    btnAchieve->onClick = [] { SocialControl::instance().ShowAchievements(); };
}
