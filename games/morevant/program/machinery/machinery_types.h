// The platform and stage-machinery types of this folder as the type tables
// ask for them: the own routine of a type in a role, or none (the next
// lookup is asked).
#pragma once

#include "games/morevant/program/objects/type_dispatch.h"

namespace morevant {

TranslatedRoutine machinery_type_routine(int type, TypeRole role);

}  // namespace morevant
