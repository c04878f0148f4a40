#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

class SpinWheelPiece;

namespace Engine {
class Animation;
class BoxCollider2D;
class RigidBody2D;
class TweenRotation;
} // namespace Engine

// A prize wheel: it winds up, turns until it is told to stop, and slows down onto a piece that is chosen beforehand.
// The needle is tweened while the wheel is too fast to follow, and is a body that the pegs knock while it slows. Either
// way its swing is only for show: pieces are measured against where it pointed at rest.
class SpinWheel final : public Engine::Component {
public:
    using OnSelect = std::function<void(int itemID, int itemCount)>;

    static constexpr std::string_view HIT_SOUND = "SFX_SpinClick";
    // Degrees a second: of the free spin, and at the very end of the stop.
    static constexpr float ROTATION_ANGLE_PER_SEC = 1000;
    static constexpr float STOP_FINAL_SPEED = 2;

    // Once, while the needle is at rest.
    void Init();

    void Play();
    // Both end the free spin. `onSelect` runs when the wheel has come to rest. An unknown id throws Error.
    void SelectRandomly(OnSelect onSelect);
    void Select(int pieceID, OnSelect onSelect);

    // -1 when the needle is over a gap.
    int GetPieceUnderNeedle() const;

    void SetActiveNeedlePhysics(bool active);
    void StopNeedleTween();
    void StopAni();
    void ResetRotation();
    void PlayNeedleHitSound();
    void StopNeedleHitSound();

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnActivated() override;

    void InitNeedle();
    void StartFreeSpin();
    void TurnBody(float degrees);
    Engine::Routine SpinFreely();
    // The speed changes with the angle covered, not with time, so a stop creeps over its last degrees.
    Engine::Routine RotateAdd(float speedFrom, float speedTo, float angleToAdd, Action onEnd);
    Engine::Routine TweenNeedleFromNextPiece();
    Engine::Routine PlaySound_NeedleHit();

    Engine::Handle<Engine::SceneObject> needle;
    Engine::Handle<Engine::SceneObject> spinBody;

    std::vector<Engine::Handle<SpinWheelPiece>> pieces;
    Engine::Vec2 needleDir{0, 1};
    Engine::Handle<Engine::TweenRotation> twNeedle;
    Engine::Handle<Engine::BoxCollider2D> needleCollider;
    Engine::Handle<Engine::RigidBody2D> needleRigidbody;
    std::vector<Engine::Handle<Engine::Animation>> animList;

    Engine::Task spinRotator;
    Engine::Task needleTweener;
    Engine::Task needleHitSoundPlayer;
};
