/*
 * Places each panel's widAdContainer by two choices: whether the screen counts as a Galaxy S8, and
 * whether room for a banner is needed. BannerCheck passes the same call on to all its panels.
 */
#include "platform/ads/BannerCheck.h"

#include "engine/scene/Fields.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/startup/G.h"

static const Engine::Registration<PanelBannerCheck> panelRegistration;
static const Engine::Registration<BannerCheck> registration;

void PanelBannerCheck::UpdatePosition() {
    SetPosition(UserStorage::NoAds);
}

void PanelBannerCheck::SetPosition(bool noAds) {
    // With the default positions, a banner raises the container from y 138 to 238, or to 308 on
    // the Galaxy S8 branch.
    if (G::isGalaxyS8)
        widAdContainer->SetLocalPosition(noAds ? posGalaxy8Noads : posGalaxy8Org);
    else
        widAdContainer->SetLocalPosition(noAds ? posNoads : posOrg);
}

void PanelBannerCheck::DeclareFields(Engine::Fields& fields) {
    fields.Add("posOrg", posOrg);
    fields.Add("posNoads", posNoads);
    fields.Add("posIphonexOrg", posIphonexOrg);
    fields.Add("posIphonexNoads", posIphonexNoads);
    fields.Add("posGalaxy8Org", posGalaxy8Org);
    fields.Add("posGalaxy8Noads", posGalaxy8Noads);
    fields.Add("widAdContainer", widAdContainer);
}

void BannerCheck::Init() {
    // True stands in for the player's own NoAds setting, which takes effect only when
    // UpdateBannerPosition is called.
    for (const auto& panel : bannerCheckers)
        panel->SetPosition(true);
}

void BannerCheck::UpdateBannerPosition() {
    for (const auto& panel : bannerCheckers)
        panel->UpdatePosition();
}

void BannerCheck::DeclareFields(Engine::Fields& fields) {
    fields.Add("bannerCheckers", bannerCheckers);
}
