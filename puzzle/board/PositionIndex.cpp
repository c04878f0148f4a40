/*
 * Resizes the slot table and re-enters each number, since slots depend on slotBits.
 */
#include "puzzle/board/PositionIndex.h"

void PositionIndex::Rebuild(int newSlotBits) {
    slotBits = newSlotBits;
    slots.assign(std::size_t{1} << slotBits, EMPTY);
    for (int number = 0; number < Size(); ++number)
        SlotOf(positions[number]) = number;
}
