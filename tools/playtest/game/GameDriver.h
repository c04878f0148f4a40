#pragma once

#include "shell/framework/PopupType.h"
#include "shell/framework/SceneType.h"
#include "tools/playtest/driver/Driver.h"
#include "tools/playtest/driver/LoopbackTimeServer.h"
#include "tools/playtest/game/Save.h"

class Board;
class GameManager;
class PopupControl;

struct GameOptions {
    DriverOptions driver;
    // The phone has a network, and so videos to watch.
    bool online = true;
    // A time server on loopback answers with the simulated clock. Without it there is no log-in reward.
    bool trustedTime = false;
    // Further servers to ask, after that one, as "host:port".
    std::vector<std::string> timeServers;
    // False leaves the run before its first frame, for a test of the start-up itself.
    bool launch = true;
};

// The Driver that knows the game. It starts from a Save and goes through the splash, to where the title has settled.
// A popup's object is named after its type, and a screen's too: game.Tap("pause/BtnResume").
class GameDriver : public Driver {
public:
    explicit GameDriver(const Save& save = {}, const GameOptions& options = {});

    // Sits through the splash, about six seconds by the clock, and gives the consent if it is asked for.
    void Launch();

    GameManager& Manager() const;
    PopupControl& Popups() const;
    SceneType Screen() const;
    PopupType TopPopup() const;
    bool IsOpen(PopupType type) const;

    // Each waits until nothing blocks the screen as well.
    void Settle();
    void WaitForScreen(SceneType type);
    void WaitForPopup(PopupType type);

    // Waits until the object can be tapped, then taps it.
    void TapWhenReady(std::string_view path, double limitSeconds = 30);

    // The board, on either stage screen. Blocks go by their index, 0 being the cat, and a cell is the column of a
    // horizontal block's left end or the row of a vertical one's top.

    // Goes straight to a stage, without the menus.
    void EnterStage(int levelID, int puzzleID);
    // Waits until a touch would reach the blocks. It dismisses nothing.
    void WaitForBoard();
    // Drags the block there, rests, lets go and waits for it to settle. Throws when it ends anywhere else.
    void MoveBlock(int index, int cell);
    // The board after each move of a shortest solution, or of the rest of hint mode's.
    std::vector<Board> WayToExit() const;
    // Plays that way until the cat is out. Gives the number of moves made.
    int SolveStage();
    // The parts of a move, for a gesture of your own. The point is the middle of that cell in the block's lane.
    Engine::Vec2 PointOfBlock(int index, float cell) const;
    void GrabBlock(int index);
    void DropBlockAt(int index, int cell);
    void WaitForBlock(int index);

private:
    std::optional<LoopbackTimeServer> timeServer;
};
