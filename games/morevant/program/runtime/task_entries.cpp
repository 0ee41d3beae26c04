/*
 * Turns the entry byte of a starting system task into a call of its program. The constant table
 * holds the programs by entry / 4, but the dispatcher reads a writable copy, filled at the first
 * request or by an explicit reset. An entry without a program goes to the trace hook instead.
 * Apart from that, the routine for task 0 reads the input and then runs the pause path.
 */
#include "games/morevant/program/runtime/task_entries.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/port/video/frame/scene_setup.h"
#include "games/morevant/program/data/packed_data.h"
#include "games/morevant/program/events/stage0_events.h"
#include "games/morevant/program/events/stage_event_tasks.h"
#include "games/morevant/program/flow/flow_routines.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/runtime/main_task.h"
#include "games/morevant/program/scenery/layer_ride.h"
#include "games/morevant/program/scenery/moving_scenery.h"
#include "games/morevant/program/scenery/scroll_events.h"
#include "games/morevant/program/scenery/window_effects.h"
#include "games/morevant/program/tasks/fades.h"
#include "games/morevant/program/stage_end/ending_object.h"
#include "games/morevant/program/tasks/text_printer.h"

namespace morevant {

namespace {

// Entries 20, 36, 40 and 44 have no program.
constexpr TranslatedRoutine kPrograms[kTaskPrograms] = {
    xr_game_main_task,                                      // 0
    xr_task_event_driver,                                   // 4
    xr_task_fade_in,                                        // 8
    xr_task_fade_out,                                       // 12
    xr_stage0_event_task,                                   // 16
    nullptr,                                                // 20
    xr_text_printer_task,                                   // 24
    xr_task_colour_fade_in,                                 // 28
    xr_task_colour_fade_out,                                // 32
    nullptr,                                                // 36
    nullptr,                                                // 40
    nullptr,                                                // 44
    xr_task_layer_ride,                                     // 48
    xr_task_marker_show,                                    // 52
    xr_task_layer_settle,                                   // 56
    xr_task_box_cycle,                                      // 60
    xr_task_group_cycle,                                    // 64
    xr_task_window_sweep,                                   // 68
    xr_task_scroll_follow,                                  // 72
    xr_task_window_gate,                                    // 76
    xr_task_angle_swing,                                    // 80
    xr_task_camera_limits,                                  // 84
    xr_task_scroll_gate_events,                             // 88
    xr_task_unpack_stage_block,                             // 92
    xr_task_flash_and_switch_bg,                            // 96
    xr_task_vertical_scroll_event,                          // 100
    xr_palette_rows_fade_task,                              // 104
    xr_task_colour_fade_in_keep,                            // 108
    xr_task_follow_vertical_scroll,                         // 112
};

// The table in use. A place changed through the pointer from system_task_programs stays changed
// until the next reset.
TranslatedRoutine g_programs[kTaskPrograms];
// Tells an unfilled table from a filled one; before the first copy each place of g_programs is
// null and would look like an entry without a program.
bool g_set = false;

}  // namespace

TranslatedRoutine* system_task_programs() {
    // Filled on first use, so callers need no set-up call. Later calls leave the table alone,
    // which keeps changed places in force.
    if (!g_set) system_task_programs_reset();
    return g_programs;
}

void system_task_programs_reset() {
    for (int i = 0; i < kTaskPrograms; ++i) g_programs[i] = kPrograms[i];
    g_set = true;
}

void system_task_entry() {
    const uint8_t entry = cells::b(kStarterEntry);
    // The entry must be a multiple of 4 and its place below 29. Entry 52 gives place 13,
    // xr_task_marker_show; 112 gives 28, the last; 116 gives 29 and 54 is no multiple, so both
    // become null. The range is tested before the table is indexed.
    const TranslatedRoutine program =
        entry % 4 == 0 && entry / 4 < kTaskPrograms ? system_task_programs()[entry / 4] : nullptr;
    // Null comes from a failed test above or from an empty place in the table; both are handled
    // alike.
    if (program == nullptr) {
        port_noop_hook(6, entry, 0, 0);
        return;
    }
    program();
}

// The port's task starter is this dispatcher.
void system_task_starter() { system_task_entry(); }

// Each time the scheduler picks task 0: the pads read for the frame.
void task0_frame_routine() {
    // Read first, so that pause_path runs with this frame's input already taken.
    xr_read_input();
    pause_path();
}

}  // namespace morevant
