// The first edition's computer fighter in the fight: its round start and
// frame (`ai_round_start`, `ai_frame`, linked in place of the engine's) run
// the first edition's script interpreter and command machines over the
// fighter's record and carry the machines' requests into the request bytes
// the engine's computer states read.
#pragma once
#include <cstdint>

#include "games/qv2/program/cpu/script_state.h"

namespace qv2 {

// A side's script state (the record keeps the engine's own script fields).
struct CpuSide {
    ScriptState script;
    uint8_t requested = 0;       // the current machine's move has been asked for
    uint8_t request_frames = 0;  // frames the ask has waited
    uint32_t frames = 0;         // first-edition frames run
};
extern CpuSide cpu_sides[2];

// The strength a script's request carries into the fighter's request byte:
// the engine's strengths 0 to 2 (a script's 3 to 7 taken modulo 3), so the
// moves the modules keep for strengths past 2 (character 7's air grab) are
// never asked for.
constexpr uint8_t request_strength(uint8_t script_strength) { return uint8_t(script_strength % 3); }

// A requested move that never runs its course is given up after this many
// frames (a hit or a throw took the fighter).
constexpr uint8_t kRequestFrames = 120;

}  // namespace qv2
