// Our tables of the common object routines and the player's ordinary shots:
// in bank 04 the flash palette's colours ($A0D7, 15 words; its palette 0
// takes the row colours at $9879 that the image holds already); in bank 00
// the shots' velocities (entries of the tables at $A561 / $A5FD), their
// step groups (words of $A648), the shot tables from $BB1A to $BCD9 and the
// probe lists at $BBF4 / $BBF8.
#pragma once
#include <cstdint>
#include <vector>

namespace morevant::writer {

void put_shot_tables(std::vector<uint8_t>& image);

}  // namespace morevant::writer
