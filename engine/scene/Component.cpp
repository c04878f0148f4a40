/*
 * Keeps a component's live state in step with three conditions: it has been created, it is
 * enabled, and its object is active in the hierarchy. A change of state enters it in or takes it
 * off Scene's live list before its hook runs.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace Engine {

void Component::Show(bool shown) {
    object->SetActive(shown);
}

void Component::SetEnabled(bool on) {
    enabled = on;
    UpdateLiveness();
}

Task Component::StartRoutine(Routine routine) {
    if (!object->IsActiveInHierarchy()) {
        Log::Warning("a routine cannot start on the inactive object " + object->Path());
        return {};
    }
    // Finished tasks go first, so the list does not grow with each routine ever started.
    std::erase_if(routines, [](const Task& task) { return !task.IsRunning(); });
    // The task is on the list before its first step, which may deactivate this very object.
    Task task = Scheduler::Add(std::move(routine));
    routines.push_back(task);
    Scheduler::RunFirstStep(task);
    return task;
}

void Component::StopAllRoutines() {
    for (Task& task : routines)
        task.Stop();
    routines.clear();
}

void Component::UpdateLiveness() {
    const bool wanted = created && enabled && object->IsActiveInHierarchy();
    if (wanted == live)
        return;
    // Set before the hooks: an OnActivated that calls SetEnabled(false) comes back in here and
    // must find the component live.
    live = wanted;
    if (live) {
        Scene::AddLive(*this);
        OnActivated();
    } else {
        Scene::RemoveLive(*this);
        OnDeactivated();
    }
}

} // namespace Engine
