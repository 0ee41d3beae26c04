// The object types' own routines, as the type tables name them: the start,
// dying and frame routine of each type that has one of its own, and the
// dying routine of type 64, asked of each subject's lookup in turn.
#pragma once

#include "games/morevant/program/objects/type_dispatch.h"

namespace morevant {

// The own routine of a type (0-197) in a role; null where the type has none
// in that role (the tables name none there).
TranslatedRoutine own_type_routine(int type, TypeRole role);

}  // namespace morevant
