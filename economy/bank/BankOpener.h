#pragma once

#include "engine/scene/Component.h"
#include "puzzle/stages/GameClearResult.h"

// Decides whether a clear brings up the bank: the first perfect one ever, every third after that, and any that finds
// the bank full. The clear chain of this build does not ask it.
class BankOpener : public Engine::Component {
public:
    static constexpr int OPEN_CALL_COUNT = 3;

    // `onClose` runs when the bank has closed, or at once when it does not open.
    void Open(Tarnex::GameClearResult gameResult, Action onClose);

    // The first stages are for learning.
    static bool IsNoOpenStage();

private:
    static bool CountAndDecide();

    // Perfect clears since the bank last opened, in this run.
    static inline int callCount = 0;
};
