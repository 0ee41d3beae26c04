// Our tables of the common object routines and the player's ordinary shots:
// in bank 04 the flash palette's colours ($A0D7, 15 words; its palette 0
// takes the row colours at $9879 that the image holds already); in bank 00
// the shots' velocities (entries of the tables at $A561 / $A5FD), their
// step groups (words of $A648), the shot tables from $BB1A to $BCD9 and the
// probe lists at $BBF4 / $BBF8; and the player's crouching muzzle, the spawn
// offsets' entry 2.
#pragma once
#include <cstdint>
#include <vector>

namespace morevant::writer {

// Where the player's shot starts crouching (offset index 2), from its
// position: 16 pixels ahead and 16 up, through the middle of the enemies on
// the ground (their centre 16 pixels above the player's ground). Standing
// (index 0) it starts 32 pixels up, the filler's entry 0, which the screens'
// choice displays are placed by too; it meets the ground enemies' boxes
// (combat_tables.h) in their upper part.
struct Muzzle {
    uint8_t entry;
    int8_t dx, dy;
};
constexpr Muzzle kCrouchingMuzzle{2, 16, -16};

void put_shot_tables(std::vector<uint8_t>& image);

}  // namespace morevant::writer
