/*
 * Plays the game at random and throws as soon as one of its rules is broken. Act draws one action
 * by weight, performs it, lets a few frames pass and calls CheckRules. Actions describe themselves
 * through Note, which keeps a short trail leading up to a failure. The choices come from `dice`,
 * so the order and number of draws are part of what a seed means: adding or moving one changes
 * every run after it. ReturnToTitle is both an action and a test that a way out exists.
 */
#include "tools/playtest/game/Monkey.h"

#include "engine/draw/Screen.h"
#include "engine/input/BoxCollider.h"
#include "foundation/events/EventBus.h"
#include "platform/trace/Vendor.h"
#include "play/board/BlockMovement.h"
#include "play/stage/GameControllerBase.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/stages/TableStage.h"
#include "shell/framework/GlobalData.h"
#include "shell/manager/GameManager.h"

#include <numeric>

using Engine::SceneObject;
using Engine::Vec2;
using Stage = GameControllerBase;

namespace {

constexpr std::size_t TRAIL_LENGTH = 30;
// Longer than the game waits for a video.
constexpr double PATIENCE_SECONDS = 70;
// At a quarter of a second each, the attempts add up to at least 100 seconds of waiting.
constexpr int WAY_OUT_ATTEMPTS = 400;
constexpr double WAY_OUT_STEP_SECONDS = 0.25;
constexpr double REST_SECONDS = 1;
// In world units.
constexpr float CELL_TOLERANCE = 0.05f;

bool IsStageScreen(SceneType screen) {
    return screen == SceneType::Game || screen == SceneType::DailyPuzzle;
}

} // namespace

Monkey::Monkey(int seed, const std::string& folder)
    : dice(seed), game(ChooseSave(seed, folder), ChooseOptions(seed, folder)) {
    // The game has been constructed by now, so puzzles laid out during its start-up are not looked
    // at.
    EventBus::Subscribe(this, &Monkey::OnGameEvent);
}

Monkey::~Monkey() {
    // The bus must not keep a pointer to a monkey that is gone.
    EventBus::Unsubscribe(this, &Monkey::OnGameEvent);
}

// The run's level may move on under a cleared board, on the way to the next pack; what is laid out must be open.
void Monkey::OnGameEvent(GameEventType type) {
    // The breach is only noted here and thrown later by CheckRules, so that the exception does not
    // pass through the game's own event code.
    if (type == GameEventType::CreatePuzzle && GlobalData::CurLevelID != Constants::LEVEL_ID_DAILY &&
        TableStage::instance().IsLocked(GlobalData::CurLevelID, GlobalData::CurPuzzleID))
        lockedStageLaidOut = Vendor::CurStageKey();
}

void Monkey::Act() {
    static constexpr struct {
        void (Monkey::*perform)();
        int weight;
        bool needsStage = false;
    } KINDS[] = {
        {&Monkey::TapSomething, 400}, {&Monkey::TapAnywhere, 80},      {&Monkey::DragSomething, 60},
        {&Monkey::TurnWheel, 10},     {&Monkey::PressBack, 40},        {&Monkey::Idle, 20},
        {&Monkey::LeaveAndReturn, 8}, {&Monkey::JumpClock, 4},         {&Monkey::ChangeConnection, 4},
        {&Monkey::ChangeVideos, 6},   {&Monkey::ChangeServices, 2},    {&Monkey::ReturnToTitle, 3},
        {&Monkey::Stall, 3},          {&Monkey::DragBlock, 400, true}, {&Monkey::SolveStage, 60, true},
    };
    // Asked once, so that the sum and the search below see the same weights: 640 in all away from
    // a stage, 1100 on one.
    const bool onStage = IsOnStage();
    const auto weightOf = [onStage](const auto& kind) { return kind.needsStage && !onStage ? 0 : kind.weight; };

    // Counted before the action, so that its notes carry its own number.
    ++actions;
    int roll = dice.Below(std::transform_reduce(std::begin(KINDS), std::end(KINDS), 0, std::plus(), weightOf));
    // Takes the weights off the roll in order until it falls below zero. A roll of 450 becomes 50
    // after TapSomething and -30 after TapAnywhere, which is chosen. The roll is below the sum, so
    // something is always found, and a weight of 0 can never be the one that tips it.
    const auto kind = std::ranges::find_if(KINDS, [&](const auto& each) { return (roll -= weightOf(each)) < 0; });
    (this->*kind->perform)();
    // Mostly too short for what was begun to end, so that the next action runs into it.
    game.Step(dice.Pick({0, 0, 1, 2, 5, 10, 20}));
    if (dice.OneIn(4))
        WaitOutCovers();
    // Checked after each action, so that the end of the trail points at the culprit.
    CheckRules();
}

