// The earlier interface's pad calls. The console's controller needs no start
// or stop, reports a stable digital pad and has no actuators.
#include "shell/platform/psx/pad.h"

void psx_pad_start() {}
void psx_pad_stop() {}
int32_t psx_pad_get_state(int32_t) { return 6; }  // stable
int32_t psx_pad_get_mode_info(int32_t, int32_t, int32_t) { return 4; }  // digital pad
int32_t psx_pad_set_actuator_align(int32_t, const uint8_t*) { return 1; }  // done
void psx_pad_set_actuators(int32_t, const uint8_t*, int32_t) {}
int32_t psx_pad_get_actuator_info(int32_t, int32_t actuator, int32_t) {
    return actuator == -1 ? 2 : 0;
}
