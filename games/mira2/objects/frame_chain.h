// The play frame's chain of phases: each phase routine returns the next
// (the players' input step, the player update, the shot pass, the object
// pass, the world frame's start again); a null routine ends the chain.
#pragma once

namespace mira2 {

struct ChainStep;
using ChainRoutine = ChainStep (*)();
struct ChainStep {
    ChainRoutine next;
};

}  // namespace mira2
