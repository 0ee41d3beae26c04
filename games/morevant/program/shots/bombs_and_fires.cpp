#include "games/morevant/program/shots/bombs_and_fires.h"

#include <algorithm>

#include "games/morevant/program/combat/player_shots.h"
#include "games/morevant/program/objects/common_routines.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/rules/map_probes.h"
#include "games/morevant/program/shots/shot_steps.h"

namespace morevant {

using namespace shots;

namespace {

constexpr uint32_t kScrollY = 0x15E1;
constexpr int kViewRows = 32;
constexpr uint8_t kBombSpawnPoint = 4, kFireSpawnPoint = 0x52;
constexpr uint8_t kLastInRow = 3;

// The next fire of the same type at the placement offset +0x1D; none when
// the second free list is empty.
void spread(uint8_t type, uint8_t position) {
    *reg_a.w = type;
    *reg_y.w = position;
    xr_spawn_group_a_object();
    if (!n_set()) xr_place_at_parent();
}

void light(uint8_t low) {
    sound_command(0x24);
    obj::f(obj::kDrawFlags) &= 0x7F;
    obj::f(obj::kRunFlags) |= 0x82;
    obj::f(kHitId) = 0;
    script(0x20, low);
}

// A later fire's search for the floor below, all within the frame: steps of
// 8 pixels down to the bottom of the view (two fewer for the long fire);
// none found: the fire goes. The steps are counted from the fire's height
// in the view and kept to the view's 32 rows of 8 pixels: a fire at or below
// the view's bottom (or a long fire less than 24 pixels above it) has none
// and goes at once, where a count wrapping as a byte would probe up to 255
// times below the map.
void find_floor(bool long_fire) {
    obj::set_w(kFireDrop, 8);
    const auto below = static_cast<int16_t>(cells::w(kScrollY) + 0x100 - obj::w(obj::kY)) >> 3;
    const int steps = std::clamp(long_fire ? below - 2 : below, 0, kViewRows);
    obj::f(kFireSteps) = static_cast<uint8_t>(steps + 1);
    cells::b(kFallLanding) = 1;
    do {
        if (--obj::f(kFireSteps) == 0) xr_obj_free_and_exit();
        xr_obj_fall_to_ground();
    } while (z_set());
}

[[noreturn]] void fire_run(bool long_fire) {
    const uint8_t type = long_fire ? kLongFireType : kFireType;
    obj::f(kFireRising) = 0;
    obj::set_w(obj::kProbeTable, kBombProbes);
    obj::f(obj::kDrawFlags) = static_cast<uint8_t>((obj::f(obj::kDrawFlags) & 0xDF) | 0x80);
    xr_obj_map_adjust_y();
    xr_obj_map_probe_position();
    if (cells::flag(kFlagC)) xr_obj_free_and_exit();  // inside a wall
    next_frame();
    if (obj::f(obj::kParameter) != 0) find_floor(long_fire);
    obj::f(obj::kSpawnPoint) = kFireSpawnPoint;
    obj::f(obj::kHitPoints) = 3;
    if (obj::f(obj::kParameter) == 0) {
        spread(type, 1);
    } else {
        wait_frames(8);
        if (obj::f(obj::kParameter) != kLastInRow) spread(type, static_cast<uint8_t>(obj::f(obj::kParameter) + 1));
    }
    if (long_fire) xr_fire_light_b();
    else xr_fire_light_a();
    wait_frames(12);
    velocity_y(0x48);
    obj::f(kFireSteps) = long_fire ? 20 : 8;
    script(0x20, long_fire ? 0x70 : 0xA0);
    ++obj::f(kFireRising);
    for (uint8_t n = obj::f(kFireSteps); n != 0; --n) {
        next_frame();
        xr_obj_move_y();
    }
    script(0x20, long_fire ? 0xE0 : 0xB6);
    wait_frames(12);
    xr_obj_free_and_exit();
}

}  // namespace

void xr_bomb_init() {
    obj::f(obj::kSpawnPoint) = kBombSpawnPoint;
    obj::set_w(obj::kProbeTable, kBombProbes);
    script(0x20, obj::f(obj::kType) == 10 ? 0x74 : 0x6A);
    motion(13);
}

void xr_bomb_entry() {
    xr_bomb_init();
    next_frame();
    for (;;) {
        next_frame();
        xr_obj_tick_timer();
        xr_obj_accel_y_and_move();
        xr_obj_check_wall_or_hidden();
        if (cells::b(kWallsOff) != 0) continue;
        xr_obj_map_probe();
        if (!z_set()) break;
    }
    spread(obj::f(obj::kType) == 10 ? kLongFireType : kFireType, 0);
    obj::f(obj::kRunFlags) = 0;
    obj::f(obj::kDrawFlags) = 0;
    wait_frames(63);
    xr_obj_free_and_exit();
}

void xr_fire_entry_a() { fire_run(false); }
void xr_fire_entry_b() { fire_run(true); }

void xr_fire_light_a() { light(0x6C); }
void xr_fire_light_b() { light(0x6E); }

void xr_fire_frame() {
    if ((cells::b(*reg_d + kFrameCounter) & 3) == 0) ++obj::f(kHitId);
    xr_obj_tick_timer();
    if (obj::f(kFireRising) == 0) xr_obj_map_adjust_y();
}

}  // namespace morevant
