// The move bodies of character 1 that both modules run, with what differs
// between them (the ends, the throw's turn, the dive's first flight, the
// rising kick's table) chosen by the fighter's control.
#pragma once
#include <cstdint>

#include "games/galvo/engine/characters/char1/char1.h"

namespace galvo {

// Animation sets.
constexpr uint8_t kChar1VictorySet = 38, kChar1RapidSet = 39, kChar1DiveSet = 40, kChar1RisingSet = 41;

// A standing (kind 0) or crouching (kind 1) attack by its variant: the
// plain attacks, the throw (standing punch 3) and the holds (standing
// punch 4, standing kick 7).
void char1_attack_body(FighterRecord& f);

// The dive's state in either module's work area.
struct Char1Dive {
    uint8_t& special_hit;
    int8_t& timer;
};
// The dive of `strength`, by step.
void char1_dive_body(FighterRecord& f, uint8_t strength, Char1Dive d);

// The rising kick of `strength`, by step, with the motion of the module.
void char1_rising_body(FighterRecord& f, uint8_t strength);

// The rapid punches' animation of `strength` at the running frame's
// position (the low 9 bits of its flag word give the frame index).
void char1_rapid_switch(uint8_t strength);

// The drift of the rapid punches this frame into `drift_dir` by its x
// change: 1 toward larger x, 255 toward smaller, 0 none.
void char1_drift_set(FighterRecord& f, int32_t dx);

}  // namespace galvo
