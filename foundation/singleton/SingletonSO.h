#pragma once

#include "engine/core/TypeName.h"
#include "engine/scene/Asset.h"

#include <atomic>
#include <string>

namespace Tarnex {

// Settings that exist once, read on first use from data/Settings/<the class's name>.xml. Without that file they keep
// their defaults.
template <class T>
class SingletonSO : public Engine::Asset {
public:
    static T& instance() {
        // Read once, under the lock that guards a function's static.
        static T settings = Read();
        return settings;
    }

    static bool IsExistInstance() { return exists; }

private:
    static T Read() {
        T settings;
        settings.Load("Settings/" + std::string(Engine::TypeName<T>()));
        exists = true;
        return settings;
    }

    static inline std::atomic<bool> exists = false;
};

} // namespace Tarnex
