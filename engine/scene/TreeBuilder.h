#pragma once

#include "engine/scene/ObjectPlan.h"

#include <map>

namespace Engine {

class Component;
class SceneObject;
class Tracked;

// Makes whole trees of objects, from a plan or as a copy of another: first every object and component, then every
// field, and only then the hooks.
class TreeBuilder {
public:
    static SceneObject& Build(const ObjectPlan& plan, SceneObject* parent);
    static SceneObject& Copy(SceneObject& source, SceneObject* parent);

private:
    struct Unbound {
        Component* component;
        const ObjectPlan::ComponentPlan* plan;
    };
    using Copies = std::map<Tracked*, Tracked*>;

    template <class Steps>
    static SceneObject& Assemble(SceneObject* parent, Steps steps);

    void Fill(SceneObject& object, const ObjectPlan& plan);
    static void ApplySettings(SceneObject& object, const ObjectPlan& plan);
    void Bind(Component& component, const ObjectPlan::ComponentPlan& plan) const;
    static void Mirror(SceneObject& source, SceneObject& copy, const SceneObject& copyRoot, Copies& copies);

    std::vector<Unbound> unbound;
    std::map<ObjectPlan::FileUse, SceneObject*> fileRoots;
};

} // namespace Engine
