/*
 * Winds a wheel back, spins it freely and brings it to rest on a piece picked before it slows.
 * Init gathers the pieces and the needle's parts, on which Play and Select rely. Play chains the
 * wind-up, a short hold and the free spin, which is three routines: one turns the body, one starts
 * the needle's tween and one plays clicks. Select replaces the turning routine with a single
 * measured turn and reports the prize when that ends.
 */
#include "economy/wheel/SpinWheel.h"

#include "economy/wheel/SpinWheelPiece.h"
#include "engine/animation/Animation.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/scene/Fields.h"
#include "foundation/math/RandomUtil.h"
#include "shell/manager/GameManager.h"

#include <algorithm>
#include <cmath>

namespace {

const Engine::Registration<SpinWheel> registration;

constexpr float WIND_UP_ANGLE = -70;
constexpr float WIND_UP_FIRST_SPEED = 100;
constexpr float WIND_UP_LAST_SPEED = 300;
constexpr float WIND_UP_HOLD_SECONDS = 0.2f;

constexpr float STOP_EXTRA_ANGLE = 720;
// Far enough into a piece for the needle to have slipped off the peg at its edge.
constexpr float STOP_MIN_OFFSET = 8;

} // namespace

void SpinWheel::DeclareFields(Engine::Fields& fields) {
    fields.Add("needle", needle);
    fields.Add("spinBody", spinBody);
}

void SpinWheel::Init() {
    InitNeedle();
    for (SpinWheelPiece* piece : Object().FindAllBelow<SpinWheelPiece>(Engine::Search::All)) {
        // Ids count up from 0 in the order in which the pieces are found.
        piece->Init(static_cast<int>(pieces.size()));
        pieces.emplace_back(piece);
    }
    const auto animations = spinBody->FindAllBelow<Engine::Animation>(Engine::Search::All);
    animList.assign(animations.begin(), animations.end());
}

void SpinWheel::InitNeedle() {
    // Taken once, before tween or physics can swing the needle; Holds and TurnToReach are both
    // given this direction.
    needleDir = needle->Up();
    twNeedle = needle->GetBelow<Engine::TweenRotation>();
    needleCollider = needle->GetBelow<Engine::BoxCollider2D>();
    needleRigidbody = needleCollider->Object().GetBelow<Engine::RigidBody2D>();
    StopNeedleTween();
    SetActiveNeedlePhysics(false);
}

void SpinWheel::OnActivated() {
    ResetRotation();
    // The last stop may have left the needle leaning on a peg.
    if (twNeedle)
        twNeedle->ResetToBeginning();
}

void SpinWheel::Play() {
    // Whatever an earlier Play or Select started must not go on turning the body alongside the
    // wind-up.
    StopAllRoutines();
    StopAni();
    SetActiveNeedlePhysics(false);
    StartRoutine(RotateAdd(WIND_UP_FIRST_SPEED, WIND_UP_LAST_SPEED, WIND_UP_ANGLE,
                           [this] { CallAfter(WIND_UP_HOLD_SECONDS, [this] { StartFreeSpin(); }); }));
}

void SpinWheel::StartFreeSpin() {
    spinRotator = StartRoutine(SpinFreely());
    needleTweener = StartRoutine(TweenNeedleFromNextPiece());
    PlayNeedleHitSound();
}

void SpinWheel::SelectRandomly(OnSelect onSelect) {
    std::vector<float> rates;
    for (const auto& piece : pieces)
        rates.push_back(piece->PickUpRate());
    Select(pieces.at(RandomUtil::Choose(rates))->ID(), std::move(onSelect));
}

