#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class ScrollView;

// Makes the ScrollView above it come to rest with one of this object's children in the middle of its window.
class CenterOnChild final : public Component {
public:
    // Runs when a child is chosen, before it has arrived.
    std::function<void(SceneObject& child)> onCenter;

    void CenterOn(SceneObject& child);
    // Chooses the child nearest to where the view's momentum would leave the middle. The end of a drag does this.
    void Recenter();
    SceneObject* Centered() const { return centered.Get(); }

private:
    ScrollView& View() const;

    Handle<SceneObject> centered;
};

} // namespace Engine
