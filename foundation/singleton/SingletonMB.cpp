/*
 * Does the part of SceneSingleton's work that needs only a type's name and lifetime, not the type
 * itself.
 */
#include "foundation/singleton/SingletonMB.h"

#include "engine/core/Log.h"

#include <fmt/core.h>

namespace Tarnex {

// For "TableCat" the object is named "_TableCat". The caller adds the component.
Engine::SceneObject& SceneSingletonBase::CreateHome(std::string_view typeName, Lifetime lifetime) {
    Engine::SceneObject& home = Engine::SceneObject::Create(fmt::format("_{}", typeName));
    // Without this the object would go with its scene.
    if (lifetime == Lifetime::Process)
        home.KeepAcrossScenes();
    return home;
}

// Only logs; the caller then goes on with the first instance found.
void SceneSingletonBase::ReportDuplicates(Lifetime lifetime) {
    Engine::Log::Error(fmt::format("[{}] Something went really wrong  - there should never be more than 1 singleton! "
                                   "Reopening the scene might fix it.",
                                   lifetime == Lifetime::Process ? "SingletonMB" : "SingletonMB2"));
}

} // namespace Tarnex
