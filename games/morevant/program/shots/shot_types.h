// The shots' routines as the type tables take them: the player's ordinary
// shots (types 1-16) and the small objects they make (17, 18, 35, 42, 43).
#pragma once

#include "games/morevant/program/objects/type_dispatch.h"

namespace morevant {

// The routine of a shot's type in a role; null for other types and roles.
TranslatedRoutine shot_type_routine(int type, TypeRole role);

}  // namespace morevant
