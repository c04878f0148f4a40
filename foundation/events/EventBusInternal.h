#pragma once

#include "foundation/events/EventHandler.h"
#include "foundation/singleton/SingletonMB.h"

#include <unordered_map>

namespace Tarnex::EventBusSystem {

class HandlerList;

// One channel of the bus: handlers see only the actions of their own tag and enumeration.
struct DictionaryKey {
    std::string Tag;
    std::type_index Type;

    bool operator==(const DictionaryKey&) const = default;

    struct Hash {
        std::size_t operator()(const DictionaryKey& key) const {
            return std::hash<std::string>()(key.Tag) ^ key.Type.hash_code();
        }
    };
};

// The object behind EventBus, which holds the handlers.
class EventBusInternal final : public SingletonMB<EventBusInternal> {
public:
    static constexpr std::string_view DefaultTag = "default";

    void Subscribe(std::string_view tag, EventHandler handler);
    void Unsubscribe(std::string_view tag, const EventHandler& handler);
    void Clear();

    template <Enumeration T>
    void Dispatch(std::string_view tag, T action, const EventParam& param) {
        if (!Deliver({std::string(tag), typeid(T)}, static_cast<int>(action), param))
            WarnUndelivered(tag, Describe(action), param);
    }

private:
    // The lists are shared so that one outlives a Clear made by one of its own handlers.
    using Table = std::unordered_map<DictionaryKey, std::shared_ptr<HandlerList>, DictionaryKey::Hash>;

    Table& TableOf(const EventHandler& handler);
    // False when the channel has never had a handler of a kind that this event reaches.
    bool Deliver(const DictionaryKey& key, int action, const EventParam& param);
    static void WarnUndelivered(std::string_view tag, std::string_view action, const EventParam& param);

    Table eventObservers;
    Table eventWithParamObservers;
};

} // namespace Tarnex::EventBusSystem
