#include "games/morevant/port/video/frame/rumble.h"

#include "games/morevant/port/pads/pad_service.h"
#include "games/morevant/port/video/frame/neighbours.h"
#include "games/morevant/port/video/video_state.h"

namespace morevant {

// Mode 1 runs actuator 1 at the strength, mode 0 actuator 0; short knocks,
// a long rumble for a lost life, and the shakers' steady buzz.
const RumbleStep kRumbleTable[kRumbleSteps] = {
    {0, 0, 0, 0},      {1, 10, 160, 0},  {1, 6, 96, 0},     {1, 30, 255, 4},  {1, 20, 120, 0},
    {0, 8, 1, 0},      {1, 4, 64, 0},    {1, 12, 200, 0},   {1, 16, 96, 0},   {1, 24, 160, 0},
    {1, 8, 80, 0},     {1, 8, 140, 0},   {0, 4, 1, 0},      {1, 40, 180, 14}, {1, 20, 90, 0},
    {1, 6, 255, 0},    {1, 10, 60, 0},   {1, 14, 120, 0},   {1, 18, 140, 0},  {1, 30, 200, 0},
};

void rumble_request(int16_t step) { video.rumble_queue = step; }

void update_rumble() {
    if ((in_stage() && wram7e_byte(0x1FB9) == 2) || ending_started != 0) {
        video.rumble_queue = 0;
        return;
    }
    const int16_t n = video.rumble_queue;
    if (n <= 0) return;
    video.rumble_queue = 0;
    if (n >= kRumbleSteps) return;
    const RumbleStep& s = kRumbleTable[n];
    pad_vibrate(0, s.mode, s.duration, s.strength);
    video.rumble_countdown = s.duration;
    video.rumble_follow_up = s.next;
}

void vsync_callback(int32_t) {
    video.frame_pending_flag = 0;
    if (video.rumble_countdown > 0 && --video.rumble_countdown == 0) video.rumble_queue = video.rumble_follow_up;
}

}  // namespace morevant
