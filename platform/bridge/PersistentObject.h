#pragma once

#include "engine/scene/SceneObject.h"

namespace PellanArt {

// A new T on an object of its own, which survives scene loads.
template <class T>
T& CreatePersistent(std::string_view objectName) {
    Engine::SceneObject& object = Engine::SceneObject::Create(std::string(objectName));
    object.KeepAcrossScenes();
    return object.Add<T>();
}

} // namespace PellanArt
