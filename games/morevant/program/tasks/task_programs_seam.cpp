// Stand-ins for the system-task programs of later subjects until their files
// land: each notes its name in the seam log and returns (its task ends).
#include "games/morevant/program/seam_log.h"
#include "games/morevant/program/tasks/task_programs.h"

namespace morevant {

void xr_task_wave_program() { seam_note("xr_task_wave_program"); }
void xr_task_stage_script() { seam_note("xr_task_stage_script"); }
void xr_task_rom_script() { seam_note("xr_task_rom_script"); }
void xr_task_layer_ride() { seam_note("xr_task_layer_ride"); }
void xr_task_marker_show() { seam_note("xr_task_marker_show"); }
void xr_task_layer_settle() { seam_note("xr_task_layer_settle"); }
void xr_task_box_cycle() { seam_note("xr_task_box_cycle"); }
void xr_task_group_cycle() { seam_note("xr_task_group_cycle"); }
void xr_task_window_sweep() { seam_note("xr_task_window_sweep"); }
void xr_task_scroll_follow() { seam_note("xr_task_scroll_follow"); }
void xr_task_window_gate() { seam_note("xr_task_window_gate"); }
void xr_task_angle_swing() { seam_note("xr_task_angle_swing"); }
void xr_task_scroll_limits_b() { seam_note("xr_task_scroll_limits_b"); }
void xr_task_scroll_gate_events() { seam_note("xr_task_scroll_gate_events"); }
void xr_task_screen_flash() { seam_note("xr_task_screen_flash"); }
void xr_task_vertical_scroll_event() { seam_note("xr_task_vertical_scroll_event"); }
void xr_task_rom_table_program() { seam_note("xr_task_rom_table_program"); }
void xr_task_follow_vertical_scroll() { seam_note("xr_task_follow_vertical_scroll"); }

}  // namespace morevant
