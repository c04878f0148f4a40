#include "desktop/SystemCard.h"
#include "engine/core/Resources.h"
#include "engine/ui/Localization.h"
#include "shell/manager/GameManager.h"
#include "tools/playtest/tour/Tour.h"

namespace {

const TourStops stops{
    {"exitGame", Save().AtStage(1, 12), Opening(PopupType::exitGame)},
    {"loading", Save().AtStage(1, 12), Opening(PopupType::loading)},
    {"transition", Save().AtStage(1, 12), Opening(PopupType::transition), {}, 0.2},
    {"notice", Save().AtStage(1, 12),
     [](GameDriver& game) { game.Manager().OpenNotice(Engine::Localization::Get("exit.body")); }},
    // What the desktop says when nothing opens a page, with the page's file as its detail.
    {"cannotOpen", Save().AtStage(1, 12),
     [](GameDriver&) {
         const std::string page = Engine::Localization::Get("@g.privacypolicy.url");
         Desktop::SystemCard::ShowNotice("desktop.cannot_open", Engine::Resources::PathOf(page));
     }},
    // The other cards that stand in for what a phone would do: a video, which goes by itself, then the notices.
    {"desktopVideo", Save().AtStage(1, 12), [](GameDriver&) { Desktop::SystemCard::ShowFor(60, "desktop.video"); }},
    {"desktopStore", Save().AtStage(1, 12), [](GameDriver&) { Desktop::SystemCard::ShowNotice("desktop.store"); }},
    {"desktopGameServices", Save().AtStage(1, 12),
     [](GameDriver&) { Desktop::SystemCard::ShowNotice("desktop.game_services"); }},
    {"desktopAppSettings", Save().AtStage(1, 12),
     [](GameDriver&) { Desktop::SystemCard::ShowNotice("desktop.app_settings"); }},
};

} // namespace