// Falls back on the back key when nothing can be tapped, so that the turn is not lost.
void Monkey::TapSomething() {
    if (SceneObject* object = AnyTappable())
        Tap(*object);
    else
        PressBack();
}

void Monkey::TapAnywhere() {
    const Vec2 point = AnyPoint();
    Note(fmt::format("tap at {:.0f},{:.0f}", point.x, point.y));
    game.TapAt(point);
}

void Monkey::DragSomething() {
    SceneObject* object = AnyTappable();
    Note(fmt::format("drag {}", object ? object->Path() : "across the screen"));
    const Vec2 from = object ? game.PointOf(*object) : AnyPoint();
    game.Press(from);
    // A finger that stays where it is makes a long tap.
    FinishDrag(dice.OneIn(4) ? from : AnyPoint());
}

void Monkey::DragBlock() {
    // IsOnStage has made sure that there are blocks; Below cannot take 0, as it divides by it.
    const int index = dice.Below(Stage::GameBoard.Blocks().size());
    // Reaches one cell past either edge, so that blocks are also pulled against the walls.
    const float cell = dice.Between(-1, Board::Width + 1);
    Note(fmt::format("drag block {} to {:.1f}", index, cell));
    game.Press(game.PointOfBlock(index, Stage::GameBoard.Blocks()[index].Offset()));
    // The board may have changed since the press, and PointOfBlock throws on an index that is out
    // of range, so the index is held to the last block.
    FinishDrag(game.PointOfBlock(std::min<int>(index, Stage::GameBoard.Blocks().size() - 1), cell));
}

// Expects a finger that is already down. The back key or a trip out of the game may come while it
// still is.
void Monkey::FinishDrag(Vec2 to) {
    game.MoveTo(to, dice.Between(0.02f, 0.2f));
    if (dice.OneIn(10))
        PressBack();
    if (dice.OneIn(40))
        LeaveAndReturn();
    // Without a rest, letting go is a fling.
    game.Step(dice.Pick({0, 0, 0, 6, 6, 30}));
    game.Release();
}

void Monkey::TurnWheel() {
    Note("turn the mouse wheel");
    // Drawn in a statement of its own: the order in which arguments are evaluated is unspecified,
    // and another order would change what a seed plays.
    const Vec2 point = AnyPoint();
    game.TurnWheel(point, dice.Between(-20, 20));
}

void Monkey::PressBack() {
    Note("back");
    game.Back();
}

void Monkey::Idle() {
    Note("idle");
    game.Wait(dice.Between(REST_SECONDS, 3 * REST_SECONDS));
    // Checked only here, after at least a second of rest. Following other actions a block may
    // rightly still be sliding.
    CheckBlocksStandOnTheirCells();
}

void Monkey::LeaveAndReturn() {
    // From no time at all to 90000 seconds, which is 25 hours and so always reaches another day.
    const int seconds = dice.Pick({0, 2, 2, 70, 70, 4000, 90000});
    Note(fmt::format("leave for {} s", seconds));
    game.Pause();
    game.Wait(seconds);
    game.Resume();
}

// No frame runs, as while a phone's video is in front or a window is minimised.
void Monkey::Stall() {
    // The last two outlast PATIENCE_SECONDS, the others do not.
    const int seconds = dice.Pick({1, 20, 100, 4000});
    Note(fmt::format("stall for {} s", seconds));
    game.Stall(seconds);
}

