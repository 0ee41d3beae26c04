// The frame task and its pad input, the pause task: the game's per-frame
// system task in slot 16 (started by main at every pass), which builds and
// presents the picture and reads the pads, and the pause task in slot 17.
#pragma once
#include <cstdint>

namespace vantrel {

constexpr int kPadBufferSize = 34;

// 0 running; 1 or 2 a pause asked for by player 1 or 2; bit 7 while the pause
// task runs. main sets 0x80 at every pass, so that no pause starts before the
// player task clears it.
extern uint8_t pause_state;
// The held-button word of pad 1 and pad 2 (PS1 digital-pad bits, 1 = pressed).
extern uint32_t pad_held[2];
// The platform layer fills the two PS1-style pad buffers (byte 0 is 0 when a
// pad is there).
extern uint8_t pad_buffers[2][kPadBufferSize];
// Active low: bit 0 START of pad 1, bit 1 START of pad 2, bit 7 SELECT.
extern uint8_t system_buttons;
// When set, the press filter is not applied.
extern uint8_t press_filter_off;

// Task entry, slot 16; loops for ever.
void frame_task();
// layers_ready to 0: the layer builders draw nothing until the release.
void layers_hold();

}  // namespace vantrel
