#pragma once

#include "tools/playtest/game/GameDriver.h"

#include <chrono>

// The parts of `playtest bench`. Each needs a process of its own, and prints one or more figures.
namespace Bench {

void FirstFrame();
void FreshSceneLoad();
void FinishedSceneLoad();
void Hints();

void StageWork();
void StageListWork();
void DecorationWork();
void StageLayouts();

void FrameRates();
void FirstShowings();
void Memory();

// The window that everything drawn is measured in.
inline constexpr Desktop::WindowSize SCREEN{540, 960};
inline const GameOptions ON_SCREEN{.driver = {.screen = SCREEN}};

struct Target {
    enum Kind { AtMost, AtLeast };

    Kind kind;
    double value;
    std::string_view unit;
};

// One line: the figure, its target, and whether it was met. A miss is no failure, for a busy machine causes one too.
void Report(std::string_view what, double value, const Target& target, std::string_view remark = "");

// Draws the screen as the window would, and waits for the pixels.
void Draw();

// How long something took each time, in milliseconds by the real clock.
class Timings {
public:
    enum class Drawing { ListOnly, Pixels };

    void Time(const Action& work);
    void Add(double milliseconds) { times.push_back(milliseconds); }
    // Times each frame that `play` runs, with the building of its draw list and, if asked, the drawing.
    void TimeFrames(Driver& game, Drawing drawing, const Action& play);

    double Percentile(int percent) const;
    double Median() const { return Percentile(50); }
    double Slowest() const { return Percentile(100); }
    double Mean() const;
    // "median 0.05, slowest 0.4, of 1200"
    std::string Spread() const;

private:
    std::vector<double> times;
};

} // namespace Bench
