// Both players' pad states, read once a frame from the pad buffers the
// platform layer fills, with each port's vibration step.
#include "games/galvo/engine/frame/frame.h"
#include "shell/platform/sound/sound_api.h"

namespace galvo {
namespace {

// The held buttons of a pad buffer: a present digital or analog pad's
// active-low button word (high byte first), else none.
uint16_t held_of(const uint8_t* b) {
    if (b[0] != 0 || (b[1] != 0x41 && b[1] != 0x73)) return 0;
    return static_cast<uint16_t>(~(b[2] << 8 | b[3]));
}

}  // namespace

uint8_t pad_buffers[2][kPadBufferBytes];
PadState pad_states[2];

void pad_state_read() {
    sound_api_update();
    for (int i = 0; i < 2; ++i) {
        PadState& p = pad_states[i];
        const uint16_t held = held_of(pad_buffers[i]);
        p.previous_held = p.held;
        p.held = held;
        p.previous_pressed = p.pressed;
        p.pressed = static_cast<uint16_t>(held & ~p.previous_held);
    }
    vibration_step(0, pad_buffers[0]);
    vibration_step(16, pad_buffers[1]);
}

}  // namespace galvo
