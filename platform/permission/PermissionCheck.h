#pragma once

#include "foundation/singleton/SingletonMB.h"

#include <string>

// Asks the phone for one permission at a time. When the player refuses it, the game's page of the system settings
// opens, where it can still be granted.
class PermissionCheck final : public SingletonMB<PermissionCheck> {
public:
    using Answer = std::function<void(bool granted)>;

    // The answer comes at the end of this frame at the earliest. While another check runs it is false, at once.
    void Check(std::string permission, Answer callback);

    static void OpenAppSetting();

private:
    Engine::Routine DoCheck(std::string permission, Answer callback);

    bool onCheck = false;
};
