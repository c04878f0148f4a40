#pragma once

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <span>

// Finding components and switching objects. A search below an object covers it and its active descendants; one that
// finds nothing gives null.
namespace Tarnex::SceneObjectExtension {

using Engine::SceneObject;

template <class T>
T* Get(const SceneObject& go) {
    return go.Find<T>();
}

template <class T>
bool Has(const SceneObject& go) {
    return Get<T>(go) != nullptr;
}

template <class T>
std::vector<T*> GetAll(SceneObject& go) {
    return go.FindAllBelow<T>();
}

template <class T, std::predicate<T&> Predicate>
std::vector<T*> GetAll(SceneObject& go, Predicate predicate) {
    std::vector<T*> matches = GetAll<T>(go);
    std::erase_if(matches, [&](T* component) { return !predicate(*component); });
    return matches;
}

template <class T>
T* GetFirst(SceneObject& go) {
    return go.FindBelow<T>();
}

template <class T, std::predicate<T&> Predicate>
T* GetFirst(SceneObject& go, Predicate predicate) {
    const std::vector<T*> matches = GetAll<T>(go, predicate);
    return matches.empty() ? nullptr : matches.front();
}

template <class T>
T& GetOrAddComponent(SceneObject& go) {
    return go.GetOrAdd<T>();
}

// On the object or its nearest ancestor that has one.
template <class T>
T* GetComponentInParent(const SceneObject& go, bool includeInactive) {
    for (const SceneObject* object = &go; object; object = object->Parent()) {
        if (T* match = object->Find<T>(); match && (includeInactive || object->IsActiveInHierarchy()))
            return match;
    }
    return nullptr;
}

// Of the object and its active descendants.
void SetLayer(SceneObject& go, Engine::Layer layer);

void ToggleActive(SceneObject& go);
void ToggleActive(SceneObject& go, bool active);
// Shows only the item at `index`, or else all up to it, and hides the others. `reversed` swaps shown and hidden.
void ToggleItems(std::span<const Engine::Handle<SceneObject>> items, int index, bool onlyOne, bool reversed);

} // namespace Tarnex::SceneObjectExtension
