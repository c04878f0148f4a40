#pragma once

#include "engine/scene/Asset.h"

namespace PellanArt {

// The publisher's settings for this build, from data/Pellan/GameConfig.xml.
class GameConfig final : public Engine::Asset {
public:
    static GameConfig& Inst();

    bool releaseBuild = false;
    // What one press of the debug options adds.
    int debugAddHint = 5;
    int debugAddCoin = 1000;
    // The seconds between interstitials: the first up to the level pack adInterstitalStage, the second above it.
    int adInterstitialCD1 = 90;
    int adInterstitialCD2 = 60;
    int adInterstitalStage = 20;

    bool IsDebugMode() const { return !releaseBuild; }

    void DeclareFields(Engine::Fields& fields) override;
};

} // namespace PellanArt
