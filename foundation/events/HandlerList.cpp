/*
 * Stores handlers in slots whose positions stay fixed when one is removed, so freed places can be
 * refilled. A call first drops orphans, then walks a copy of the slots and checks each handler
 * against the live list.
 */
#include "foundation/events/HandlerList.h"

#include <algorithm>

namespace Tarnex::EventBusSystem {

void HandlerList::Add(EventHandler handler) {
    Slot entry = std::make_shared<const EventHandler>(std::move(handler));
    if (const auto present = Find(*entry); present != slots.end()) {
        *present = std::move(entry);
    } else if (!vacated.empty()) {
        slots[vacated.back()] = std::move(entry);
        vacated.pop_back();
    } else {
        slots.push_back(std::move(entry));
    }
}

void HandlerList::Remove(const EventHandler& handler) {
    if (const auto present = Find(handler); present != slots.end())
        Vacate(present - slots.begin());
}

void HandlerList::Clear() {
    slots.clear();
    vacated.clear();
}

void HandlerList::Call(int action, const EventParam& param) {
    DropOrphans();
    // The copy shares ownership, so a handler that removes itself stays alive until it returns.
    const std::vector<Slot> snapshot = slots;
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        const Slot& handler = snapshot[i];
        if (!handler || handler->IsOrphaned())
            continue;
        const bool untouched = i < slots.size() && slots[i] == handler;
        // The search finds a handler that was replaced by an equal one or moved to another slot
        // during this call.
        if (untouched || Find(*handler) != slots.end())
            (*handler)(action, param);
    }
}

std::vector<HandlerList::Slot>::iterator HandlerList::Find(const EventHandler& handler) {
    return std::ranges::find_if(slots, [&](const Slot& slot) { return slot && *slot == handler; });
}

// The slot must be occupied, or its index would be handed out twice.
void HandlerList::Vacate(std::size_t slot) {
    slots[slot] = nullptr;
    vacated.push_back(slot);
}

void HandlerList::DropOrphans() {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] && slots[i]->IsOrphaned())
            Vacate(i);
    }
}

} // namespace Tarnex::EventBusSystem
