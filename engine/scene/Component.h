#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

#include <string_view>
#include <vector>

namespace Engine {

class Fields;
class SceneObject;

// A piece of behaviour or looks on a scene object. It is live while it is enabled and its object is active in the
// hierarchy; only live components get the per-frame hooks.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *object; }

    // Short for activating and deactivating the component's object.
    void Show(bool shown = true);
    void Hide() { Show(false); }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    bool IsLive() const { return live; }

    // The first step runs inside this call. Deactivating the object stops the routine; on an inactive object it does
    // not start, and a warning says so.
    Task StartRoutine(Routine routine);
    Task CallAfter(float seconds, Action action) { return StartRoutine(After(Seconds(seconds), std::move(action))); }
    void StopAllRoutines();

    // Lists what scene data may set. The one list serves loading, copying and looking a field up by name.
    // An override calls its base's first.
    virtual void DeclareFields(Fields&) {}

protected:
    // Once, active or not, when the fields of the whole new tree are bound. Children come before their parents.
    virtual void OnCreated() {}
    virtual void OnActivated() {}
    // Once, before the first update.
    virtual void OnStarted() {}
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    // After the routines: the turn of tweeners and clips.
    virtual void OnAnimate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDeactivated() {}
    virtual void OnDestroyed() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // From SceneObject::SendMessage: a clip's event, or an answer from the phone's side of the bridge.
    virtual void OnMessage(std::string_view /*method*/, std::string_view /*text*/) {}

private:
    friend class Scene;
    friend class SceneObject;

    void UpdateLiveness();

    SceneObject* object = nullptr;
    std::vector<Task> routines;
    std::size_t liveSlot = 0;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool live = false;
};

} // namespace Engine
