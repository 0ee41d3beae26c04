// The routines an animation record's call code (0xFD) names. The 4 bytes
// after such a record hold a routine id (data/anim_call_ids.h), not an
// address: data names only the routines of this table, and an id past it
// calls nothing. Each routine is called with A0 = the animating object and
// may move A4 on (a redirect).
#pragma once
#include <cstdint>

#include "games/tallowmere/data/animations/anim_call_ids.h"
#include "games/tallowmere/program/machine/m68k_machine.h"

namespace tallowmere {

// The routine of an id, or null for an id the table does not hold.
M68kRoutine anim_call_routine(uint32_t id);

}  // namespace tallowmere
