// Routines of the attract sequence that the start, join and class-select
// code calls, with the least stand-ins until it lands.
#pragma once
#include <cstdint>

namespace tallowmere {

// The attract sequence: all steps of leaving it, and its clean-up (the
// typewriter ended, the controller record and the camera words cleared, the
// text layers and scroll state cleared, the title arrangement).
void attract_leave();
void attract_leave_cleanup();
// The opening's first-time flag of the attract sequence (a module word).
extern int32_t attract_first_time;

}  // namespace tallowmere
