// The list-F actors of the short scenes that follow a boss fight: each runs
// its own small timeline (waits, sounds, an animation, a walk or a fall) and
// ends it by opening a list-D message window, most with a list-F type-112
// delayed animation at a fixed place of the screen. Type 52 the timed actor
// (message 1), 56 the carried item (3), 60 the strolling messenger (2), 64
// the waiting messenger (5), 68 the flashing messenger (0), 100 the message
// starter (4). A window that finds list D full is asked for again on the
// next frame, so that the scene always reaches its message. Handlers take A0
// = the slot and keep A0 and D7.
#pragma once
#include <cstdint>

namespace tallowmere {

namespace scene_actor {
constexpr uint32_t timer = 96;     // word
constexpr uint32_t carrier = 112;  // long: type 56's carrier
constexpr uint16_t kWindowType = 36, kDelayedAnimType = 112;
}  // namespace scene_actor


void obj_type_f52();
void obj_type_f56();
void obj_type_f60();
void obj_type_f64();
void obj_type_f68();
void obj_type_f100();

}  // namespace tallowmere
