/*
 * Registers the tour stops for the settings, save and notice popups, all over a save at stage 12
 * of level 1. Plain opens a popup as it is, while Warning also fills it through the panel's Set.
 */
#include "shell/cloud/PanelWarningData.h"
#include "shell/manager/GameManager.h"
#include "tools/playtest/tour/Tour.h"

namespace {

TourStop Plain(PopupType type) {
    return {std::string(NameOf(type)), Save().AtStage(1, 12), Opening(type)};
}

TourStop Warning(PopupType type, PanelWarningData::Data data) {
    return {std::string(NameOf(type)), Save().AtStage(1, 12),
            [=](GameDriver& game) { game.Manager().OpenPopup<PanelWarningData>(type)->Set(data, {}); }};
}

// Constructing this list appends it to TourStops::All(), so nothing needs to refer to it by name.
// The last entry is spelled out because Plain would name it option, the same as the first.
const TourStops stops{
    Plain(PopupType::option),
    Plain(PopupType::language),
    Plain(PopupType::credit),
    Plain(PopupType::Review),
    Plain(PopupType::notification),
    Plain(PopupType::selectRankAchieve),
    Plain(PopupType::selectSaveLoad),
    Plain(PopupType::loadingSave),
    Plain(PopupType::loadingLoad),
    Warning(PopupType::warningDataSave, {2, 7, 96, 214, 380, 1240}),
    Warning(PopupType::warningDataLoad, {0, 7, 12, 214, 45, 1240}),
    {"option-cheats", Save().AtStage(1, 12).WithCheats(), Opening(PopupType::option)},
};

} // namespace
