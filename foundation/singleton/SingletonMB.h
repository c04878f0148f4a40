#pragma once

#include "engine/scene/Scene.h"

#include <mutex>

namespace Tarnex {

// What the singleton components share: `T::instance()` is the T that stands in the scene, or else a new one on an
// object of its own. Like the scene itself, they are for the main thread.
class SceneSingletonBase : public Engine::Component {
protected:
    enum class Lifetime { Process, Scene };

    static Engine::SceneObject& CreateHome(std::string_view typeName, Lifetime lifetime);
    static void ReportDuplicates(Lifetime lifetime);
};

template <class T, bool SurvivesSceneLoads, bool Locked>
class SceneSingleton : public SceneSingletonBase {
public:
    static T& instance() {
        T* known = current.Get();
        return known ? *known : FindOrCreate();
    }

    // Whether instance() has been asked for and its answer still lives. It never finds or creates one.
    static bool IsExistInstance() { return static_cast<bool>(current); }

protected:
    // Held while the instance is looked for and made. It is recursive, because a new T may ask for itself as it is
    // created.
    static inline std::recursive_mutex syncRoot;

private:
    static constexpr Lifetime LIFETIME = SurvivesSceneLoads ? Lifetime::Process : Lifetime::Scene;

    [[gnu::cold]] static T& FindOrCreate() {
        if constexpr (Locked) {
            const std::scoped_lock lock(syncRoot);
            return FindOrCreateNow();
        } else {
            return FindOrCreateNow();
        }
    }

    static T& FindOrCreateNow() {
        const std::vector<T*> found = Engine::Scene::FindAll<T>();
        if (found.size() > 1)
            ReportDuplicates(LIFETIME);
        current = found.empty() ? &CreateHome(Engine::TypeName<T>(), LIFETIME).template Add<T>() : found.front();
        return *current;
    }

    static inline Engine::Handle<T> current;
};

// A service of the library. One that it creates survives scene loads.
template <class T>
using SingletonMB = SceneSingleton<T, true, true>;

// One that it creates goes with the current scene.
template <class T>
using SingletonMB2 = SceneSingleton<T, false, true>;

} // namespace Tarnex

// The game's managers and tables: `class TableCat : public SingletonMB<TableCat>`. They are made on the main thread
// alone, and take no lock.
template <class T>
using SingletonMB = Tarnex::SceneSingleton<T, true, false>;
