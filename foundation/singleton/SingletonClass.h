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
        // A function's static is made once, under a lock of its own: a second thread waits for the first.
        static T object;
        return object;
    }

protected:
    SingletonClass() = default;
    ~SingletonClass() = default;
};

} // namespace Tarnex
