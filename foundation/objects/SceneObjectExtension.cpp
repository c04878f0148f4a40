/*
 * Switches scene objects on and off, singly or as a list, and sets the layer of a whole subtree.
 */
#include "foundation/objects/SceneObjectExtension.h"

namespace Tarnex::SceneObjectExtension {

void SetLayer(SceneObject& go, Engine::Layer layer) {
    for (SceneObject* object : go.Subtree())
        object->SetLayer(layer);
}

void ToggleActive(SceneObject& go) {
    go.SetActive(!go.IsActive());
}

void ToggleActive(SceneObject& go, bool active) {
    if (go.IsActive() != active)
        go.SetActive(active);
}

void ToggleItems(std::span<const Engine::Handle<SceneObject>> items, int index, bool onlyOne, bool reversed) {
    // With index 1 of three items, onlyOne shows item 1, otherwise 0 and 1 are shown. Comparing
    // with reversed flips either outcome.
    for (int i = 0; i < std::ssize(items); ++i)
        ToggleActive(*items[i], (onlyOne ? i == index : i <= index) != reversed);
}

} // namespace Tarnex::SceneObjectExtension
