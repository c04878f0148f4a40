/*
 * Loads the settings on the first call of Inst and hands out that one object from then on.
 */
#include "platform/bridge/GameConfig.h"

#include "engine/scene/Fields.h"

namespace PellanArt {

GameConfig& GameConfig::Inst() {
    // The lambda runs once, even if several threads make the first call together.
    static GameConfig config = [] {
        GameConfig loaded;
        loaded.Load("Pellan/GameConfig");
        return loaded;
    }();
    return config;
}

void GameConfig::DeclareFields(Engine::Fields& fields) {
    fields.Add("releaseBuild", releaseBuild);
    fields.Add("debugAddHint", debugAddHint);
    fields.Add("debugAddCoin", debugAddCoin);
    fields.Add("adInterstitialCD1", adInterstitialCD1);
    fields.Add("adInterstitialCD2", adInterstitialCD2);
    fields.Add("adInterstitalStage", adInterstitalStage);
}

} // namespace PellanArt
