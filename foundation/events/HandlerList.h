#pragma once

#include "foundation/events/EventHandler.h"

#include <vector>

namespace Tarnex::EventBusSystem {

// The handlers of one kind for one tag and enumeration. They sit in slots and are called in slot order; a newcomer
// takes the slot that was vacated last.
class HandlerList {
public:
    // One that is already there keeps its slot.
    void Add(EventHandler handler);
    void Remove(const EventHandler& handler);
    void Clear();

    // Calls those that are there both now and when their turn comes. They may change the list.
    void Call(int action, const EventParam& param);

private:
    using Slot = std::shared_ptr<const EventHandler>;

    std::vector<Slot>::iterator Find(const EventHandler& handler);
    void Vacate(std::size_t slot);
    void DropOrphans();

    std::vector<Slot> slots;
    std::vector<std::size_t> vacated;
};

} // namespace Tarnex::EventBusSystem
