/*
 * Holds the tables through which the game calls the phone's classes by name, and the queue that
 * carries messages back. SendMessage only queues; DeliverMessages, run with the frame's input,
 * passes the texts to scene objects.
 */
#include "engine/host/Bridge.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace Engine::Bridge {
namespace {

struct Message {
    std::string objectName;
    std::string method;
    std::string text;
};

std::map<std::string, ObjectPtr, std::less<>> classes;
ObjectPtr currentActivity;
std::vector<Message> messages;

} // namespace

Value Object::Call(std::string_view method, const Arguments& arguments) const {
    const auto found = methods.find(method);
    if (found == methods.end())
        throw Error("the phone has no method {}", method);
    // A copy, so that the function stays alive should it change the table of methods while it
    // runs.
    const auto body = found->second;
    return body(arguments);
}

const Value& Object::Field(std::string_view name) const {
    const auto found = fields.find(name);
    if (found == fields.end())
        throw Error("the phone has no field {}", name);
    return found->second;
}

void RegisterClass(std::string name, ObjectPtr object) {
    // Registering a name again replaces the earlier object; whoever holds a pointer to that one
    // keeps it.
    classes[std::move(name)] = std::move(object);
}

ObjectPtr FindClass(std::string_view name) {
    const auto found = classes.find(name);
    return found == classes.end() ? nullptr : found->second;
}

ObjectPtr GetClass(std::string_view name) {
    if (ObjectPtr found = FindClass(name))
        return found;
    throw Error("the phone has no class {}", name);
}

void SetCurrentActivity(ObjectPtr activity) {
    currentActivity = std::move(activity);
}

ObjectPtr CurrentActivity() {
    if (!currentActivity)
        throw Error("the phone has no current activity");
    return currentActivity;
}

void SendMessage(std::string objectName, std::string method, std::string text) {
    messages.push_back({std::move(objectName), std::move(method), std::move(text)});
}

void DeliverMessages() {
    // The queue is emptied before the first delivery, so a message sent by a receiver waits for
    // the next call instead of upsetting this loop.
    for (const Message& message : std::exchange(messages, {})) {
        // The receiver is looked up now, not when the message was sent. Guard confines a failure
        // to the one message.
        if (SceneObject* object = Scene::FindByName(message.objectName))
            Guard([&] { object->SendMessage(message.method, message.text); });
        else
            Log::Warning(fmt::format("No object {} to take the message {}", message.objectName, message.method));
    }
}

} // namespace Engine::Bridge
