// The play frame's chain of phase routines: each phase returns the routine
// of the next phase (null ends the chain). The stage flow walks the chain
// from world_frame_begin until it ends or reaches stage_clear.
#pragma once

namespace mira2 {

struct Phase {
    Phase (*run)();
};

constexpr Phase kPhaseEnd = {nullptr};

}  // namespace mira2
