// The routines of the prize, bonus prize, sparkle, container, timed target,
// form token, pickup, player follower and mark, attached guard, burst piece
// and fragment, carried item, bonus pickup, stage exit, player overlay and
// attached effect types (27, 28, 30-32, 34, 63-67, 69, 72, 73, 77, 106, 111,
// 123, 125, 126, 129, 130) by role, for the type tables (null for other types and roles). The screen
// picture (type 84, player_marks.h) is not handed out yet: the player's start
// waits for it, and the runs of the player's, the stage's and the attacks'
// tests still count on the stand-in's quick end.
#pragma once

#include "games/morevant/program/objects/type_dispatch.h"

namespace morevant {

TranslatedRoutine prize_type_routine(int type, TypeRole role);

}  // namespace morevant
