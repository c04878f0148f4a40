#pragma once

#include "engine/core/Geometry.h"

// The one pointer and the keys, as they stand in this frame. Positions are screen pixels.
namespace Engine::Input {

enum class Key { Back, Q, Digit9 };

// A press shorter than a frame still lasts one, and a release always comes in a later frame than its press.
bool IsPointerDown();
bool PointerWentUp();
Vec2 PointerPosition();

bool KeyWentDown(Key key);

// For the window, and for a headless run's finger: queued until the next Dispatch.
void FeedPointerMove(Vec2 position);
void FeedPointerDown(Vec2 position);
void FeedPointerUp(Vec2 position);
void FeedWheel(float notches);
void FeedKey(Key key);

// For the frame loop: takes in what was fed, and tells pointer listeners, drag listeners and gesture listeners.
void Dispatch();

} // namespace Engine::Input
