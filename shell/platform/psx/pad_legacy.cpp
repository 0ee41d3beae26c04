// The earlier interface's pad calls. The console's controller needs no start
// or stop, reports a stable digital pad and has no actuators.
#include "shell/platform/psx/pad.h"
#include "shell/platform/replaceable.h"

SHELL_REPLACEABLE void psx_pad_start() {}
SHELL_REPLACEABLE void psx_pad_stop() {}
SHELL_REPLACEABLE int32_t psx_pad_get_state(int32_t) { return 6; }  // stable
SHELL_REPLACEABLE int32_t psx_pad_get_mode_info(int32_t, int32_t, int32_t) { return 4; }  // digital pad
SHELL_REPLACEABLE int32_t psx_pad_set_actuator_align(int32_t, const uint8_t*) { return 1; }  // done
SHELL_REPLACEABLE void psx_pad_set_actuators(int32_t, const uint8_t*, int32_t) {}
SHELL_REPLACEABLE int32_t psx_pad_get_actuator_info(int32_t, int32_t actuator, int32_t) {
    return actuator == -1 ? 2 : 0;
}
