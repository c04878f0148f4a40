#pragma once

namespace Tarnex {

// A plain object that exists once, made on first use from any thread. T keeps its constructor private and names
// SingletonClass<T> as a friend.
template <class T>
class SingletonClass {
public:
    SingletonClass(const SingletonClass&) = delete;
    SingletonClass& operator=(const SingletonClass&) = delete;

    static T& instance() {
        static T object;
        return object;
    }

protected:
    SingletonClass() = default;
    ~SingletonClass() = default;
};

} // namespace Tarnex
