#pragma once

#include "foundation/singleton/SingletonMB.h"

// Announces NextDay when the trusted date is no longer the stored run date. It goes on announcing, once a second,
// until a handler stores the new date.
class NextDayChecker final : public SingletonMB<NextDayChecker> {
public:
    void Init();
    void Check();

private:
    Engine::Routine Watch();
};
