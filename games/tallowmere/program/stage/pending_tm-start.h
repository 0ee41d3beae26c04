// Routines of the game start's branch that the stage end calls, until they
// are merged: stand-ins with the same names and registers.
#pragma once

namespace tallowmere {

// One step of the eight random words at A5+0x8F16 (the stand-in does nothing).
void random_step();

}  // namespace tallowmere
