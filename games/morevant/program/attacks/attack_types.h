// The routines of the special attacks' object types (19-26 and 170) by role,
// for the type tables (null for other types and roles; the per-frame
// handlers of types 20, 22, 25 and 170 are the common routines').
#pragma once

#include "games/morevant/program/objects/type_dispatch.h"

namespace morevant {

TranslatedRoutine attack_type_routine(int type, TypeRole role);

}  // namespace morevant
