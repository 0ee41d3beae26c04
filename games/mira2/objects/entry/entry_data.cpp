// The players' templates, the per-stage start values and the entry's texts
// (our own values where no rule gives them).
#include "games/mira2/objects/entry/entry.h"

namespace mira2 {

namespace {

constexpr PlayerTemplate make_template(uint8_t index) {
    PlayerTemplate t{};
    t.state = kPlayerNormal;
    t.anim_timer = 1;
    t.layer = 4;
    t.crash_count = 0x03;
    t.player_index = index;
    t.touch_w = 6;
    t.touch_h = 6;
    t.touch_dx = -14;
    t.touch_dy = 0;
    t.shot_w = 10;
    t.shot_h = 10;
    t.frame_set = index;
    t.hurt_set = index;
    return t;
}

}  // namespace

const PlayerTemplate player_templates[3] = {make_template(0), make_template(1), make_template(2)};

const uint8_t stage_start_weapon_level[7] = {0, 1, 2, 3, 4, 5, 6};
const uint8_t stage_start_health[7] = {32, 36, 40, 44, 48, 48, 48};
const uint8_t stage_start_time[7][4] = {{0, 2, 0, 0}, {0, 2, 0, 0}, {0, 3, 0, 0}, {0, 2, 0, 0},
                                        {0, 2, 0, 0}, {0, 3, 0, 0}, {0, 2, 0, 0}};

}  // namespace mira2
