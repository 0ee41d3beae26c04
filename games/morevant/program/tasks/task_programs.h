// The system-task programs of later subjects that the start dispatcher names:
// the stage and scroll scripts, the layer and scenery programs, the window
// effects, the screen flash and the ending's table program. Their files land
// with their own issues; task_programs_seam.cpp holds checked stand-ins
// until then (each notes its name and returns, which ends its task).
#pragma once

namespace morevant {

void xr_task_wave_program();             // 4
void xr_task_stage_script();             // 16
void xr_task_rom_script();               // 24
void xr_task_layer_ride();               // 48
void xr_task_marker_show();              // 52
void xr_task_layer_settle();             // 56
void xr_task_box_cycle();                // 60
void xr_task_group_cycle();              // 64
void xr_task_window_sweep();             // 68
void xr_task_scroll_follow();            // 72
void xr_task_window_gate();              // 76
void xr_task_angle_swing();              // 80
void xr_task_scroll_limits_b();          // 84
void xr_task_scroll_gate_events();       // 88
void xr_task_screen_flash();             // 96
void xr_task_vertical_scroll_event();    // 100
void xr_task_rom_table_program();        // 104
void xr_task_follow_vertical_scroll();   // 112

}  // namespace morevant
