// Score pop-ups and the contents that hop out of the special barrels and rest
// on the deck until the hero collects them.
//
//   score_popup        0x4831  A = score index (+ 21 for a doubled award),
//                              IY = the sprite whose place the pop-up takes
//   popup_timer        0x47BC  count the pop-up down, hide it at 0
//   contents_step      0x47C7  per frame: the pop-up, then content records 0-5
//                              (0-1 while the hazards are out)
//   content_step       0x47E1  one record (IX, sprite IY) by its state
//   content_collected  0x4807  the award of a collected content
//   content_blink      0x48AA  flashes every 16 frames
//   content_hop        0x48BA  the hop out of the barrel (64 frames)
//   hop_motion         0x48D9  X speed += X acceleration; X += X speed
//   content_land       0x48FA  the content comes to rest
//
// A content record: +0 state (0 free, 0xFD hopping, 0xFE skipped, 0xFF resting,
// another value collected), +1 cell, +2 content (kind in the high nibble),
// +4/+5 X speed and +6/+7 X acceleration (8.8, high byte first), +8 blink
// counter, +9 hop timer, +10/+11 Y speed, +13 Y fraction, +14 X fraction.
#pragma once

namespace fennimor {

void score_popup();
void popup_timer();
void contents_step();
void content_step();
void content_collected();
void content_blink();
void content_hop();
void hop_motion();
void content_land();

}  // namespace fennimor
