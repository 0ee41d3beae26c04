// The four hazards that climb out of the corner hatches when a stage's speed
// ramp comes due, run once round the deck and go back, and the hatches.
//
//   hazards_setup          0x4AB8  start the four hazards (records 0xE220-0xE25F)
//   hazards_step           0x4B0C  per play frame
//   hazard_step            0x4B41  one hazard (IX, sprite IY) by its phase
//   hazard_free            0x4B55  phase 7
//   hazard_wait            0x4B5E  phase 0
//   hazard_rise            0x4B66  phases 1 and 6
//   hazard_run             0x4B8E  phases 2-5
//   hazard_next_phase      0x4BD0
//   hazard_draw_and_touch  0x4BF2  the picture, and the player caught on touch
//   hatches_open           0x51E1  the four open hatches
//   hatches_close          0x5208  the four closed hatches of the stage
//   hatch_draw             0x5229  HL = corner cell, IY = picture bytes
//
// A hazard record: +0 in use (1), +1 travel direction, +2 step timer, +3 phase
// 0-7, +4 rise direction (low two bits index the rise steps of ROM 0x4B86). The
// records lie over content records 2-5, so while the hazards are out (0xE0C8)
// only contents 0 and 1 run.
#pragma once

namespace fennimor {

void hazards_setup();
void hazards_step();
void hazard_step();
void hazard_free();
void hazard_wait();
void hazard_rise();
void hazard_run();
void hazard_next_phase();
void hazard_draw_and_touch();
void hatches_open();
void hatches_close();
void hatch_draw();

}  // namespace fennimor
