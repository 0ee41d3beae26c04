// The routines of the prize, bonus prize, sparkle, container, timed target,
// form token, pickup, player follower and mark, attached guard, burst piece
// and fragment, carried item, bonus pickup, stage exit, player overlay and
// attached effect types and the screen picture (27, 28, 30-32, 34, 63-67, 69,
// 72, 73, 77, 84, 106, 111, 123, 125, 126, 129, 130) by role, for the type
// tables (null for other types and roles).
#pragma once

#include "games/morevant/program/objects/type_dispatch.h"

namespace morevant {

TranslatedRoutine prize_type_routine(int type, TypeRole role);

}  // namespace morevant
