// Placeholders of the frame task until it is built: the task presents an empty
// frame each time it runs, so the shell's per-frame work (its scenes, the pad,
// the present on the vertical blank) goes on.
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/frame/frame_task.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/psx/ot.h"

namespace vantrel {

uint8_t pause_state = 0;
uint32_t pad_held[2] = {};
uint8_t pad_buffers[2][kPadBufferSize] = {};
uint8_t system_buttons = 0xFF;
uint8_t press_filter_off = 0;

namespace {
uint32_t g_empty_table[6];
}

void frame_task() {
    for (;;) {
        task_sleep(0);
        psx_ot_clear_reverse(g_empty_table, 6);
        psx_ot_draw(&g_empty_table[5]);
    }
}

void layers_hold() {}

}  // namespace vantrel
