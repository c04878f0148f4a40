// The hierarchy and the life of a scene object. Its pose is in SceneObjectPose.cpp.
#include "engine/scene/SceneObject.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TreeBuilder.h"

#include <algorithm>

namespace Engine {
namespace {

// Goes breadth first: the queue grows while it is walked, so each level is tested before the next,
// and inactive objects count too. With `includeTop` the top itself is tested first.
SceneObject* FindShallowest(SceneObject& top, std::string_view name, bool includeTop) {
    std::vector<SceneObject*> queue = includeTop ? std::vector{&top} : top.Children();
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (queue[i]->Name() == name)
            return queue[i];
        const std::vector<SceneObject*>& children = queue[i]->Children();
        queue.insert(queue.end(), children.begin(), children.end());
    }
    return nullptr;
}

template <class Test>
SceneObject* FirstOf(const std::vector<SceneObject*>& objects, Test test) {
    const auto found = std::ranges::find_if(objects, test);
    return found == objects.end() ? nullptr : *found;
}

} // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = CreateUnborn(parent);
    object.name = std::move(name);
    object.Wake();
    return object;
}

SceneObject::~SceneObject() = default;

// The layer comes from the owner, and activeInHierarchy stays false until Wake. Adopt throws under
// a destroyed owner, and the new object is then freed.
SceneObject& SceneObject::CreateUnborn(SceneObject* parent) {
    SceneObject& owner = parent ? *parent : Scene::Root();
    owner.Adopt(std::unique_ptr<SceneObject>(new SceneObject));
    SceneObject& object = *owner.children.back();
    object.layer = owner.layer;
    return object;
}

// Activity is spread first, so that OnCreated already sees the right switches. Liveness is updated
// only after the whole tree has been through CreateComponents.
void SceneObject::Wake() {
    std::vector<Component*> woken;
    SpreadActivity(woken);
    CreateComponents();
    for (Component* component : woken)
        component->UpdateLiveness();
}

// Children come before the object's own components, so a parent's OnCreated finds them created.
// The child list is copied because a hook may change it.
void SceneObject::CreateComponents() {
    for (SceneObject* child : std::vector(children))
        child->CreateComponents();
    for (Component* component : FindAll<Component>()) {
        if (!dying && !std::exchange(component->created, true))
            component->OnCreated();
    }
}

SceneObject& SceneObject::Clone(SceneObject* parent) {
    return TreeBuilder::Copy(*this, parent);
}

// All objects of the subtree are marked before a hook runs, so a second call from a hook returns
// at once. The components are then switched off, OnDestroyed runs while the handles still work,
// the handles are emptied, and the subtree leaves its parent last.
void SceneObject::Destroy() {
    if (dying)
        return;
    const std::vector<SceneObject*> objects = Subtree(Search::All);
    std::vector<Component*> doomed;
    for (SceneObject* object : objects) {
        // A descendant that is dying already is in the middle of its own Destroy, further up the stack.
        if (!std::exchange(object->dying, true))
            object->Collect(doomed);
    }

    RefreshActivity();
    for (Component* component : doomed) {
        // A tree that failed while it was being built can hold components that had no OnCreated,
        // and these get no OnDestroyed either.
        if (component->created)
            component->OnDestroyed();
    }

    for (Component* component : doomed)
        component->EmptyHandles();
    for (SceneObject* object : objects)
        object->EmptyHandles();
    Scene::Bury(Detach());
}

void SceneObject::KeepAcrossScenes() {
    SetParent(nullptr);
    persistent = true;
}

std::string SceneObject::Path() const {
    return Parent() ? parent->Path() + '/' + name : name;
}

void SceneObject::SetActive(bool on) {
    if (std::exchange(active, on) != on)
        RefreshActivity();
}

// Every switch is set before the first hook runs, and each component then looks afresh at its own, so a hook may
// switch any of them again.
void SceneObject::RefreshActivity() {
    std::vector<Component*> changed;
    SpreadActivity(changed);
    for (Component* component : changed)
        component->UpdateLiveness();
}

