#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

#include <glm/ext/quaternion_float.hpp>

#include <string>

namespace Engine {

enum class Layer { Default, UI };

// Whether a search goes into objects below the one asked that are switched off.
enum class Search { Active, All };

// A node of the scene: a name, a place, children and components. Its parent owns it.
class SceneObject final : public Tracked {
public:
    // An empty, active object on its parent's layer; without a parent, at the top of the current scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject();

    // A copy of this subtree under `parent`, with the same local pose. References inside it are aimed at the copies.
    SceneObject& Clone(SceneObject* parent);
    // Detaches the subtree and empties its handles now. The memory goes at the end of the frame.
    void Destroy();
    // Moves it to the top of the scene, where it survives scene loads.
    void KeepAcrossScenes();

    const std::string& Name() const { return name; }
    void SetName(std::string text) { name = std::move(text); }
    // The names from the top of the scene down to this object, with slashes between.
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string text) { tag = std::move(text); }
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value) { layer = value; }

    // Its own switch, and whether the switches of all its ancestors are on as well.
    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool on);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    // Both apply to everything drawn at or below this object.
    float Opacity() const { return opacity; }
    void SetOpacity(float value) { opacity = value; }
    bool IsGreyed() const { return greyed; }
    void SetGreyed(bool on) { greyed = on; }

    // The hierarchy. Take a copy of Children before a loop that adds, moves or destroys any.

    SceneObject* Parent() const { return parent && parent->parent ? parent : nullptr; }
    const std::vector<SceneObject*>& Children() const { return children; }
    enum class Keep { WorldPose, LocalPose };
    // Makes this the last child of `newParent`, or moves it to the top of the scene.
    void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPose);

    // Searches go depth first, and begin with this object.

    std::vector<SceneObject*> Subtree(Search search = Search::Active);
    SceneObject* FindByName(std::string_view wanted, Search search = Search::Active);
    SceneObject* FindByTag(std::string_view wanted, Search search = Search::Active);
    // "A/B" is the child B of the child A, active or not.
    SceneObject* FindChild(std::string_view path);
    // As scene data means it: "A/B" is the shallowest B below the shallowest A, active or not.
    SceneObject* FindNearest(std::string_view path);

    // Components. Find gives null where Get throws.

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    T& Add() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
    template <class T>
    T* Find() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }
    template <class T>
    T& Get() const {
        T* match = Find<T>();
        if (!match)
            ThrowMissing(TypeName<T>());
        return *match;
    }
    template <class T>
    T& GetOrAdd() {
        T* match = Find<T>();
        return match ? *match : Add<T>();
    }
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> matches;
        Collect(matches);
        return matches;
    }
    template <class T>
    std::vector<T*> FindAllBelow(Search search = Search::Active) {
        std::vector<T*> matches;
        for (const SceneObject* object : Subtree(search))
            object->Collect(matches);
        return matches;
    }
    template <class T>
    T* FindBelow(Search search = Search::Active) {
        const std::vector<T*> matches = FindAllBelow<T>(search);
        return matches.empty() ? nullptr : matches.front();
    }
    template <class T>
    T& GetBelow(Search search = Search::Active) {
        T* match = FindBelow<T>(search);
        if (!match)
            ThrowMissing(TypeName<T>());
        return *match;
    }
    // On this object or its nearest ancestor that has one.
    template <class T>
    T* FindAbove() const {
        T* match = Find<T>();
        return match || !parent ? match : parent->FindAbove<T>();
    }

    void SendMessage(std::string_view method, std::string_view text = "");

    // The pose. Angles are degrees, applied about z, then x, then y; positive z turns counter-clockwise.

    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 position);
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 scale);
    Vec3 LocalAngles() const;
    void SetLocalAngles(Vec3 degrees);

    Vec3 Position() const { return ToWorld().origin; }
    void SetPosition(Vec3 position);
    Vec3 Angles() const;
    void SetAngles(Vec3 degrees);
    // Where the object's y axis points in the world.
    Vec3 Up() const;

    const Affine& ToWorld() const;
    Vec3 WorldToLocal(Vec3 point) const { return ToWorld().Inverse().Point(point); }

private:
    friend class Scene;
    friend class TreeBuilder;

    struct WorldPose {
        Vec3 position;
        glm::quat rotation;
        Vec3 scale;
    };

    SceneObject() = default;

    template <class T>
    void Collect(std::vector<T*>& matches) const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                matches.push_back(match);
        }
    }
    [[noreturn]] void ThrowMissing(std::string_view typeName) const;

    // A tree is put together unborn, with no hooks running, and then woken as a whole.
    static SceneObject& CreateUnborn(SceneObject* parent);
    Component& AttachUnborn(std::unique_ptr<Component> component);
    void Wake();

    Component& Attach(std::unique_ptr<Component> component);
    void Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void CollectSubtree(Search search, std::vector<SceneObject*>& objects);
    void SpreadActivity(std::vector<Component*>& changed);
    void RefreshActivity();
    void CreateComponents();
    void InvalidatePose();
    glm::quat Rotation() const;
    void SetRotation(glm::quat rotation);
    Vec3 WorldScale() const;
    WorldPose GetWorldPose() const;
    void SetWorldPose(const WorldPose& pose);

    std::string name;
    std::string tag;
    Layer layer = Layer::Default;
    float opacity = 1;
    bool greyed = false;
    bool active = true;
    bool activeInHierarchy = false;
    bool persistent = false;
    bool dying = false;

    SceneObject* parent = nullptr;
    // The same objects in the same order: one list to hand out, and one to own them.
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<SceneObject>> ownedChildren;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition{0};
    Vec3 localScale{1};
    glm::quat localRotation{1, 0, 0, 0};
    mutable Affine toWorld;
    mutable bool poseIsStale = true;
};

} // namespace Engine
