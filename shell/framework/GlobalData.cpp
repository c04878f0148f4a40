/*
 * Clears the run's coin counts and changes the block theme, which is stored before the event goes
 * out, so that listeners read the new one.
 */
#include "shell/framework/GlobalData.h"

#include "foundation/events/EventBus.h"

void GlobalData::ResetGainedCoinInGame() {
    SearchedCoin = 0;
    RewardCoin = 0;
}

void GlobalData::SetBlockTheme(const std::string& theme) {
    if (theme == blockTheme)
        return;
    blockTheme = theme;
    EventBus::Dispatch(GameEventType::ChangeBlockTheme, theme);
}