void Monkey::JumpClock() {
    // Goes backwards as well as forwards, by up to 400 days. A single day ahead is listed twice
    // and so comes up most.
    const int hours = dice.Pick({1, -1, 13, 24, 24, -24, 24 * 8, -24 * 8, 24 * 400, -24 * 400});
    Note(fmt::format("set the clock by {:+} h", hours));
    game.JumpClock(std::chrono::hours(hours));
}

void Monkey::ChangeConnection() {
    game.Phone().online = !dice.OneIn(3);
    Note(game.Phone().online ? "go online" : "go offline");
}

void Monkey::ChangeVideos() {
    using enum ScriptedPublisher::Video;
    // Plays is listed twice, so two picks in nine behave as they should.
    static constexpr std::pair<ScriptedPublisher::Video, std::string_view> KINDS[] = {
        {Plays, "play"},
        {Plays, "play"},
        {Fails, "fail"},
        {NeverAnswers, "never answer"},
        {PlaysLate, "play late"},
        {EndsTwice, "end twice"},
        {EndsLate, "end late"},
        {Hangs, "hang"},
        {EndsUntyped, "end untyped"},
    };
    const auto [video, name] = dice.Pick(KINDS);
    game.Publisher().video = video;
    // The longest delay goes beyond PATIENCE_SECONDS, so such an answer can arrive long after the
    // game has stopped waiting for it.
    game.Publisher().lateSeconds = dice.Pick({0.5f, 4.0f, 15.0f, 90.0f});
    Note(fmt::format("videos {} from now on", name));
}

void Monkey::ChangeServices() {
    using enum ScriptedPhone::Permission;
    Note("the phone's services change their answers");
    ScriptedPhone& phone = game.Phone();
    phone.permission = dice.Pick({Granted, GrantedWhenAsked, Refused});
    // Bears on the next attempt only; a player who is signed in already stays so.
    phone.signInSucceeds = dice.OneIn(2);
    phone.storeReady = !dice.OneIn(4);
    phone.purchasesSucceed = dice.OneIn(2);
}

// Gives up as soon as anything gets in the way, and does not wait for the cat to be out.
void Monkey::SolveStage() {
    Note("solve the stage");
    // The way is worked out once and is a copy, so it survives a change of stage, but it may then
    // no longer fit the live board.
    for (const Board& next : game.WayToExit()) {
        const int index = next.HighlightIndex();
        // Frames have run since the last move: a popup may have opened, or a smaller board may
        // have taken the place of this one.
        if (!IsOnStage() || index >= std::ssize(Stage::GameBoard.Blocks()))
            return;
        game.Press(game.PointOfBlock(index, Stage::GameBoard.Blocks()[index].Offset()));
        game.DropBlockAt(index, next.Blocks()[index].Offset());
        // The block fell short or something else moved, so the remaining moves would start from
        // the wrong position.
        if (Stage::GameBoard != next)
            return;
        game.WaitForBlock(index);
    }
}

void Monkey::ReturnToTitle() {
    Note("make for the title");
    for (int attempt = 0; !IsAtTitle(); ++attempt) {
        // A place with no way out is a failure of the game, not just a lost turn.
        if (attempt == WAY_OUT_ATTEMPTS)
            throw Engine::Error("the title cannot be reached");
        WaitOutCovers();
        TryWayOut(attempt);
        game.Wait(WAY_OUT_STEP_SECONDS);
        // One return can take hundreds of steps, so the rules are checked at each of them rather
        // than once at the end.
        CheckRules();
    }
}

// The back key and the exit buttons lead out of most places. A tutorial or a prize wants a button of its own first.
void Monkey::TryWayOut(int attempt) {
    // Tried ahead of the back key on every attempt.
    for (const std::string_view exit : {"pause/BtnExit", "pauseDailyPuzzle/BtnExit"}) {
        if (game.CanTap(exit))
            return Tap(game.Get(exit));
    }
    // Attempts 3, 7, 11 and so on tap at random, to find the button that a tutorial or prize is
    // waiting for.
    if (attempt % 4 == 3)
        TapSomething();
    else
        PressBack();
}

void Monkey::WaitOutCovers() {
    // The ad's loading popup counts as a cover too, so the limit has to be longer than the game's
    // own wait for a video.
    game.WaitUntil([this] { return !game.Manager().IsScreenBlocked() && !game.IsOpen(PopupType::adLoading); },
                   "the screen to be free", PATIENCE_SECONDS);
}

