#pragma once

#include "tools/playtest/game/GameDriver.h"

// Plays as a keen player does, by taps and drags alone: solves each board in the fewest moves, and takes whatever a
// popup offers. Throws Engine::Error when the game does not let it go on.
class Player {
public:
    explicit Player(GameDriver& game) : game(game) {}

    // Clears the stage that the game offers next, from the title or from the last clear, and throws unless it rates
    // perfect in its stored minimum. It leaves the clear popup open.
    void PlayNextStage();
    // Buys the pack in that row of the travel tab; the next stage is then its first.
    void BuyTravelPack(int row);
    // Plays today's set, and sleeps until tomorrow.
    void PlayDailyPuzzles();

private:
    // Answers the popups and tutorials that come up, until `done` holds.
    void AnswerUntil(const std::function<bool()>& done, std::string_view what);
    void AnswerUntilTappable(std::string_view path);
    void AnswerAndTap(std::string_view path);
    void AnswerOne();
    void ReturnToTitle();
    int Solve();

    GameDriver& game;
};
