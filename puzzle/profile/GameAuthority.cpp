/*
 * Holds the one pointer through which Current finds the game: the constructor sets it and the
 * destructor clears it.
 */
#include "puzzle/profile/GameAuthority.h"

#include "engine/core/Error.h"

namespace {

const GameAuthority* current = nullptr;

} // namespace

const GameAuthority& GameAuthority::Current() {
    if (!current)
        throw Engine::Error("the game manager does not exist yet");
    return *current;
}

GameAuthority::GameAuthority() {
    current = this;
}

GameAuthority::~GameAuthority() {
    // An older object that dies after a newer one was made must not unregister the newer one.
    if (current == this)
        current = nullptr;
}
