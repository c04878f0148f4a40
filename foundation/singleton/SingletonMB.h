#pragma once

#include "engine/scene/Scene.h"

namespace Tarnex {

// What the singleton components share: `T::instance()` is the T that stands in the scene, or else a new one on an
// object of its own. Like the scene itself, they are for the main thread.
class SceneSingletonBase : public Engine::Component {
protected:
    enum class Lifetime { Process, Scene };

    static Engine::SceneObject& CreateHome(std::string_view typeName, Lifetime lifetime);
    static void ReportDuplicates(Lifetime lifetime);
};

template <class T, bool SurvivesSceneLoads>
class SceneSingleton : public SceneSingletonBase {
public:
    static T& instance() {
        T* known = current.Get();
        return known ? *known : FindOrCreate();
    }

    // Whether instance() has been asked for and its answer still lives. It never finds or creates one.
    static bool IsExistInstance() { return static_cast<bool>(current); }

private:
    static constexpr Lifetime LIFETIME = SurvivesSceneLoads ? Lifetime::Process : Lifetime::Scene;

    [[gnu::cold]] static T& FindOrCreate() {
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
using SingletonMB = SceneSingleton<T, true>;

// One that it creates goes with the current scene.
template <class T>
using SingletonMB2 = SceneSingleton<T, false>;

} // namespace Tarnex

// The game's managers and tables stand on the same base: `class TableCat : public SingletonMB<TableCat>`.
using Tarnex::SingletonMB;
