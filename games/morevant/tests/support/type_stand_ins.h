// Stand-ins for object types' own routines, which tests put into type tables
// of their own (for a type whose entries name no routine of its own): each
// notes "type <t> start", "dying" or "frame" in the routine log (routine_log.h); a
// start or dying stand-in then ends the object and gives its slot back to the
// list it came from (slots 1-10 the group A list, 11-18 the group B count,
// 19-49 the general list; the others to no list); a frame stand-in returns.
// The player's stage-start display (type $54 in slot 1, a slot the group A
// list holds) ends at once and clears its slot without giving it to the list.
#pragma once

#include "games/morevant/program/objects/type_dispatch.h"

namespace morevant {

// The stand-in of a type (0-197) in a role; null for a type out of range.
TranslatedRoutine type_stand_in(int type, TypeRole role);

}  // namespace morevant
