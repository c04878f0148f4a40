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
};

} // namespace
