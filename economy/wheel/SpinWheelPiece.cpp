/*
 * Measures one slice by the directions of its two edge markers, so its answers follow the markers
 * as they turn; only the width is kept from Init.
 */
#include "economy/wheel/SpinWheelPiece.h"

#include "engine/draw/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace {

const Engine::Registration<SpinWheelPiece> registration;

// From -180 to 180 degrees, counter-clockwise.
float SignedAngle(Engine::Vec2 from, Engine::Vec2 to) {
    return glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}

} // namespace

void SpinWheelPiece::DeclareFields(Engine::Fields& fields) {
    fields.Add("itemCount", itemCount);
    fields.Add("pickUpRate", pickUpRate);
    fields.Add("icon", icon);
    fields.Add("lblCount", lblCount);
    fields.Add("leftRange", leftRange);
    fields.Add("rightRange", rightRange);
}

void SpinWheelPiece::Init(int id) {
    this->id = id;
    angleRange = std::abs(SignedAngle(GetRangeLeft(), GetRangeRight()));
}

Engine::Vec2 SpinWheelPiece::GetRangeLeft() const {
    return leftRange->Up();
}

Engine::Vec2 SpinWheelPiece::GetRangeRight() const {
    return rightRange->Up();
}

bool SpinWheelPiece::Holds(Engine::Vec2 direction) const {
    // With the left edge 20 degrees counter-clockwise of the direction and the right edge 25
    // clockwise, the angles are 20 and -25, and the direction is held. This works for slices
    // narrower than 180 degrees.
    return SignedAngle(direction, GetRangeLeft()) >= 0 && SignedAngle(direction, GetRangeRight()) < 0;
}

float SpinWheelPiece::TurnToReach(Engine::Vec2 direction) const {
    const float past = SignedAngle(direction, GetRangeLeft());
    // An edge at -30 needs 30 degrees, one at 90 needs 270, and one already there makes a full
    // turn of 360.
    return past < 0 ? -past : 360 - past;
}

void SpinWheelPiece::SetIcon(std::string_view spriteName) {
    icon->SetPictureNamed(spriteName);
}

void SpinWheelPiece::UpdateItemCount() {
    lblCount->SetText(std::to_string(itemCount));
}
