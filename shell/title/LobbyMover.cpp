/*
 * Moves an object left by its own speed and frame time, so the pace does not depend on the frame
 * rate.
 */
#include "shell/title/LobbyMover.h"

#include "engine/core/Time.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Fields.h"

static const Engine::Registration<LobbyBeltMover> beltRegistration;
static const Engine::Registration<LobbyTambloMover> tambloRegistration;

void LobbyMover::DeclareFields(Engine::Fields& fields) {
    fields.Add("maxR", maxR);
    fields.Add("maxL", maxL);
    fields.Add("speed", speed);
}

void LobbyMover::OnLateUpdate() {
    Engine::Vec3 position = Object().LocalPosition();
    position.x -= speed * Engine::Time::Delta();
    // The overshoot is dropped, and y and z become 0. The belt's defaults give a cycle of 81 / 30
    // = 2.7 seconds.
    Object().SetLocalPosition(position.x < maxL ? Engine::Vec3(maxR, 0, 0) : position);
}

void LobbyTambloMover::DeclareFields(Engine::Fields& fields) {
    LobbyMover::DeclareFields(fields);
    fields.Add("sprTamblo", sprTamblo);
}
