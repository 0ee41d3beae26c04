// The module's pad layer: three console-style pad records in the game's
// first buffer (the multi-pad adapter form, pad n at byte 2 + 8 n), filled
// every frame from the console's pad for the local player and, in a wireless
// game, from the input records exchanged with the other console. These are
// the module's versions of psx_pad_init, psx_pad_init_buffers and
// psx_pad_update (shell/platform/psx/pad.h); the pad's last network word and
// its newly set bits are the shell's stick-direction flags of that player.
#pragma once
#include <cstdint>

namespace mira2 {

constexpr int kNetPads = 3;
constexpr int kPadRecordBytes = 8;
constexpr uint8_t kPadMultipadMark = 0x80;

// The layer as at start: no buffers registered, not attached to the
// controller (test support, with the shell's psx_pad_reset).
void net_pads_reset();

}  // namespace mira2
