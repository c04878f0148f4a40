#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

// The objects that exist now, and the order in which a frame visits them.
class Scene {
public:
    // At the start of the next frame, replaces all but the kept objects by the tree of "Scenes/<name>".
    static void Load(std::string name);
    static const std::string& Name();

    // The hidden object whose children are the top of the scene.
    static SceneObject& Root();

    // These see only active objects.
    static SceneObject* FindByName(std::string_view name) { return Root().FindByName(name); }
    static SceneObject* FindByTag(std::string_view tag) { return Root().FindByTag(tag); }
    template <class T>
    static T* Find() {
        return Root().FindBelow<T>();
    }
    template <class T>
    static std::vector<T*> FindAll() {
        return Root().FindAllBelow<T>();
    }

    // One whole frame, `realSeconds` after the last. The frame loop passes what it does in between: `input` runs
    // before the starts, `draw` after the late updates. An error in loading a scene, or in starting it, is thrown.
    static void RunFrame(double realSeconds, const Action& input = {}, const Action& draw = {});

    static void NotifyPause(bool paused);
    static void NotifyQuit();
    // Destroys every object and stops every routine.
    static void Clear();

private:
    friend class Component;
    friend class SceneObject;

    static void AddLive(Component& component);
    static void RemoveLive(Component& component);
    static void Bury(std::unique_ptr<SceneObject> object);

    static void LoadRequested();
    static void RunStarts();
    static void RunPhysics();
    static void RunHook(void (Component::*hook)());
    static void FreeDestroyed();
};

} // namespace Engine
