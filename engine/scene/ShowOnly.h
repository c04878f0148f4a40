#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

// Shows one of a list of objects, or the object of one of a list of components, and hides the rest. `which` is an
// index or an enumerator; one that is out of range throws.
template <class T, class Index>
void ShowOnly(const std::vector<Handle<T>>& choices, Index which) {
    const Handle<T>& chosen = choices.at(static_cast<std::size_t>(which));
    for (const Handle<T>& choice : choices)
        choice->Hide();
    chosen->Show();
}

} // namespace Engine
