// The move bodies both of character 10's modules run, with what differs
// between them (the hold's struggle and spark, the dust and ends of the
// specials, the burst's hit flag) chosen by the fighter's control.
#pragma once
#include <cstdint>

#include "games/galvo/engine/characters/char10/char10.h"

namespace galvo {

FighterRecord& char10_fighter();

// The end of a move back to standing: the pad-driven routine or the
// computer's.
void char10_end_stand(const FighterRecord& f);

// A dust tick: a dust effect every fourth frame of a run.
void char10_dust(FighterRecord& f);

// A rush of animation `anim` (37 after the punch charge, 38 after the kick
// charge) and strength `strength`, by `step`.
void char10_rush_body(FighterRecord& f, uint8_t anim, uint8_t strength);

// The burst of level `level` (0 to 7), by `step`.
void char10_burst_body(FighterRecord& f, uint8_t level);

// The start of a standing attack by its row: its variant, the holding throw
// when near with `throw_wanted` and the grab succeeds (no swing sound then),
// else the swing sound.
void char10_stand_start(FighterRecord& f, const Char10StandRow& row, bool throw_wanted);

// The holding throw of variants 5 and 6, its stages counted in `stage`
// (the pad-driven module's `step`, the computer's `substep`).
void char10_hold_body(FighterRecord& f, uint8_t& stage);

}  // namespace galvo
