// Moving scenery programs: the wave swing of a pair of layer words (the
// event driver's steps, entry 4; the record at D), two endless cycles that
// shift 24-bit scenery offsets ($1EAA, $1EAD, $1EB0) while two boxes test the
// player and push the scenery once each (programs 60 and 64), and the swing
// of the stage angle in answer to the riding lift's counter (program 80).
#pragma once
#include <cstdint>

namespace morevant {

// Wave record fields (from D).
constexpr uint32_t kWaveHold = 0x07, kWavePhase = 0x08, kWaveTracked = 0x09, kWavePrevious = 0x0B,
                   kWaveChange = 0x0D, kWaveVelocity = 0x0F, kWaveStep = 0x13, kWavePhaseAdd = 0x15;
// ROM bank 00 tables.
constexpr uint32_t kWavePhaseTable = 0xAB70, kWaveSteps = 0xAB83, kWaveLimits = 0xAB80, kWaveLimitBytes = 0xAB82,
                   kSceneryBoxes = 0xAB46, kScenerySteps = 0xAB56, kPushFrames = 0xAAD8;
constexpr uint32_t kSceneryGroups = 0x1EAA;

// X = the layer offset (from $1736): one swing, the velocity subtracted (a)
// or added (b) each frame until it has gone out and back.
void xr_task_wave_layers_a();
void xr_task_wave_layers_b();
// The event driver's names for them.
void xr_event_step_a();
void xr_event_step_b();
// D: the phase, the velocity 0 and the step; A = the table index i.
void xr_wave_init();
// A = i: velocity -= step; C set when the limit is reached; A = i.
void xr_wave_step_up();
// A = i: velocity += step; N = its sign; A = i.
void xr_wave_step_down();
// A = i: the tracked value follows $1737 unless +0x07 bit 0; A = i (bit 0
// of +0x08 when it follows).
void xr_wave_track_scroll();
// X: the pair at $1736 + X -= / += the velocity (32-bit).
void xr_wave_apply_sub();
void xr_wave_apply_add();
// The damage line: below 0x2D0 - $1EAE (with $14D1 = 0) the lower limit
// takes the scroll y and the player is hit.
void xr_wave_player_line_check();
void xr_event_idle_step();

// Program 60: group 0 back and forth, the two boxes tested each frame.
[[noreturn]] void xr_task_box_cycle();
// Program 64: group 2 back and forth.
[[noreturn]] void xr_task_group_cycle();
// X = group offset, Y = step offset: 24-bit add.
void xr_move_group();
void xr_box_test_both();
// A = group, Y = box: C clear when the player is inside and the group's hit
// counter is 0.
void xr_box_test_player();
// A = group: the hit and its push.
void xr_box_hit();
void xr_box_push_step();

// Program 80: the angle swing.
[[noreturn]] void xr_task_angle_swing();
void xr_angle_swing_cycle();
// A = n angle steps down / up, 6 frames apart, then 15 frames.
void xr_angle_steps_down();
void xr_angle_steps_up();

}  // namespace morevant
