// The pads as the game's joypad registers see them.
#pragma once
#include <cstdint>

namespace morevant {

// The 16 button bits of a pad (the console's pad order) in the joypad
// register layout: pad bit to joypad bit 0->0, 1->1, 2->5, 3->4, 4->6, 5->7,
// 6->15, 7->14, 8->13, 9->2, 10->3, 11->12, 12->11, 13->8, 14->10, 15->9.
uint16_t joypad_bits(uint16_t pad);
// Both players' buttons (player 1 in the low 16 bits) into the images of
// $4218 (player 1) and $421A (player 2).
void latch_joypads(uint32_t buttons);

}  // namespace morevant
