// The module's forms of the platform layer's pad update and pad-buffer fill:
// the game's two buffers get the local pad's buttons, with no network input.
#include <cstring>

#include "games/fennimor/port/pads.h"
#include "shell/platform/controller.h"
#include "shell/platform/psx/pad.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"

namespace fennimor {

bool pad_buffers_registered = false;
int pad_buffers_filled = 0;

}  // namespace fennimor

namespace {

constexpr uint8_t kIdle[8] = {0x00, 0x41, 0xFF, 0xFF, 0x80, 0x80, 0x80, 0x80};

}  // namespace

void psx_pad_update() {
    psx_pad_sample_hw();
    if (fennimor::pad_buffers_registered) {
        psx_pad_convert(0);
        psx_pad_convert(1);
    }
    key_config_update();
    play_recorder_count_inputs(key_states[0].pressed);
}

void psx_pad_convert(int32_t pad) {
    if (pad < 0 || pad > 1) return;
    uint8_t* buffer = fennimor::pad_buffers[pad];
    std::memcpy(buffer, kIdle, sizeof kIdle);
    SystemDataRef sd;
    if (pad == sd->localPlayer) psx_pad_build_buttons(0, buffer + 2);
    fennimor::pad_buffers_filled = 1;
}
