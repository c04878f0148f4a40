#pragma once

#include "foundation/events/GameEventType.h"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// What writing a Stored value does beyond storing it.
struct WriteRule {
    // Writing the value that is already there does nothing at all.
    bool changeOnly = false;
    std::optional<GameEventType> event;
    bool eventCarriesValue = false;

    static constexpr WriteRule ChangeOnly() { return {true, std::nullopt}; }
    static constexpr WriteRule OnChange(GameEventType event) { return {true, event}; }
    static constexpr WriteRule OnWrite(GameEventType event) { return {false, event}; }
    constexpr WriteRule WithValue() const { return {changeOnly, event, true}; }
};

// One value of the player's profile, which reads and assigns like a variable of type T: an int, a bool, a text or a
// list of ints. It holds nothing itself; every read and every write goes to EncryptedPrefs.
template <class T>
class Stored {
public:
    // What a missing or tampered value reads as: a constant or, for any type, a function asked at each such read.
    using Constant = std::conditional_t<std::integral<T>, T, std::monostate>;
    using Fallback = std::variant<Constant, T (*)()>;
    // Takes the place of the plain write, and calls SetSilently when it sees fit.
    using Writer = void (*)(T value);

    constexpr explicit Stored(std::string_view key, Fallback fallback = {}, WriteRule rule = {},
                              Writer writer = nullptr)
        : key(key), fallback(fallback), rule(rule), writer(writer) {}
    // `auto coins = UserStorage::Coin` would not be a snapshot, so it does not compile.
    Stored(const Stored&) = delete;

    constexpr std::string_view Key() const { return key; }

    T Get() const;
    void Set(const T& value) const;
    // Only stores: no test for a change, no event, no writer.
    void SetSilently(const T& value) const;

    operator T() const { return Get(); }
    void operator=(const T& value) const { Set(value); }
    void operator=(const Stored& other) const { Set(other.Get()); }
    void operator+=(std::same_as<T> auto amount) const { Set(Get() + amount); }
    void operator-=(std::same_as<T> auto amount) const { Set(Get() - amount); }

private:
    std::string_view key;
    Fallback fallback;
    WriteRule rule;
    Writer writer;
};

// Numbers compare through their conversion; texts need this.
inline bool operator==(const Stored<std::string>& stored, std::string_view text) {
    return stored.Get() == text;
}
