/*
 * Reads a component's fields and properties by name as std::any. FindField and FindProperty return
 * an empty optional for a miss, and Require turns that into the exception type its caller names.
 * Both finders put the component a value refers to beside it, and ReadNested follows that from one
 * part of a path to the next.
 */
#include "foundation/objects/ObjectExtension.h"

#include "engine/scene/Fields.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Tarnex::ObjectExtension {
namespace {

using Engine::Component;

struct Member {
    std::any value;
    // The component that the value refers to, if it does.
    Component* referent = nullptr;
};

std::optional<Member> FindField(Component& obj, std::string_view name) {
    Engine::Fields fields;
    // The fields are declared afresh for each lookup, and the result is taken out before the local
    // list goes away.
    obj.DeclareFields(fields);
    const Engine::Field* field = fields.Find(name);
    if (!field)
        return std::nullopt;
    return Member{field->Value(), field->Referent()};
}

std::optional<Member> FindProperty(Component& obj, std::string_view name) {
    PropertyOwner::Properties properties;
    // A component that is no PropertyOwner leaves the map empty, so a property lookup on it is a
    // plain miss.
    if (auto* owner = dynamic_cast<PropertyOwner*>(&obj))
        owner->DeclareProperties(properties);
    const auto property = properties.find(name);
    if (property == properties.end())
        return std::nullopt;
    const std::any value = property->second();
    // any_cast matches the exact type, so a handle to a more derived component yields no referent,
    // and a path cannot go on through it.
    const auto* handle = std::any_cast<Engine::Handle<Component>>(&value);
    return Member{value, handle ? handle->Get() : nullptr};
}

std::string ClassNameOf(const Component& obj) {
    // The demangled name is allocated with malloc, hence std::free. If demangling fails, the raw
    // type name is used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(obj).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled ? demangled.get() : typeid(obj).name();
    // Keeps what follows the last colon. Without one, rfind gives npos, and adding 1 wraps to 0,
    // which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

template <class Exception>
Member Require(std::optional<Member> member, std::string_view kind, const Component& obj, std::string_view name) {
    if (!member) {
        throw Exception(fmt::format("Couldn't find {} with the name of '{}' inside of the object '{}'", kind, name,
                                    ClassNameOf(obj)));
    }
    return std::move(*member);
}

Member RequireFieldOrProperty(Component& obj, std::string_view name) {
    // A field hides a property of the same name, and the property is then not evaluated.
    if (auto field = FindField(obj, name))
        return std::move(*field);
    return Require<PropertyOrFieldNotFoundException>(FindProperty(obj, name), "a filed nor a property", obj, name);
}

template <class... Types>
bool IsOneOf(const std::type_info& type) {
    return ((type == typeid(Types)) || ...);
}

} // namespace

bool IsNumbericType(const std::type_info& type) {
    // Types are compared exactly: bool and plain char are not in the list and do not count.
    return IsOneOf<signed char, unsigned char, short, unsigned short, int, unsigned, long, unsigned long, long long,
                   unsigned long long, float, double, long double>(type);
}

std::any ReadField(Component& obj, std::string_view name) {
    return Require<FieldNotFoundException>(FindField(obj, name), "a field", obj, name).value;
}

std::any ReadProperty(Component& obj, std::string_view name) {
    return Require<PropertyNotFoundException>(FindProperty(obj, name), "a property", obj, name).value;
}

std::any ReadFieldOrProperty(Component& obj, std::string_view name) {
    return RequireFieldOrProperty(obj, name).value;
}

std::any ReadNested(Component& obj, std::string_view path) {
    const std::size_t dot = path.find('.');
    const Member member = RequireFieldOrProperty(obj, path.substr(0, dot));
    if (dot == std::string_view::npos)
        return member.value;
    // A referent is needed only if the path goes on. For "a.b.c", a is read here and "b.c" on the
    // component it refers to.
    if (!member.referent)
        throw Engine::Error("'{}' of '{}' refers to no component", path.substr(0, dot), ClassNameOf(obj));
    return ReadNested(*member.referent, path.substr(dot + 1));
}

} // namespace Tarnex::ObjectExtension
