#pragma once

#include "puzzle/board/BoardPacking.h"

#include <cstdint>
#include <vector>

// Numbers positions in the order they are first met, which makes it both the queue and the visited set of a
// breadth-first search. An open-addressed table: a node-based set would cost more than the rest of the search.
class PositionIndex {
public:
    struct Entry {
        int number;
        bool isNew;
    };

    PositionIndex() { Rebuild(INITIAL_SLOT_BITS); }

    int Size() const { return static_cast<int>(positions.size()); }
    PackedPosition operator[](int number) const { return positions[number]; }

    Entry Add(PackedPosition position) {
        int& slot = SlotOf(position);
        if (slot != EMPTY)
            return {slot, false};

        const int number = slot = Size();
        positions.push_back(position);
        if (positions.size() * SLOTS_PER_POSITION > slots.size())
            Rebuild(slotBits + 2);
        return {number, true};
    }

private:
    static constexpr int EMPTY = -1;
    static constexpr int INITIAL_SLOT_BITS = 12;
    static constexpr int SLOTS_PER_POSITION = 4;
    // 2^64 over the golden ratio: the top bits of a product with it depend on every bit of the position.
    static constexpr std::uint64_t HASH_FACTOR = 0x9E3779B97F4A7C15;

    // The slot that holds the position's number, or the empty one where it belongs.
    int& SlotOf(PackedPosition position) {
        std::size_t slot = (position * HASH_FACTOR) >> (64 - slotBits);
        while (slots[slot] != EMPTY && positions[slots[slot]] != position)
            slot = (slot + 1) & (slots.size() - 1);
        return slots[slot];
    }

    void Rebuild(int newSlotBits);

    std::vector<PackedPosition> positions;
    std::vector<int> slots;
    int slotBits = 0;
};