void Monkey::Tap(SceneObject& object) {
    // Noted before the tap, which may destroy the object and its path with it.
    Note(fmt::format("tap {}", object.Path()));
    game.Tap(object);
}

Vec2 Monkey::AnyPoint() {
    // Braces evaluate from left to right, so x is always drawn before y.
    return Engine::Screen::Size() * Vec2{dice.Between(0, 1), dice.Between(0, 1)};
}

SceneObject* Monkey::AnyTappable() {
    // Trying a few is much quicker than listing them all.
    for (std::vector colliders = Engine::Scene::FindAll<Engine::BoxCollider>(); !colliders.empty();) {
        const Engine::BoxCollider* collider = dice.Pick(colliders);
        // Drawing a postcard takes as long as hundreds of other actions.
        const bool spared = collider->Object().Name() == "BtnShare" && !dice.OneIn(20);
        if (!spared && game.CanTap(collider->Object()))
            return &collider->Object();
        // Whatever was turned down is not tried again, so the loop ends after one try for each
        // collider at most.
        std::erase(colliders, collider);
    }
    return nullptr;
}

// What the actions marked needsStage rely on: an uncovered stage that has blocks and is not yet
// won.
bool Monkey::IsOnStage() const {
    return IsStageScreen(game.Screen()) && game.TopPopup() == PopupType::none && !Stage::GameBoard.Blocks().empty() &&
           !Stage::IsCleared();
}

bool Monkey::IsAtTitle() const {
    // The start button must answer as well, so a title that is still covered does not count as
    // reached.
    return game.Screen() == SceneType::title && game.TopPopup() == PopupType::none && game.CanTap("title/BtnStart");
}

// Screen and popup are taken as they are at the time of the note, so one that comes and goes
// between two notes is not counted as seen.
void Monkey::Note(std::string_view what) {
    screensSeen.insert(game.Screen());
    popupsSeen.insert(game.TopPopup());
    if (trail.size() == TRAIL_LENGTH)
        trail.pop_front();
    trail.push_back(fmt::format("{} [{}, {}] {}", actions, NameOf(game.Screen()), NameOf(game.TopPopup()), what));
}

void Monkey::CheckRules() const {
    if (!game.LoggedErrors().empty())
        throw Engine::Error("the game logged an error: {}", game.LoggedErrors().front());
    if (UserStorage::Coin < 0 || UserStorage::Hint < 0)
        throw Engine::Error("the player has {} coins and {} hints", UserStorage::Coin.Get(), UserStorage::Hint.Get());
    if (lockedStageLaidOut)
        throw Engine::Error("the locked stage {} was laid out", *lockedStageLaidOut);
    const std::span blocks = Stage::GameBoard.Blocks();
    for (std::size_t index = 0; index < blocks.size(); ++index) {
        // Each block is held against those before it, block 2 against 0 and 1, which covers every
        // pair once. An empty board passes.
        if (!Board::Check(blocks.first(index), blocks[index]))
            throw Engine::Error("block {} overlaps another", index);
    }
}

// The board may be sound while the blocks that the player sees are not.
void Monkey::CheckBlocksStandOnTheirCells() const {
    // Blocks may be missing or switched off here, but none may be showing.
    if (!IsStageScreen(game.Screen()) && std::ranges::any_of(Stage::gameObjs, [](const auto& object) {
            return object && object->IsActiveInHierarchy();
        }))
        throw Engine::Error("a stage is laid out behind the screen {}", NameOf(game.Screen()));
    if (!IsOnStage())
        return;
    // Blocks and their objects share an index, so the two lists are walked in step.
    for (int index = 0; const Block& block : Stage::GameBoard.Blocks()) {
        const SceneObject& object = *Stage::gameObjs.at(index);
        if (object.Get<BlockMovement>().IsMoving() ||
            glm::distance(Vec2(object.Position()), Vec2(Stage::GetBlockPosition(block))) > CELL_TOLERANCE)
            throw Engine::Error("block {} has not come to rest on its cell", index);
        ++index;
    }
}
