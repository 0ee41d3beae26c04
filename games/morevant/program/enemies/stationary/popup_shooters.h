// The pop-up shooter (type 58) and its pellets (type 116). A shooter waits at
// its place; on screen, with the player within range and fewer shooters
// active than the difficulty allows (the shared count $1AF8, type 94's cell),
// it opens, winds up and fires: cycle A (variants 0, 1) a fan of five burst
// pieces, cycle B (2 and up) the fan and a ring of eight flying pieces. Then
// it hides for a delay by the difficulty and comes back at home, starting
// over; on stages other than 0 hiding deletes it. A hit with points left
// shakes it and resumes the phase; with none, score entry 23 and its
// destruction script, then it hides. Even variants wander during an attack.
// $1EB7 set removes active shooters (and waiting ones at their trigger
// test); $1EB8 the burst pieces.
//
// The restart abandons the whole finished cycle: each shooter task (its
// start routine's, or its hit routine's) keeps a base at its bottom, and the
// restart jumps back to it and runs the main routine afresh.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kPopupType = 58, kPelletType = 116;
// ROM bank 00 tables.
constexpr uint32_t kPopupLimits = 0xC759, kPopupHiddenDelays = 0xC75D, kPelletDelays = 0xC7AD, kWanderSteps = 0xC7A5;
constexpr uint32_t kShooterCount = 0x1A9A + 94;  // $1AF8, shared with the swoopers
constexpr uint32_t kShootersOut = 0x1EB7, kBurstPiecesOut = 0x1EB8;
constexpr uint8_t kPopupScore = 23;

[[noreturn]] void xr_popup_entry();
[[noreturn]] void xr_popup_main();
void xr_popup_init();
[[noreturn]] void xr_popup_wait_trigger();
[[noreturn]] void xr_popup_start_attack();
[[noreturn]] void xr_popup_windup_a();
[[noreturn]] void xr_popup_hold_a();
[[noreturn]] void xr_popup_fire_a();
[[noreturn]] void xr_popup_windup_b();
[[noreturn]] void xr_popup_hold_b();
[[noreturn]] void xr_popup_fire_b();
void xr_popup_fire_fan();
void xr_obj_count_marker();
[[noreturn]] void xr_popup_hide_and_restart();
void xr_popup_hide();
[[noreturn]] void xr_popup_hit();
[[noreturn]] void xr_popup_recoil();
[[noreturn]] void xr_popup_destroyed();
// +0x29 = 0x0190 on stages other than 0, else 0x0120.
void xr_obj_set_tile_base_by_stage();

void xr_popup_frame();
void xr_popup_wander();
void xr_popup_wander_wait();
void xr_popup_wander_pick();
void xr_popup_wander_step();
[[noreturn]] void xr_pellet_entry();
[[noreturn]] void xr_pellet_burst();
[[noreturn]] void xr_pellet_fly();
void xr_pellet_frame();

}  // namespace morevant
