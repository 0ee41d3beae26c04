// The large enemies: up to three 2 x 2 sprites that enter from the right,
// hover in front of the craft, follow the target craft up and down, fire
// level shots into the large shots and leave after a time that the
// difficulty counter sets. Each routine works on the record in x.
#pragma once
#include <cstdint>

namespace pellam {

// The three records in order: the action, then the drift while the scroll
// is held. A record whose action or step has no entry runs nothing.
void tr_large_frame();

// Action 0 step 0, the start of a placed record: hit points 7, facing
// towards smaller X, the entry script and the fire countdown.
void tr_large_start();

// +28..+31 from the colours of the facing in b (bit 1 set: towards smaller
// X) and the variant (+3).
void tr_large_set_colours();
// The look of the facing (+42) and hit points (+40), and the facing's colours.
void tr_large_set_look();
// b = 4 (up) when the record's Y + 12 is below the target's (in y), else 2.
void tr_large_vertical_heading();
// b = the heading of the next stretch: the vertical heading, or with one hit
// point left now and then a random horizontal one.
void tr_large_turn();
// Fires a large shot at a craft level with the record when its countdown
// has run out and a shot slot is free.
void tr_large_fire();
// carry clear when the craft in y is in play and level with the record
// (Y + 12 - craft Y within -4..4).
void tr_large_aim_test();
// u = the first free large shot, carry clear; carry set when all are busy.
void tr_large_slot_find();

// The tables of the large enemies by difficulty group and variant.
uint8_t large_fire_interval(uint8_t aggression_high, uint8_t variant);
uint8_t large_stay_time(uint8_t aggression_high, uint8_t variant);
uint16_t large_entry_limit(uint8_t aggression_high, uint8_t variant);

}  // namespace pellam
