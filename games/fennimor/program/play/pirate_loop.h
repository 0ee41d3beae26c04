// The nine pirate records, run once a play frame: the call to lift a barrel,
// the records that are knocked out and fly off the deck, and the dispatch on
// the pirate state (lifting, carrying and setting down a barrel, hiding in a
// barrel and jumping out of it).
//
//   pirate_loop            0x3121  the call check, then the nine records
//   pirate_call_check      0x3155  every 8 frames: the walk timers, the call to lift
//   pirate_pick_lifter     0x31B4  the walking pirate farthest from the player
//   pirate_other_state     0x324B  a record that is not 0xFF (IX, sprite IY)
//   pirate_knocked_out     0x3236  +0 = 0x7F: the award, then the flight
//   pirate_flight_start    0x3296  +0 = 0x3F
//   pirate_flight          0x3302  +0 = 0x01-0x3E: off the deck in an arc
//   pirate_active          0x33A8  +0 = 0xFF
//   sprite_to_cell         0x33C9  D = Y, E = X -> +6
//   pirate_state_dispatch  0x33DD  by +10: 0 walk, 1-11, 0x10-0x13
//   pirate_wall_scan       0x367D  the first open way (bits 0, 2, 1, 3) and a step
//   pirate_lift_arc        0x35CE  the arc of a lifted or set-down barrel
//   pirate_arc_x           0x35E5  its X part
//
// 0xE701 counts the records in use each frame and 0xE0C9 the busy ones (kind
// 1, or in states 1-4, 0x10 and 0x11).
#pragma once

namespace fennimor {

void pirate_loop();
void pirate_call_check();
void pirate_pick_lifter();
void pirate_other_state();
void pirate_knocked_out();
void pirate_flight_start();
void pirate_flight();
void pirate_active();
void sprite_to_cell();
void pirate_state_dispatch();
void pirate_wall_scan();
void pirate_lift_arc();
void pirate_arc_x();

// A pirate hidden in a barrel whose row has no cell with an open side waits
// this many frames more in its barrel and looks again.
constexpr int kHiddenRetryFrames = 0x20;

}  // namespace fennimor
