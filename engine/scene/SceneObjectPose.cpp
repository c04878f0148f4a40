/*
 * Stores an object's pose relative to its parent and derives the world pose by going up the
 * ancestors. The world matrix is cached, and the setters mark it stale for the whole subtree,
 * while world rotation and scale are worked out afresh on each call. World setters turn their
 * value into a local one first.
 */
#include "engine/scene/SceneObject.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

glm::quat FromAngles(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    // A product of rotations acts from right to left, hence z stands last.
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

// Each angle from 0 up to 360.
Vec3 ToAngles(glm::quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine past 1, where asin gives NaN, hence the clamp. x comes back
    // within 90 degrees of zero, so (100, 0, 0) reads as (80, 180, 180), the same rotation.
    const Vec3 radians(std::asin(glm::clamp(-m[2].y, -1.0f, 1.0f)), std::atan2(m[2].x, m[2].z),
                       std::atan2(m[0].y, m[1].y));
    return glm::mod(glm::degrees(radians) + 360.0f, 360.0f);
}

} // namespace

void SceneObject::SetLocalPosition(Vec3 position) {
    localPosition = position;
    InvalidatePose();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    localScale = scale;
    InvalidatePose();
}

Vec3 SceneObject::LocalAngles() const {
    return ToAngles(localRotation);
}

void SceneObject::SetLocalAngles(Vec3 degrees) {
    localRotation = FromAngles(degrees);
    InvalidatePose();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->WorldToLocal(position) : position);
}

Vec3 SceneObject::Angles() const {
    return ToAngles(Rotation());
}

void SceneObject::SetAngles(Vec3 degrees) {
    SetRotation(FromAngles(degrees));
}

Vec3 SceneObject::Up() const {
    return Rotation() * Vec3(0, 1, 0);
}

glm::quat SceneObject::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void SceneObject::SetRotation(glm::quat rotation) {
    // The conjugate undoes the parent's turn: 120 degrees wanted under a parent at 90 about the
    // same axis leave 30.
    localRotation = parent ? glm::normalize(glm::conjugate(parent->Rotation()) * rotation) : rotation;
    InvalidatePose();
}

Vec3 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

SceneObject::WorldPose SceneObject::GetWorldPose() const {
    return {Position(), Rotation(), WorldScale()};
}

void SceneObject::SetWorldPose(const WorldPose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
    // A zero scale above cannot be divided out, and the local scale then stays as it was.
    if (const Vec3 above = parent->WorldScale(); above.x != 0 && above.y != 0 && above.z != 0)
        SetLocalScale(pose.scale / above);
}

const Affine& SceneObject::ToWorld() const {
    if (poseIsStale) {
        const glm::mat3 axes = glm::mat3_cast(localRotation);
        const Affine local{axes[0] * localScale.x, axes[1] * localScale.y, axes[2] * localScale.z, localPosition};
        // This refreshes the ancestors too, which keeps the rule that InvalidatePose rests on.
        toWorld = parent ? parent->ToWorld() * local : local;
        poseIsStale = false;
    }
    return toWorld;
}

// Whatever lies below a stale pose is stale too, so the walk can stop at the first.
void SceneObject::InvalidatePose() {
    if (std::exchange(poseIsStale, true))
        return;
    for (SceneObject* child : children)
        child->InvalidatePose();
}

} // namespace Engine
