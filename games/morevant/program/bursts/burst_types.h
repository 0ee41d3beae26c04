// The routines of the burst and explosion types (70, 112, 113 and 0x96) by
// role, for the type tables (null for other types and roles).
#pragma once

#include "games/morevant/program/objects/type_dispatch.h"

namespace morevant {

TranslatedRoutine burst_type_routine(int type, TypeRole role);

}  // namespace morevant
