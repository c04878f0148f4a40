/*
 * Keeps handlers in two tables, with and without a parameter, and delivers events to them by tag
 * and enumeration type. Subscribe makes a channel's list when first needed. Unsubscribe leaves an
 * emptied list in place, so later events still count as delivered; only Clear removes it.
 */
#include "foundation/events/EventBusInternal.h"

#include "engine/core/Log.h"
#include "foundation/events/HandlerList.h"

namespace Tarnex::EventBusSystem {

void EventBusInternal::Subscribe(std::string_view tag, EventHandler handler) {
    // A new channel starts as a null pointer, which is filled at once.
    auto& list = TableOf(handler)[{std::string(tag), handler.ActionType()}];
    if (!list)
        list = std::make_shared<HandlerList>();
    list->Add(std::move(handler));
}

void EventBusInternal::Unsubscribe(std::string_view tag, const EventHandler& handler) {
    Table& table = TableOf(handler);
    if (const auto entry = table.find({std::string(tag), handler.ActionType()}); entry != table.end())
        entry->second->Remove(handler);
}

void EventBusInternal::Clear() {
    for (Table* table : {&eventObservers, &eventWithParamObservers}) {
        // A list that Deliver is still calling outlives the table, so clearing the table alone
        // would leave its handlers in it.
        for (const auto& [key, list] : *table)
            list->Clear();
        table->clear();
    }
}

EventBusInternal::Table& EventBusInternal::TableOf(const EventHandler& handler) {
    return handler.TakesParam() ? eventWithParamObservers : eventObservers;
}

bool EventBusInternal::Deliver(const DictionaryKey& key, int action, const EventParam& param) {
    const auto callAll = [&](const Table& table) {
        const auto entry = table.find(key);
        if (entry == table.end())
            return false;
        // Holds the list through the call. A handler that subscribes may rehash the table and
        // invalidate `entry`, which is therefore not used again.
        const std::shared_ptr<HandlerList> list = entry->second;
        list->Call(action, param);
        return true;
    };
    const bool delivered = callAll(eventObservers);
    // The call stands before `delivered`; the other way round, a delivery to the first table would
    // skip the handlers that take a parameter.
    return (!param.IsEmpty() && callAll(eventWithParamObservers)) || delivered;
}

void EventBusInternal::WarnUndelivered(std::string_view tag, std::string_view action, const EventParam& param) {
    Engine::Log::Warning(fmt::format(
        "[TARNEX::EventBusInternal] OnValueChanged:: EventBus.Dispatch failed to send: (tag:{}, action:{}, param:{})",
        tag, action, param.ToString()));
}

} // namespace Tarnex::EventBusSystem
