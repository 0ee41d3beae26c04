/*
 * Keeps the current assignment of four buttons to four slots and converts it between three forms:
 * the slots, a row index of kKeyRowTable, and an even code that ignores the order of slots 0 and
 * 1. An edit swaps buttons, so the slots stay a permutation of 0 to 3, which the conversions rely
 * on. Each accepted edit then stores the code in work RAM and the index in the option record.
 */
#include "games/morevant/port/menus/key_assignment.h"

#include <algorithm>

#include "games/morevant/interfaces/option_record.h"
#include "games/morevant/port/machine/emu_machine.h"

namespace morevant {

// By index: the pair in slots 0 and 1 (its first button first for the even
// index), then slots 2 and 3.
const KeyAssignment kKeyRowTable[kKeyRows] = {
    {{0, 1, 2, 3}}, {{1, 0, 2, 3}}, {{0, 2, 1, 3}}, {{2, 0, 1, 3}}, {{0, 1, 3, 2}}, {{1, 0, 3, 2}},
    {{0, 2, 3, 1}}, {{2, 0, 3, 1}}, {{0, 3, 1, 2}}, {{3, 0, 1, 2}}, {{0, 3, 2, 1}}, {{3, 0, 2, 1}},
    {{1, 2, 0, 3}}, {{2, 1, 0, 3}}, {{1, 2, 3, 0}}, {{2, 1, 3, 0}}, {{1, 3, 0, 2}}, {{3, 1, 0, 2}},
    {{1, 3, 2, 0}}, {{3, 1, 2, 0}}, {{2, 3, 0, 1}}, {{3, 2, 0, 1}}, {{2, 3, 1, 0}}, {{3, 2, 1, 0}},
};

KeyAssignment key_slots = kKeyRowTable[kDefaultKeyRow];

namespace {

bool pair(const KeyAssignment& k, int x, int y) {
    return (k.slots[0] == x && k.slots[1] == y) || (k.slots[0] == y && k.slots[1] == x);
}

// The pair's first button: 0 for the pairs with 0, 1 for 1 and 2 or 1 and
// 3, 2 for the last pair.
int first_of_pair(const KeyAssignment& k) {
    if (pair(k, 0, 1) || pair(k, 0, 2) || pair(k, 0, 3)) return 0;
    if (pair(k, 1, 2) || pair(k, 1, 3)) return 1;
    return 2;
}

}  // namespace

// With several buttons down the lowest number wins: circle and triangle together give 0. The -1
// for none is refused by key_assignment_edit.
int face_button(uint16_t pressed) {
    if (pressed & kPadCircle) return 0;
    if (pressed & kPadCross) return 1;
    if (pressed & kPadSquare) return 2;
    if (pressed & kPadTriangle) return 3;
    return -1;
}

// Slot 3 is not read, as the other three settle it. Slots {2, 0, 3, 1} hold the pair 0 and 2 with
// 3 next, giving 6.
uint8_t key_assignment_code(const KeyAssignment& k) {
    const uint8_t c = k.slots[2];
    if (pair(k, 0, 1)) return c == 2 ? 0 : 4;
    if (pair(k, 0, 2)) return c == 1 ? 2 : 6;
    if (pair(k, 0, 3)) return c == 1 ? 8 : 10;
    if (pair(k, 1, 2)) return c != 0 ? 14 : 12;
    if (pair(k, 1, 3)) return c != 0 ? 18 : 16;
    return c != 0 ? 22 : 20;
}

// Adds 1 when the pair is reversed: {2, 0, 3, 1} has code 6 but starts with 2, so its index is 7,
// the row holding those slots.
uint8_t key_assignment_index(const KeyAssignment& k) {
    const uint8_t code = key_assignment_code(k);
    return k.slots[0] == first_of_pair(k) ? code : static_cast<uint8_t>(code + 1);
}

// An index out of range gives the nearest end row, so -1 yields row 0.
KeyAssignment key_assignment_of_index(int32_t index) { return kKeyRowTable[std::clamp(index, 0, kKeyRows - 1)]; }

void key_assignment_store() {
    *wram7e(kKeyCodeCell) = key_assignment_code(key_slots);
    option_record[kOptKeyIndex] = key_assignment_index(key_slots);
}

// From {0, 1, 2, 3}, giving button 0 to function 2 moves button 2 to slot 0: {2, 1, 0, 3}, code
// 12, index 13. Slot 3 cannot be named as the function and changes only through such a swap.
void key_assignment_edit(int32_t function, int32_t button) {
    if (function < 0 || function > 2 || button < 0 || button >= kKeySlots) return;
    const uint8_t old = key_slots.slots[function];
    for (int s = 0; s < kKeySlots; ++s) {
        if (key_slots.slots[s] == button) {
            key_slots.slots[s] = old;
            break;
        }
    }
    key_slots.slots[function] = static_cast<uint8_t>(button);
    key_assignment_store();
}

}  // namespace morevant
