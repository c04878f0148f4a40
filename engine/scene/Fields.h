#pragma once

#include "engine/core/Color.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"

#include <any>
#include <optional>

namespace Engine {

// How scene data spells each kind of value. Another type becomes usable as a field by an overload in its own
// namespace. Each throws Error for a text that it cannot use.
void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, float& value);
void ParseValue(std::string_view text, std::string& value);
void ParseValue(std::string_view text, Vec2& value);
void ParseValue(std::string_view text, Vec3& value);
void ParseValue(std::string_view text, Color& value);
// For an enumeration: where `text` stands among `names`.
int IndexOfName(std::string_view text, const std::vector<std::string_view>& names);

// What a field needs from the loader, or from a copy in progress, to refer to other objects.
struct Links {
    // The object that a text names; throws when there is none.
    std::function<SceneObject&(std::string_view)> resolve;
    // The copy of an object or a component that lies inside the copied subtree; anything else is returned as it is.
    std::function<Tracked*(Tracked*)> counterpart;
};

// How a value is read and copied: plainly here, and with references in the forms below.
template <class T>
struct FieldTraits {
    static void Parse(std::string_view text, T& value, const Links&) { ParseValue(text, value); }
    static void Relink(T&, const Links&) {}
};

template <class T>
struct FieldTraits<Handle<T>> {
    static void Parse(std::string_view text, Handle<T>& handle, const Links& links) {
        if (text.empty())
            handle = nullptr;
        else if constexpr (std::same_as<T, SceneObject>)
            handle = links.resolve(text);
        else
            handle = links.resolve(text).template Get<T>();
    }
    static void Relink(Handle<T>& handle, const Links& links) {
        handle = static_cast<T*>(links.counterpart(handle.Get()));
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void Parse(std::string_view text, std::vector<T>& list, const Links& links) {
        list.clear();
        // A dash keeps a place in the list empty.
        for (const std::string_view word : Words(text, ','))
            FieldTraits<T>::Parse(word == "-" ? "" : word, list.emplace_back(), links);
    }
    static void Relink(std::vector<T>& list, const Links& links) {
        for (T& element : list)
            FieldTraits<T>::Relink(element, links);
    }
};

template <class T>
struct FieldTraits<std::optional<T>> {
    static void Parse(std::string_view text, std::optional<T>& value, const Links& links) {
        FieldTraits<T>::Parse(text, value.emplace(), links);
    }
    static void Relink(std::optional<T>&, const Links&) {}
};

// One named member of a component or a settings asset.
class Field {
public:
    explicit Field(std::string_view name) : name(name) {}
    virtual ~Field() = default;

    const std::string& Name() const { return name; }

    virtual void Parse(std::string_view text, const Links& links) = 0;
    // `source` is the same field of another object of the same class.
    virtual void CopyFrom(const Field& source, const Links& links) = 0;
    virtual std::any Value() const = 0;
    // The component that it refers to, if it is a handle to one.
    virtual Component* Referent() const = 0;

private:
    std::string name;
};

// The list that DeclareFields fills. It refers to the members, so it must not outlive their owner.
class Fields {
public:
    // A number, switch, text, vector, colour, picture, template or handle; or a vector or optional of one.
    template <class T>
    void Add(std::string_view name, T& member) {
        list.push_back(std::make_unique<Member<T>>(name, member));
    }

    // An enumeration whose values, counting up from `first`, scene data spells as `names`.
    template <class E>
    void AddEnum(std::string_view name, E& member, std::vector<std::string_view> names, E first = E{}) {
        list.push_back(std::make_unique<Choice<E>>(name, member, std::move(names), first));
    }

    Field* Find(std::string_view name) const;
    const std::vector<std::unique_ptr<Field>>& All() const { return list; }

private:
    template <class T>
    struct Reference : Field {
        Reference(std::string_view name, T& member) : Field(name), member(member) {}

        void CopyFrom(const Field& source, const Links& links) override {
            member = static_cast<const Reference&>(source).member;
            FieldTraits<T>::Relink(member, links);
        }
        std::any Value() const override { return member; }
        Component* Referent() const override {
            if constexpr (std::convertible_to<T, Handle<Component>>)
                return Handle<Component>(member).Get();
            else
                return nullptr;
        }

        T& member;
    };

    template <class T>
    struct Member final : Reference<T> {
        using Reference<T>::Reference;

        void Parse(std::string_view text, const Links& links) override {
            FieldTraits<T>::Parse(text, this->member, links);
        }
    };

    template <class E>
    struct Choice final : Reference<E> {
        Choice(std::string_view name, E& member, std::vector<std::string_view> names, E first)
            : Reference<E>(name, member), names(std::move(names)), first(first) {}

        void Parse(std::string_view text, const Links&) override {
            this->member = static_cast<E>(static_cast<int>(first) + IndexOfName(text, names));
        }

        std::vector<std::string_view> names;
        E first;
    };

    std::vector<std::unique_ptr<Field>> list;
};

using ComponentFactory = std::unique_ptr<Component> (*)();
void RegisterComponent(std::string_view name, const std::type_info& type, ComponentFactory factory);

// Makes a component known to scene data by its class name. One goes in the class's source file:
//     static const Engine::Registration<PanelPause> registration;
template <class T>
struct Registration {
    Registration() {
        RegisterComponent(TypeName<T>(), typeid(T),
                          []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    }
};

} // namespace Engine