void SpinWheel::Select(int pieceID, OnSelect onSelect) {
    const auto found = std::ranges::find(pieces, pieceID, &SpinWheelPiece::ID);
    if (found == pieces.end())
        throw Engine::Error("{} has no piece {}", Object().Path(), pieceID);
    const Engine::Handle<SpinWheelPiece> piece = *found;

    // The body must stand still before TurnToReach measures it.
    spinRotator.Stop();
    const float offset = Engine::Random::Range(STOP_MIN_OFFSET, piece->AngleRange());
    // A piece runs clockwise from its left edge and the turn is counter-clockwise, so the offset
    // carries the needle inward from that edge. If the edge is 90 degrees past the needle, it
    // needs 270 to come round; with an offset of 20 the turn is 270 + 20 + 720 = 1010 degrees.
    const float angle = piece->TurnToReach(needleDir) + offset + STOP_EXTRA_ANGLE;
    StopNeedleTween();
    SetActiveNeedlePhysics(true);
    StartRoutine(RotateAdd(ROTATION_ANGLE_PER_SEC, STOP_FINAL_SPEED, angle, [this, piece, onSelect] {
        // The clicks go on while the wheel slows and end here, before the prize is reported.
        StopNeedleHitSound();
        SetActiveNeedlePhysics(false);
        Engine::Call(onSelect, piece->ItemID(), piece->ItemCount());
    }));
}

int SpinWheel::GetPieceUnderNeedle() const {
    const auto found = std::ranges::find_if(pieces, [this](const auto& piece) { return piece->Holds(needleDir); });
    return found == pieces.end() ? -1 : (*found)->ID();
}

void SpinWheel::SetActiveNeedlePhysics(bool active) {
    needleCollider->SetEnabled(active);
    needleRigidbody->SetSimulated(active);
}

void SpinWheel::StopNeedleTween() {
    twNeedle->SetEnabled(false);
    needleTweener.Stop();
}

void SpinWheel::StopAni() {
    for (const auto& animation : animList)
        animation->Stop();
}

void SpinWheel::ResetRotation() {
    spinBody->SetLocalAngles(Engine::Vec3(0));
}

void SpinWheel::PlayNeedleHitSound() {
    StopNeedleHitSound();
    needleHitSoundPlayer = StartRoutine(PlaySound_NeedleHit());
}

void SpinWheel::StopNeedleHitSound() {
    needleHitSoundPlayer.Stop();
}

void SpinWheel::TurnBody(float degrees) {
    spinBody->SetLocalAngles(spinBody->LocalAngles() + Engine::Vec3(0, 0, degrees));
}

Engine::Routine SpinWheel::SpinFreely() {
    while (true) {
        TurnBody(ROTATION_ANGLE_PER_SEC * Engine::Time::Delta());
        co_await Engine::NextFrame;
    }
}

// The sign of angleToAdd gives the direction. It must not be 0, since its length is a divisor, and
// the speeds must be above 0 for the turn to reach its end. In the wind-up, 35 of 70 degrees
// covered gives lerp(100, 300, 0.5) = 200 degrees a second.
Engine::Routine SpinWheel::RotateAdd(float speedFrom, float speedTo, float angleToAdd, Action onEnd) {
    const Engine::Vec3 start = spinBody->LocalAngles();
    const float length = std::abs(angleToAdd);
    float covered = 0;
    while (true) {
        const float speed = std::lerp(speedFrom, speedTo, covered / length);
        covered = std::min(covered + speed * Engine::Time::Delta(), length);
        // Set from the start angle and not added to the last one, so rounding does not build up
        // from frame to frame.
        spinBody->SetLocalAngles(start + Engine::Vec3(0, 0, std::copysign(covered, angleToAdd)));
        if (covered >= length)
            break;
        co_await Engine::NextFrame;
    }
    Engine::Call(onEnd);
}

Engine::Routine SpinWheel::TweenNeedleFromNextPiece() {
    const int first = GetPieceUnderNeedle();
    // A gap gives -1 and so also counts as a change.
    while (GetPieceUnderNeedle() == first)
        co_await Engine::NextFrame;
    twNeedle->Restart();
}

Engine::Routine SpinWheel::PlaySound_NeedleHit() {
    int last = -1;
    while (true) {
        // A gap leaves last alone, so crossing one and coming back to the same piece does not
        // click twice.
        if (const int current = GetPieceUnderNeedle(); current != -1 && current != last) {
            last = current;
            GameManager::instance->PlaySound(HIT_SOUND);
        }
        co_await Engine::NextFrame;
    }
}
