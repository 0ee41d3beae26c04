// The pirates that come out of barrels and the barrels' own animations:
//
//   pirates_place              Z80 0x44B4  a stage's first pirates come out of
//                                          random plain barrels (31 draws at most)
//   pirate_release             Z80 0x43EB  one hidden pirate comes out of its
//                                          barrel (play frame, demonstration)
//   breaking_barrels_step      Z80 0x4522  each of the four breaking slots in use
//   breaking_barrel_slot_step  Z80 0x4537  IX = slot: the next frame of a
//                                          smashed barrel, then the floor
//   special_barrels_flash      Z80 0x4946  the six special barrels flash for 128
//                                          frames and rest for 128
#pragma once

namespace fennimor {

void pirates_place();
void pirate_release();
void breaking_barrels_step();
void breaking_barrel_slot_step();
void special_barrels_flash();

}  // namespace fennimor
