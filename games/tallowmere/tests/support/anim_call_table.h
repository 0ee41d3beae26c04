// The animation call routines as the tests' programs look them up: a table
// of kAnimCalls entries, the program's own at first, in which a test puts a
// routine of its own and the old one back. The test programs are linked with
// tallowmere::anim_call_routine wrapped (games/tallowmere/CMakeLists.txt), so
// the animation code's lookups read this table.
#pragma once

#include "games/tallowmere/program/objects/anim_calls.h"

namespace tallowmere {

M68kRoutine* anim_call_table();

}  // namespace tallowmere
