#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

// Lifts one part of a screen, widAdContainer, out of the way while a banner is expected along the bottom.
class PanelBannerCheck final : public Engine::Component {
public:
    void UpdatePosition();
    void SetPosition(bool noAds);

    void DeclareFields(Engine::Fields& fields) override;

private:
    // Local positions with a banner (Org) and without; the Galaxy8 pair is for screens taller than 2:1.
    Engine::Vec3 posOrg{0, 238, 0};
    Engine::Vec3 posNoads{0, 138, 0};
    Engine::Vec3 posIphonexOrg{0, 378, 0};
    Engine::Vec3 posIphonexNoads{0, 238, 0};
    Engine::Vec3 posGalaxy8Org{0, 308, 0};
    Engine::Vec3 posGalaxy8Noads{0, 138, 0};
    Engine::Handle<Engine::SceneObject> widAdContainer;
};

// Moves all the panels that make room for the banner together.
class BannerCheck final : public Engine::Component {
public:
    // No banner has been asked for yet, so every panel takes its ad-free place.
    void Init();
    void UpdateBannerPosition();

    void DeclareFields(Engine::Fields& fields) override;

private:
    std::vector<Engine::Handle<PanelBannerCheck>> bannerCheckers;
};
