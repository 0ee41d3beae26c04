// The object types' own routines, as the type tables name them: the start,
// dying and frame routine of each type that has one of its own, and the
// dying routine of type 64. The types' files land with their own issues (the
// player, the placed objects and the final sequence's types with this
// program's first block, the rest with the blocks of subsystems 20-22);
// type_routines_seam.cpp holds checked stand-ins until then.
#pragma once

#include "games/morevant/program/objects/type_dispatch.h"

namespace morevant {

// The own routine of a type (0-197) in a role.
TranslatedRoutine own_type_routine(int type, TypeRole role);

}  // namespace morevant
