// The fight's per-frame pad latch: both sides' pad words into their command
// bits through the side's button map.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

constexpr int kButtonMapEntries = 8;
// The engine bits that map entry i sets: the three punches, all punches, the
// three kicks, all kicks.
extern const uint16_t kEngineButtonBits[kButtonMapEntries];
// The default map of both sides.
extern const uint16_t kDefaultButtonMap[kButtonMapEntries];

// The side's button map from the current option block.
void button_map_of(int32_t side, uint16_t map[kButtonMapEntries]);
// The side's held word (its raw pad bits) through the map into command bits,
// with the new presses and releases against `buttons_prev`.
void pad_map_buttons(const uint16_t map[kButtonMapEntries], FighterRecord& side);
// Both sides: previous := held, held := the pad state's held word, mapped.
void pad_latch_both();
// Keeps up, down and the attack buttons; Right becomes Left and Left Right.
uint16_t facing_swap(uint16_t pad);

}  // namespace galvo
