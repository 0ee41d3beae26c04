// Our computer-opponent scripts of the first edition in the interpreter's
// format, one set per character (0 to 11), built from each character's
// style: its reach (the distance it closes to before a close attack), its
// specials and their ranges, whether it throws, how it jumps in and how it
// answers an opponent's punch or kick. Behaviour 0's main script arms the
// reactions with a chance, closes in with a light punch and calls a newly
// picked sub-script each time round; the sub-scripts are the character's openings, picked at random
// by the character's weights; reaction types 0 and 1 (an opponent's punch or
// kick) have a plain answer and, in the pick list's second half, the strong
// one.
#pragma once

#include <cstdint>

#include "games/qv2/program/cpu/script_state.h"

namespace qv2 {

// A character's style, which its scripts are built from.
struct ScriptStyle {
    uint8_t reach;          // approach distance past the opponent's half width for close attacks
    uint8_t specials;       // specials the scripts ask for: indices 0 .. specials - 1
    uint8_t special_range;  // a special from afar only beyond this distance (0: from anywhere)
    uint8_t special_hold;   // the hold time a special request carries
    uint8_t throws;         // 1: a close throw opening
    uint8_t jump_strength;  // the jumping kick's strength (0 to 2)
    uint8_t strong_answer;  // the strong reaction: 0 jump back, 1 special 0, 2 a light punch
};

constexpr int kScriptCharacters = 12;

// Character c's style (a character past 11 plays character 0's).
const ScriptStyle& script_style(int character);
// Character c's scripts (a character past 11 plays character 0's).
const ScriptTables& cpu_scripts(int character);

}  // namespace qv2
