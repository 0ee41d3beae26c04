#include "games/morevant/port/video/frame/rumble.h"

#include <array>

#include "console/graphics/display.h"

#include "games/morevant/port/pads/pad_service.h"
#include "games/morevant/port/video/frame/neighbours.h"
#include "games/morevant/port/video/video_state.h"

namespace morevant {

namespace {

// Mode 1 runs actuator 1 at the strength, mode 0 actuator 0; short knocks,
// a long rumble for a lost life, and the shakers' steady buzz; then the
// special attacks': the rain's bolts (54) and shots (56), the looping shots'
// start (59) and their steady buzz (60), the screen flash (61), the fan (62),
// the guards (63), the chain blasts (64), the spiral's start (65) and its
// flight (66).
constexpr RumbleStep kFirstSteps[20] = {
    {0, 0, 0, 0},      {1, 10, 160, 0},  {1, 6, 96, 0},     {1, 30, 255, 4},  {1, 20, 120, 0},
    {0, 8, 1, 0},      {1, 4, 64, 0},    {1, 12, 200, 0},   {1, 16, 96, 0},   {1, 24, 160, 0},
    {1, 8, 80, 0},     {1, 8, 140, 0},   {0, 4, 1, 0},      {1, 40, 180, 14}, {1, 20, 90, 0},
    {1, 6, 255, 0},    {1, 10, 60, 0},   {1, 14, 120, 0},   {1, 18, 140, 0},  {1, 30, 200, 0},
};
struct NumberedStep {
    int n;
    RumbleStep step;
};
constexpr NumberedStep kAttackSteps[] = {
    {54, {1, 20, 120, 0}}, {56, {1, 16, 160, 0}}, {59, {1, 24, 200, 0}}, {60, {0, 4, 1, 0}},  {61, {1, 8, 255, 0}},
    {62, {1, 6, 100, 0}},  {63, {1, 12, 140, 0}}, {64, {1, 7, 180, 0}},  {65, {1, 10, 200, 0}}, {66, {0, 6, 1, 0}},
};

constexpr std::array<RumbleStep, kRumbleSteps> all_steps() {
    std::array<RumbleStep, kRumbleSteps> t{};
    for (int i = 0; i < 20; ++i) t[static_cast<size_t>(i)] = kFirstSteps[i];
    for (const NumberedStep& s : kAttackSteps) t[static_cast<size_t>(s.n)] = s.step;
    return t;
}
constexpr std::array<RumbleStep, kRumbleSteps> kAllSteps = all_steps();

}  // namespace

const RumbleStep* const kRumbleTable = kAllSteps.data();

void rumble_request(int16_t step) { video.rumble_queue = step; }

void update_rumble() {
    if ((in_stage() && wram7e_byte(0x1FB9) == 2) || ending_started != 0) {
        video.rumble_queue = 0;
        return;
    }
    const int16_t n = video.rumble_queue;
    if (n <= 0) return;
    video.rumble_queue = 0;
    if (n >= kRumbleSteps || kRumbleTable[n].duration == 0) return;
    const RumbleStep& s = kRumbleTable[n];
    pad_vibrate(0, s.mode, s.duration, s.strength);
    video.rumble_countdown = s.duration;
    video.rumble_follow_up = s.next;
}

void vsync_callback(int32_t) {
    video.frame_pending_flag = 0;
    if (video.rumble_countdown > 0 && --video.rumble_countdown == 0) video.rumble_queue = video.rumble_follow_up;
}

void draw_sync_callback() {
    if (video.current != nullptr) video.current->drawn_vcount = console::display::GetVcount();
}

}  // namespace morevant
