// The stage's parameters, the speed ramp that makes a stage harder while it is
// played, the per-frame timers of play and the random number generator.
//
//   stage_params_load  0x4235  copy the stage's record (ROM 0x42CE, 17 bytes)
//   speed_ramp         0x42AE  raise both pirate speed indices (at most 12)
//   play_timers        0x43BA  first routine of the play frame
//   random             0x49C0  A = next random byte; HL, DE, BC unchanged
//   random_seed        0x49AA  the ten seed bytes of ROM 0x49B6 to 0xEE9A
//
// A record's bytes 1-16 go to 0xE700-0xE714 (byte 0, the pirates hidden in
// barrels, is read by hide_pirates). With bit 7 of DIP port B low the pirates
// are one step harder: the most on the deck and the four speed indices + 1.
#pragma once

namespace fennimor {

void stage_params_load();
void speed_ramp();
void play_timers();
void random();
void random_seed();

// The address of the stage's parameter record.
unsigned stage_record();

}  // namespace fennimor
