#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "puzzle/board/Block.h"

#include <optional>

class AnimationPlayer;
class BlockState;
class GameControllerBase;

namespace Engine {
class Widget;
}

// Makes a block on the board, the cat included, follow the finger along its axis. Let go, it snaps to the nearest cell;
// flung, it glides to one, and a cat with a clear path glides out through the exit. A move is written to the live board
// when the finger lifts, and counted when the block has settled or, for a snap, at once.
//
// In hint mode only the hinted block answers, and any touch sends it to the ghost.
// Fields: states (an obstacle's looks, in the order of StateType; the cat has none). The child "_" marks the body.
class BlockMovement final : public Engine::Component {
public:
    enum class StateType { init, move, released };

    // Where the block stands on the live board, and its index there.
    Block thisBlock;
    int thisblockId = 0;
    // The grid's top-left corner.
    Engine::Vec2 startPos{0};
    bool isthiscurrHintObj = false;

    // At every layout, once the object has its place and its tag.
    void Init(GameControllerBase& controller);

    Engine::Vec3 GetBodyCenterPos() const;
    // Whether the disc lies wholly within the block's cells, taken where the block is to be seen now.
    bool Covers(Engine::Vec2 centre, float radius) const;
    // From the start of a touch until the block has settled.
    bool IsMoving() const { return touched || dragged; }
    // Whether the present touch may take the block there.
    bool IsInRange(Engine::Vec3 pos) const;
    void StopDrag();

    void DeclareFields(Engine::Fields& fields) override;

private:
    // How far an obstacle, and each part of the cat, sinks under the finger.
    static constexpr float OFFSET_Y_MOVE = 0.028f;
    static constexpr float OFFSET_Y_MOVE_CAT = 0.014f;
    // The thousandths of the way left that a glide covers each millisecond.
    static constexpr float DRAG_STRENGTH = 20;
    static constexpr float DRAG_STRENGTH_CLEAR = 17;

    struct CatBody {
        Engine::Handle<Engine::SceneObject> part;
        Engine::Vec3 originPos;
    };

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    // The finger.
    void On_TouchStart(Engine::Vec3 finger);
    void On_TouchDown(Engine::Vec3 finger);
    void On_TouchUp();
    void On_DragStart();
    void On_DragEnd(Engine::Vec2 force);

    // Settling.
    void OnEndTouchUpTween();
    Engine::Routine DragBlock(float target, float strength);
    void OnEndDrag();
    void StopTouch();
    void CountMove();
    void SavePrev();
    void EndMove();

    // A coordinate is a world x for a horizontal block and a world y for a vertical one.
    float Along(Engine::Vec2 point) const { return thisBlock.IsHorizontal() ? point.x : point.y; }
    float Coordinate() const;
    void SetBlockPos(float coordinate);
    void SetRange();
    int GetTargetCell(float coordinate) const;
    void UpdateGameBoard(float coordinate);
    bool IsPlayer() const;
    bool CanLeave() const;

    // Looks and sounds, in BlockMovementLooks.cpp.
    bool IsCat() const { return states.empty(); }
    bool IsAnimatedCat() const;
    void CollectCatBodies();
    void ChangeState(StateType state);
    void PlayIdleAni();
    void PlayTouchStartAni();
    void PlayTouchEndAni();
    void PlayOnceThenLoop(std::string_view first, std::string_view loop);
    static void PlayExitFeedback();

    std::vector<Engine::Handle<BlockState>> states;
    Engine::Handle<GameControllerBase> gameController;
    Engine::Handle<Engine::Widget> bodyRenderer;
    Engine::Handle<AnimationPlayer> aniPlayer;
    std::vector<CatBody> catBodies;

    // The move under way: where it began, and its turn among the stage's touches.
    Block previousBlock;
    int touchOrder = 0;
    // The coordinates between which this touch may move the block.
    float rangeMin = 0;
    float rangeMax = 0;
    // The end of the range that the finger has gone past, until it turns back. A step past it does not move the block,
    // so a fast finger leaves the block short of it.
    std::optional<float> pushedTo;
    Engine::Vec3 touchPosOld{0};

    bool touched = false;
    bool dragged = false;
    bool fingerDown = false;
    bool touchStartInHintMode = false;
    Engine::Task touchUpTween;
    Engine::Task routineDragBlock;
};
