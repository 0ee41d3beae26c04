// The versus select of screen style 1: both sides choose a character on the
// character ring (up and down) and its colour (START the alternate, an
// attack button the normal), then on an options page each side sets its
// handicap level, both share the rounds to win and agree on a stage (or a
// random one). One frame a call, by the phase byte: 0 set-up, 1 the choice,
// 2 the options page, 3 the stage decision, 4 the finish.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

void versus_select_step();

void versus_side_select(FighterRecord& f);
void versus_side_reset(FighterRecord& f);

void handicap_row(FighterRecord& f, uint8_t* half);
void match_option_row(FighterRecord& f, uint8_t* half);
void stage_row(FighterRecord& f, uint8_t* half);

// The edition's step of a side's place on the ring (`position`, 0-11) by its
// new presses (Up 0x1000, Down 0x4000), the other side's place
// `other_position`: the new place. Each edition's program gives it (GALVO's
// in games/galvo/program/versus/).
int32_t versus_ring_step(int32_t position, uint16_t presses, int32_t other_position);

extern const uint8_t kRingPositionOfCharacter[12];
extern const uint8_t kRingCharacterAt[12];

// Text entries of the two sides' names.
constexpr int32_t kRingNameEntry[2] = {60, 76};

}  // namespace galvo
