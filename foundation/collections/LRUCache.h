#pragma once

#include "engine/core/Error.h"

#include <list>
#include <unordered_map>

namespace Tarnex {

// Holds at most `capacity` values, dropping the least recently used to make room. A key counts as used when it is
// first added and whenever Get finds it; Has and replacing its value do not count.
template <class TKey, class TValue>
class LRUCache {
public:
    explicit LRUCache(int capacity) : capacity(capacity) {
        if (capacity < 1)
            throw Engine::Error("A cache cannot have a capacity of {}", capacity);
    }
    LRUCache(const LRUCache&) = delete;
    LRUCache& operator=(const LRUCache&) = delete;

    bool Has(const TKey& key) const { return dict.contains(key); }

    // The type's default for a key that is not held.
    TValue Get(const TKey& key) {
        const auto entry = dict.find(key);
        if (entry == dict.end())
            return TValue{};
        queue.splice(queue.end(), queue, entry->second.place);
        return entry->second.value;
    }
    // Reading `cache[key]` is Get, and assigning to it is Add.
    struct Element {
        operator TValue() const { return cache.Get(key); }
        void operator=(TValue value) const { cache.Add(key, std::move(value)); }

        LRUCache& cache;
        TKey key;
    };
    Element operator[](TKey key) { return {*this, std::move(key)}; }

    TValue Add(const TKey& key, TValue value) {
        if (!Has(key)) {
            CheckCapacity();
            dict[key].place = queue.insert(queue.end(), key);
        }
        return dict[key].value = std::move(value);
    }

    void Remove(const TKey& key) {
        if (const auto removed = dict.extract(key))
            queue.erase(removed.mapped().place);
    }

private:
    struct Entry {
        TValue value{};
        typename std::list<TKey>::iterator place;
    };

    void CheckCapacity() {
        if (std::ssize(dict) == capacity)
            Remove(queue.front());
    }

    std::unordered_map<TKey, Entry> dict;
    // Least recent first.
    std::list<TKey> queue;
    int capacity;
};

} // namespace Tarnex
