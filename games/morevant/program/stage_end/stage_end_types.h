// The stage end's object types by role, for the type tables: the goal token
// (89), the banner (90), the stage-end window (82), the edge sitter (0x83),
// the curtain (0xA6) and the ending object (192); null for other types and
// roles.
#pragma once

#include "games/morevant/program/objects/type_dispatch.h"

namespace morevant {

TranslatedRoutine stage_end_type_routine(int type, TypeRole role);

}  // namespace morevant
