// The two thrown-barrel records (0xE110 with sprite 0xEEBC, 0xE120 with
// 0xEEC0): the barrel or object the hero holds, its flight along the deck at
// 1.25 pixels a frame with its bounces, its stop, the burst of a barrel and
// the score of the flight by the pirates it hit.
//
//   z80_thrown_barrels_step  0x2E6A  per frame: both records; 0xE0BD counts
//                                    those still moving
//   z80_cell_ahead           0x2ED5  IX, IY: the leading edge's cell into +6
//   z80_next_cell_taken      0x2F06  Z = 1 when the cell after +6 is empty
//   z80_barrel_on_ground     0x2F78  sprite X = +12
//   z80_carried_barrel       0x2F7F  held by the hero, beside him by his facing
//   z80_object_pose          0x2FA9  code of a held object (kind 2-5)
//   z80_barrel_pose          0x2FB7  code of a held barrel (shaking with a pirate in it)
//   z80_drop_barrels         0x2FF6  both records and their sprites cleared
//   z80_put_back             0x309B  an object back on the deck at +6
//   z80_roll_pose            0x30D3  code of a flying barrel, every fourth frame
//
// A record: +0 state (0 none, 0xFF flying, 0xFE held, 0x3F and above just
// stopped, 1-0x3E bursting), +1 direction, +4 hits (low nibble; bit 5 no score
// without hits), +5 bounces left, +6/+7 leading-edge cell and the one before,
// +8/+9 height and +10/+11 vertical speed (high byte first), +12 X on the deck
// with +14 its fraction, +13 the Y fraction, +15 what is thrown (the deck cell's
// value).
#pragma once

namespace fennimor {

void z80_thrown_barrels_step();
void z80_barrel_step();  // Z80 0x2E81: one record (IX, sprite IY)
void z80_cell_ahead();
void z80_next_cell_taken();
void z80_barrel_on_ground();
void z80_carried_barrel();
void z80_object_pose();
void z80_barrel_pose();
void z80_drop_barrels();
void z80_put_back();
void z80_roll_pose();
void z80_barrel_bounce();  // Z80 0x2F28
void z80_barrel_stop();    // Z80 0x300F
void z80_barrel_score();   // Z80 0x302C

}  // namespace fennimor
