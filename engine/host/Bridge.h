#pragma once

#include "engine/core/Action.h"

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

// Calls by name into classes on the phone's side, and their way back into the scene.
namespace Engine::Bridge {

class Object;
using ObjectPtr = std::shared_ptr<Object>;
using Value = std::variant<std::monostate, bool, int, std::string, ObjectPtr, Action>;
using Arguments = std::vector<Value>;

// A class (its static members, with the constructor as the method "new") or an instance.
class Object {
public:
    std::map<std::string, std::function<Value(const Arguments&)>, std::less<>> methods;
    std::map<std::string, Value, std::less<>> fields;

    // These throw Error for a member that it does not have.
    Value Call(std::string_view method, const Arguments& arguments = {}) const;
    const Value& Field(std::string_view name) const;
};

void RegisterClass(std::string name, ObjectPtr object);
// Null when the phone has no such class.
ObjectPtr FindClass(std::string_view name);
// Throws Error when it has none.
ObjectPtr GetClass(std::string_view name);

void SetCurrentActivity(ObjectPtr activity);
// Throws Error when there is none.
ObjectPtr CurrentActivity();

// In the next frame, sends `text` to `method` of the active scene object of that name.
void SendMessage(std::string objectName, std::string method, std::string text);
// For the frame loop.
void DeliverMessages();

} // namespace Engine::Bridge
