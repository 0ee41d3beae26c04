// What the grappling boss's two sources share: the object being run and the
// steps both sides of the type call.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/enemies/object_run.h"

namespace tallowmere {

// The boss being run this call (set at the handler's entry).
extern ObjectRun g_grapple;

// The target record +98 names, or player 1's when it names none.
uint32_t grapple_target();
// Every speed and acceleration cleared.
void grapple_stop();
// A jump's edge rule: near a screen edge the jump becomes a short rush,
// otherwise the jump's crouch starts.
void grapple_jump_edge_rule();
// The acting routine, entered again from its start (a forced leap after a
// knock-back, the fall after the collapse).
void grapple_acting();

}  // namespace tallowmere
