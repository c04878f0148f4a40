#pragma once

#include "engine/scene/Component.h"

// What the video buttons share: while one is active, it looks twice a second whether a video can be had.
class AdButtonBase : public Engine::Component {
public:
    void StartCheckState();
    void StopCheckState() { stateChecker.Stop(); }

    // Shows the look that suits this moment.
    virtual void SetState() = 0;

protected:
    static bool IsAvailable();

private:
    void OnActivated() override { StartCheckState(); }
    void OnDeactivated() override { StopCheckState(); }

    Engine::Routine CheckState();

    Engine::Task stateChecker;
};
