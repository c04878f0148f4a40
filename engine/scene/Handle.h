#pragma once

#include "engine/core/TypeName.h"

#include <concepts>
#include <functional>
#include <memory>

namespace Engine {

// The base of everything that a Handle can refer to.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    // True from the moment of destruction, though the memory stays until the end of the frame.
    bool IsDestroyed() const { return !*alive; }

protected:
    Tracked() = default;
    ~Tracked() { EmptyHandles(); }

    void EmptyHandles() { *alive = false; }

private:
    template <class>
    friend class Handle;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyHandle(std::string_view typeName);

// How anything that outlives a call refers to a scene object or a component. It reads as empty once its target is
// destroyed, and using an empty one throws. T may be incomplete wherever the handle is only stored.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : target(object), alive(object ? static_cast<const Tracked*>(object)->alive : nullptr) {}
    Handle(T& object) : Handle(&object) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Handle(const Handle<Derived>& other)
        : Handle(other.Get()) {}

    T* Get() const { return alive && *alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const {
        if (!*this)
            ThrowEmptyHandle(TypeName<T>());
        return target;
    }
    T& operator*() const { return *operator->(); }

    // Handles are equal when they were made from the same target, even after it has gone, so they can key a map.
    bool operator==(const Handle& other) const { return alive == other.alive; }
    bool operator==(const T* object) const { return Get() == object; }

private:
    friend struct std::hash<Handle>;

    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

} // namespace Engine

template <class T>
struct std::hash<Engine::Handle<T>> {
    std::size_t operator()(const Engine::Handle<T>& handle) const { return std::hash<const T*>()(handle.target); }
};
