// The move bodies both of character 0's modules run, with what differs
// between them (the end of a move) chosen by the fighter's control.
#pragma once
#include <cstdint>

#include "games/galvo/engine/characters/char0/char0.h"

namespace galvo {

FighterRecord& char0_fighter();
// What character 0 gives the shared moves: its tables, projectile type 0,
// the rising punch's speeds.
const MotionProfile& char0_profile();
// The close/far variant of a standing attack: 2 × strength, plus 1 when
// `gap` exceeds the button's threshold.
uint8_t char0_stand_variant(const FighterRecord& f);
// The start of a special move (recognisers and the buffered start).
void char0_special_start(FighterRecord& f, uint8_t kind, uint8_t strength);
// Falling by at most 5 pixels a frame, pad-driven, and the state rules of
// the special gate let a special start now.
bool char0_air_gate(const FighterRecord& f);
// Close throw body (attack kind 3).
void char0_throw_body(FighterRecord& f);
// Special move bodies by special_kind.
void char0_special_body(FighterRecord& f);

}  // namespace galvo
