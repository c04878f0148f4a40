#include "engine/input/Input.h"

#include "engine/core/Error.h"
#include "engine/draw/Screen.h"
#include "engine/input/PointerRouter.h"

#include <algorithm>
#include <deque>

namespace Engine::Input {
namespace {

// How far a press may wander and still be a tap, as a part of the screen's width.
constexpr float TAP_SLOP = 0.018f;

struct Fed {
    enum class Kind { Move, Down, Up };

    Kind kind;
    Vec2 position;
};

std::deque<Fed> fedPointer;
float fedWheel = 0;
std::vector<Key> fedKeys;

PointerFrame pointer;
Vec2 pressPosition{0};
std::vector<Key> keys;
PointerRouter router;

// Stops after a press or a release, so that each gets a frame of its own.
void TakePointerFrame() {
    const Vec2 before = pointer.position;
    pointer = {.position = before,
               .wheel = std::exchange(fedWheel, 0.0f),
               .isDown = pointer.isDown,
               .isDragging = pointer.isDown && pointer.isDragging};

    for (; !fedPointer.empty() && !pointer.wentDown && !pointer.wentUp; fedPointer.pop_front()) {
        const Fed& fed = fedPointer.front();
        pointer.position = fed.position;
        if (pointer.isDown && !pointer.isDragging &&
            glm::distance(fed.position, pressPosition) > TAP_SLOP * Screen::Width())
            pointer.isDragging = pointer.dragBegan = true;
        pointer.wentDown = fed.kind == Fed::Kind::Down && !pointer.isDown;
        pointer.wentUp = fed.kind == Fed::Kind::Up && pointer.isDown;
    }

    if (pointer.wentDown || pointer.wentUp)
        pointer.isDown = pointer.wentDown;
    if (pointer.wentDown)
        pressPosition = pointer.position;
    pointer.delta = pointer.position - before;
}

} // namespace

bool IsPointerDown() {
    return pointer.isDown;
}

bool PointerWentUp() {
    return pointer.wentUp;
}

Vec2 PointerPosition() {
    return pointer.position;
}

bool KeyWentDown(Key key) {
    return std::ranges::count(keys, key) > 0;
}

void FeedPointerMove(Vec2 position) {
    fedPointer.push_back({Fed::Kind::Move, position});
}

void FeedPointerDown(Vec2 position) {
    fedPointer.push_back({Fed::Kind::Down, position});
}

void FeedPointerUp(Vec2 position) {
    fedPointer.push_back({Fed::Kind::Up, position});
}

void FeedWheel(float notches) {
    fedWheel += notches;
}

void FeedKey(Key key) {
    fedKeys.push_back(key);
}

void Dispatch() {
    keys = std::exchange(fedKeys, {});
    TakePointerFrame();
    // Guarded one by one: a touch whose release was lost would leave the board dead.
    Guard([] { router.Route(pointer); });
    Guard([] { RouteGestures(pointer); });
}

} // namespace Engine::Input
