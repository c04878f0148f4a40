#pragma once

#include "engine/scene/Component.h"
#include "foundation/objects/MemberLookupErrors.h"

#include <any>
#include <map>
#include <string>

namespace Tarnex {

// For a component that lets computed values be read by name, beside its fields. A property that a path should be
// able to go through gives a Handle<Component>.
class PropertyOwner {
public:
    using Properties = std::map<std::string, std::function<std::any()>, std::less<>>;

    virtual void DeclareProperties(Properties& properties) = 0;

protected:
    ~PropertyOwner() = default;
};

// Reads a component's members by name: its fields are those of DeclareFields. A missing member throws one of the
// member lookup errors, and a T that is not exactly the member's type std::bad_any_cast.
namespace ObjectExtension {

bool IsNumbericType(const std::type_info& type);
inline bool IsNumbericType(const std::any& obj) {
    return IsNumbericType(obj.type());
}

std::any ReadField(Engine::Component& obj, std::string_view name);
std::any ReadProperty(Engine::Component& obj, std::string_view name);
std::any ReadFieldOrProperty(Engine::Component& obj, std::string_view name);
std::any ReadNested(Engine::Component& obj, std::string_view path);

template <class T>
T GetField(Engine::Component& obj, std::string_view name) {
    return std::any_cast<T>(ReadField(obj, name));
}

template <class T>
T GetProperty(Engine::Component& obj, std::string_view name) {
    return std::any_cast<T>(ReadProperty(obj, name));
}

template <class T>
T GetFieldOrProperty(Engine::Component& obj, std::string_view name) {
    return std::any_cast<T>(ReadFieldOrProperty(obj, name));
}

// "a.b" is the member b of the component that the member a refers to. Throws Error when a refers to none.
template <class T>
T GetNestedObject(Engine::Component& obj, std::string_view path) {
    return std::any_cast<T>(ReadNested(obj, path));
}

} // namespace ObjectExtension
} // namespace Tarnex
