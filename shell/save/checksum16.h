// The 16-bit checksum that guards the hand-over block, the settings store in
// the system-data file and the checkpoint file: a ones'-complement sum of the
// data as little-endian 16-bit words (an odd last byte counts as a word with a
// high byte of 0), the carries folded back twice, complemented.
#pragma once
#include <cstdint>

uint16_t checksum16(const void* data, uint32_t length);
// The hand-over's accept test: 1 when the checksum is the complement of the
// data's folded sum, or is 0 (the front end may send a block without one);
// 0 for any other checksum.
int checksum16_check(const void* data, uint32_t length, uint16_t checksum);
