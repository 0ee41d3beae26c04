// The engine's per-pad read: the pad's buffer from the local pad, and in a
// wireless game the local input sent to the peer and the pad's input taken
// from the exchanged records, with each pad's extra input word.
#pragma once
#include <cstdint>

namespace galvo {

constexpr int kEnginePads = 2;

// The extra input word each pad received with the peer's input, and its bits
// newly set this frame.
extern uint16_t pad_extra_word[kEnginePads];
extern uint16_t pad_extra_new[kEnginePads];

// Fills pad n's registered buffer (the shell's per-frame pad update calls it
// for pads 0 and 1 as its psx_pad_convert).
void psx_pad_read_netplay(int32_t n);
void pad_read_reset();

}  // namespace galvo
