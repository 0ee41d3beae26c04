// The record of one stick-motion recogniser of the motion-command fighters
// (characters 0 and 4): three bytes in the fighter's char_work.
#pragma once
#include <cstdint>

namespace galvo {

struct MotionTrack {
    uint8_t track_step;   // 0 to 3
    int8_t track_timer;   // frames left of the current window
    uint8_t track_armed;  // the command is complete and the move may start
};
static_assert(sizeof(MotionTrack) == 3);

}  // namespace galvo
