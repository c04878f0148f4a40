#pragma once

#include "engine/scene/Component.h"

class CatImageView;

// One place in a LevelCatImageList.
// Fields: onImg (for a cat that the player owns), offImg (for one still to be met).
class LevelCatImage final : public Engine::Component {
public:
    void Set(int catID);

private:
    void DeclareFields(Engine::Fields& fields) override;

    Engine::Handle<CatImageView> onImg;
    Engine::Handle<CatImageView> offImg;
};

// The strip of the cats that live in a pack, or as many of them as it has places for.
class LevelCatImageList final : public Engine::Component {
public:
    using Item = LevelCatImage;

    void Set(int levelID);

private:
    void DeclareFields(Engine::Fields& fields) override;

    std::vector<Engine::Handle<Item>> items;
};