void SceneObject::SpreadActivity(std::vector<Component*>& changed) {
    const bool wanted = active && !dying && parent && parent->activeInHierarchy;
    // The objects below depend on this result and on their own switches, so an unchanged result
    // ends the walk. Switching on a child of a hidden parent, for example, changes nothing yet.
    if (std::exchange(activeInHierarchy, wanted) == wanted)
        return;
    for (const auto& component : components) {
        changed.push_back(component.get());
        if (!wanted)
            component->StopAllRoutines();
    }
    for (SceneObject* child : children)
        child->SpreadActivity(changed);
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    SceneObject& owner = newParent ? *newParent : Scene::Root();
    if (dying || owner.dying)
        throw Error("cannot put {} under {}: one of them is destroyed", name, owner.name);
    for (const SceneObject* above = &owner; above; above = above->parent) {
        if (above == this)
            throw Error("cannot put {} below itself", Path());
    }

    // The pose is read before Detach, which clears the parent that it is derived from. The checks
    // above come first as well, because a throw from Adopt would free the detached object.
    const WorldPose pose = GetWorldPose();
    owner.Adopt(Detach());
    if (keep == Keep::WorldPose)
        SetWorldPose(pose);
    RefreshActivity();
}

// Both lists grow together, which keeps their indices equal, as Detach needs. Activity is not
// updated here, so callers follow with RefreshActivity or Wake.
void SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    if (dying)
        throw Error("cannot add a child to {}, which is destroyed", name);
    child->parent = this;
    child->InvalidatePose();
    children.push_back(child.get());
    ownedChildren.push_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto index = std::ranges::find(parent->children, this) - parent->children.begin();
    std::unique_ptr<SceneObject> self = std::move(parent->ownedChildren[index]);
    parent->children.erase(parent->children.begin() + index);
    parent->ownedChildren.erase(parent->ownedChildren.begin() + index);
    parent = nullptr;
    return self;
}

std::vector<SceneObject*> SceneObject::Subtree(Search search) {
    std::vector<SceneObject*> objects;
    CollectSubtree(search, objects);
    return objects;
}

// The starting object is included even when it is off. Under Search::Active, a child that is off
// leaves out its whole subtree, whatever the switches below it.
void SceneObject::CollectSubtree(Search search, std::vector<SceneObject*>& objects) {
    objects.push_back(this);
    for (SceneObject* child : children) {
        if (child->active || search == Search::All)
            child->CollectSubtree(search, objects);
    }
}

SceneObject* SceneObject::FindByName(std::string_view wanted, Search search) {
    return FirstOf(Subtree(search), [&](const SceneObject* object) { return object->name == wanted; });
}

SceneObject* SceneObject::FindByTag(std::string_view wanted, Search search) {
    return FirstOf(Subtree(search), [&](const SceneObject* object) { return object->tag == wanted; });
}

// Takes the first child of each name and does not go back: with two children A, of which only the
// second has a B, "A/B" gives null.
SceneObject* SceneObject::FindChild(std::string_view path) {
    SceneObject* found = this;
    for (const std::string_view step : Words(path, '/')) {
        found = FirstOf(found->children, [&](const SceneObject* child) { return child->name == step; });
        if (!found)
            break;
    }
    return found;
}

// Only the first step may match this object itself. Later ones look strictly below the last match,
// so "A/A" needs two objects.
SceneObject* SceneObject::FindNearest(std::string_view path) {
    if (path == ".")
        return this;
    SceneObject* found = this;
    bool firstStep = true;
    for (const std::string_view step : Words(path, '/')) {
        found = FindShallowest(*found, step, std::exchange(firstStep, false));
        if (!found)
            break;
    }
    return found;
}

Component& SceneObject::AttachUnborn(std::unique_ptr<Component> component) {
    if (dying)
        throw Error("cannot add a component to {}, which is destroyed", name);
    component->object = this;
    return *components.emplace_back(std::move(component));
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = AttachUnborn(std::move(component));
    // Set before the hook, so that if OnCreated destroys the object, the component still gets its
    // OnDestroyed.
    attached.created = true;
    attached.OnCreated();
    attached.UpdateLiveness();
    return attached;
}

void SceneObject::ThrowMissing(std::string_view typeName) const {
    throw Error("{} has no {}", Path(), typeName);
}

void SceneObject::SendMessage(std::string_view method, std::string_view text) {
    // The list is a copy, so components that a handler adds get no message, and those that it
    // destroys are skipped. Whether the object is active plays no part.
    for (Component* component : FindAll<Component>()) {
        if (!component->IsDestroyed())
            component->OnMessage(method, text);
    }
}

} // namespace Engine
