#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/events/EventBus.h"
#include "puzzle/board/Block.h"

#include <array>

// Owns everything that a stage puts on the board: obstacles, the cat, the daily cats and the hint's ghosts. An object
// is free while it is hidden. The obstacles are built anew when their theme changes.
// Fields: hintBlockTemplate_2, hintBlockTemplate_3.
class GameBlockPool final : public Engine::Component {
public:
    // Where the ghosts and the hint arrow wait while they are not wanted.
    static constexpr Engine::Vec3 OUT_OF_SIGHT{500, 500, 1};

    void Init(const std::string& theme);

    // Each of these shows the object that it hands out.
    Engine::SceneObject& GetBlock(BlockOrientation::Orientation orientation, Tarnex::BlockType blockType, int length);
    // The style counts only if a new one has to be made.
    Engine::SceneObject& GetObstacleFixedBlock(std::string_view type);
    Engine::SceneObject& GetPlayerBlock();
    Engine::SceneObject& GetDailyPlayerBlock(int index);

    Engine::SceneObject& GetHintBlock_2() const { return *hintObj_2; }
    Engine::SceneObject& GetHintBlock_3() const { return *hintObj_3; }

    // Takes everything back.
    void Clear();

    // Builds the cat anew, as the profile's current cat on its current cushion.
    void UpdatePlayer();
    // Builds only what it wears anew.
    void UpdatePlayerBlock();

    void DeclareFields(Engine::Fields& fields) override;

private:
    using List = std::vector<Engine::Handle<Engine::SceneObject>>;

    static constexpr int DEFAULT_BLOCK_POOL_SIZE = 5;

    struct Shape {
        BlockOrientation::Orientation orientation;
        int length;
        List blocks = {};
    };

    void OnGameEvent(GameEventType type, const EventParam& param);

    void CreateBlocks();
    void CreateObstacleFixedBlocks();
    void CreatePlayerBlock();
    Engine::SceneObject& CreateHintBlock(const Engine::Template& source);
    Engine::SceneObject& CreateHidden(const Engine::Template& source);
    void Refill(List& list, const Engine::Template& source);
    Engine::SceneObject& Take(List& list, const Engine::Template& source);

    Engine::Template hintBlockTemplate_2;
    Engine::Template hintBlockTemplate_3;

    Engine::Handle<Engine::SceneObject> player;
    Engine::Handle<Engine::SceneObject> hintObj_2;
    Engine::Handle<Engine::SceneObject> hintObj_3;
    std::array<Shape, 4> shapes{{{BlockOrientation::Horizontal, 2},
                                 {BlockOrientation::Horizontal, 3},
                                 {BlockOrientation::Vertical, 2},
                                 {BlockOrientation::Vertical, 3}}};
    List blockFixedList;
    List dailyPlayers;
    // What the cat wears.
    List blockLists;
    std::string blockTheme;
    std::string obstacleFixedType;
};
