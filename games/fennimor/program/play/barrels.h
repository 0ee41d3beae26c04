// What the deck's barrels hold: pirates hidden in barrels, the six special
// barrels of a stage, and a barrel a pirate smashes.
//
//   hide_pirates           0x4481  stage start: hide pirates in plain barrels
//   special_barrels_setup  0x49EF  stage start: one special barrel in each band
//   special_flash_restart  0x4A3E  0xE0B3 = 0x20, 0xE0B2 = 0x80
//   place_in_band          0x4A9A  A = content: into a random plain barrel of
//                                  the band at 0xE0B8; A = its cell
//   break_barrel           0x46AE  A = cell: start the breaking animation there
//                                  (nothing for a cell off the deck: row 12 on,
//                                  or column 15, the border)
//
// The searches of the arcade program ran until they met a plain barrel; here
// each ends when there is none left to meet: a stage record asking for more
// hidden pirates than there are plain barrels (or than the 14 cells of the
// list 0xE620-0xE62D hold) hides as many as it can and says so in 0xE60C, and
// a band without a plain barrel gets no special barrel (its cell entry 0).
#pragma once
#include <cstdint>

namespace fennimor {

void hide_pirates();
void special_barrels_setup();
void special_flash_restart();
// Returns false, with A = 0 and the band unchanged, when the band holds no
// plain barrel.
bool place_in_band();
void break_barrel();

}  // namespace fennimor
