#include "engine/scene/Scene.h"

#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Template.h"

#include <optional>

namespace Engine {
namespace {

std::string sceneName;
std::optional<std::string> requestedScene;

// In the order in which they became live. One that leaves is a null until the end of the frame, so that a pass over
// the list survives whatever its hooks do.
std::vector<Component*> liveComponents;
std::vector<std::unique_ptr<SceneObject>> destroyedObjects;
float physicsBacklog = 0;

} // namespace

void Scene::Load(std::string name) {
    requestedScene = std::move(name);
}

const std::string& Scene::Name() {
    return sceneName;
}

SceneObject& Scene::Root() {
    // Never destroyed: components would otherwise go after the statics that they use.
    static SceneObject& root = *[] {
        auto* object = new SceneObject;
        object->activeInHierarchy = true;
        return object;
    }();
    return root;
}

void Scene::RunFrame(double realSeconds, const Action& input, const Action& draw) {
    Time::BeginFrame(realSeconds);
    LoadRequested();
    Guard([&] { Call(input); });
    RunStarts();
    RunPhysics();
    RunHook(&Component::OnUpdate);
    Scheduler::ResumeFrameWaits();
    RunHook(&Component::OnAnimate);
    Scheduler::ResumeAnimationWaits();
    RunHook(&Component::OnLateUpdate);
    Call(draw);
    Scheduler::ResumeEndOfFrameWaits();
    FreeDestroyed();
}

void Scene::LoadRequested() {
    if (!requestedScene)
        return;
    const FatalErrors startingUp;
    sceneName = *std::exchange(requestedScene, std::nullopt);
    for (SceneObject* object : std::vector(Root().Children())) {
        if (!object->persistent)
            object->Destroy();
    }
    Template("Scenes/" + sceneName).Instantiate();
    RunStarts();
}

void Scene::RunStarts() {
    // The list grows as starts activate other objects; those start in this pass too.
    for (std::size_t i = 0; i < liveComponents.size(); ++i) {
        Component* component = liveComponents[i];
        if (component && !std::exchange(component->started, true))
            Guard([&] { component->OnStarted(); });
    }
}

void Scene::RunPhysics() {
    for (physicsBacklog += Time::Delta(); physicsBacklog >= Time::PHYSICS_STEP; physicsBacklog -= Time::PHYSICS_STEP)
        RunHook(&Component::OnPhysicsStep);
}

void Scene::RunHook(void (Component::*hook)()) {
    for (std::size_t i = 0, count = liveComponents.size(); i < count; ++i) {
        Component* component = liveComponents[i];
        if (component && component->started)
            Guard([&] { (component->*hook)(); });
    }
}

void Scene::NotifyPause(bool paused) {
    for (Component* component : FindAll<Component>()) {
        if (component->live)
            Guard([&] { component->OnApplicationPause(paused); });
    }
}

void Scene::NotifyQuit() {
    for (Component* component : FindAll<Component>()) {
        if (component->live)
            Guard([&] { component->OnApplicationQuit(); });
    }
}

void Scene::Clear() {
    // A hook may bring a service back to life; it goes in its turn.
    while (!Root().Children().empty())
        Root().Children().back()->Destroy();
    Scheduler::StopAll();
    FreeDestroyed();
    sceneName.clear();
    requestedScene.reset();
}

void Scene::AddLive(Component& component) {
    component.liveSlot = liveComponents.size();
    liveComponents.push_back(&component);
}

void Scene::RemoveLive(Component& component) {
    liveComponents[component.liveSlot] = nullptr;
}

void Scene::Bury(std::unique_ptr<SceneObject> object) {
    destroyedObjects.push_back(std::move(object));
}

void Scene::FreeDestroyed() {
    if (std::erase(liveComponents, nullptr) > 0) {
        for (std::size_t i = 0; i < liveComponents.size(); ++i)
            liveComponents[i]->liveSlot = i;
    }
    std::exchange(destroyedObjects, {}).clear();
}

} // namespace Engine
