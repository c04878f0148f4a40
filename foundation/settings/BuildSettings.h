#pragma once

#include "foundation/singleton/SingletonSO.h"

namespace Tarnex {

// The keys and links that belong to one published build. The game reads them through Constants.
class BuildSettings final : public SingletonSO<BuildSettings> {
public:
    std::string analyticsKey;
    std::string leaderboardTotalStar;

    // 32, 16 and 16 characters. Every build that must read what another wrote needs the same ones.
    std::string aesKey;
    std::string aesIv;
    std::string encSalt;

    std::string goodUrlAndroid;
    std::string goodUrlIos;
    std::string goodUrlIosChina;
    std::string reviewUrlIos;
    std::string reviewUrlAndroid;
    // The store app's page of a package, up to where the package id goes.
    std::string marketUrlPrefix;

    void DeclareFields(Engine::Fields& fields) override;
};

} // namespace Tarnex
