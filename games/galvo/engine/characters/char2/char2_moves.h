// The move bodies of character 2 that both modules run, with what differs
// between them (the ends of the moves) chosen by the fighter's control.
#pragma once
#include <cstdint>

#include "games/galvo/engine/characters/char2/char2.h"

namespace galvo {

constexpr uint8_t kChar2VictorySet = 38, kChar2HoldSet = 39, kChar2DiveSet = 40, kChar2RapidSet = 41;
constexpr uint8_t kChar2EndingTurnSet = 42, kChar2EndingFaceSet = 6, kChar2RisingSet = 43;
constexpr uint8_t kChar2HoldVariant = 7;
constexpr int32_t kChar2RapidSound = 135;

// A standing or crouching attack: the plain ones, and the hold (standing
// punch variant 7).
void char2_attack_body(FighterRecord& f);

// The dive of `strength` and the rising attack of `strength`, by step.
void char2_dive_body(FighterRecord& f, uint8_t strength);
void char2_rising_body(FighterRecord& f, uint8_t strength);

// On the last tick of a frame with an event code, swing sound 1; then the
// animation steps.
void char2_sound_step(FighterRecord& f);

// Turns the fighter to `facing_wanted` when it differs, marking its frame new.
void char2_turn_to_wanted(FighterRecord& f);

}  // namespace galvo
