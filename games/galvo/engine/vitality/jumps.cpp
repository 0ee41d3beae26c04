/*
 * Starts a jump by turning the current fighter's direction into a row of the jump table and
 * copying that row's velocities into the record. The rows are written for facing 0, so the x
 * values change sign for facing 1 while the y values stay. Both table copies come from one macro,
 * which keeps their shared numbers identical.
 */
#include "games/galvo/engine/vitality/jumps.h"

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/states/basic_states.h"

namespace galvo {

// `g0` is the y acceleration of the rows that differ between the copies. Forward is negative x
// here: -896 is 3.5 pixels a frame to the left.
#define GALVO_JUMPS(g0)                                                                  \
    {{{-896, -5, 1792, g0}, {1024, 5, 1856, g0}, {0, 0, 1824, g0}},                       \
     {{-832, -5, 1664, 76}, {864, 5, 1696, 76}, {0, 0, 1696, 76}},                        \
     {{-896, -5, 2816, 144}, {920, 5, 2880, 144}, {0, 0, 2848, 144}},                     \
     {{-896, -5, 1728, 72}, {1024, 5, 1792, 72}, {0, 0, 1760, 72}},                       \
     {{-896, -5, 1792, g0}, {1024, 5, 1856, g0}, {0, 0, 1824, g0}},                       \
     {{-1056, -5, 2560, 112}, {1088, 5, 2640, 112}, {0, 0, 2608, 112}},                   \
     {{-672, -5, 1792, 88}, {704, 5, 1920, 88}, {0, 0, 1856, 88}},                        \
     {{-576, -5, 1536, 48}, {608, 5, 1568, 48}, {0, 0, 1536, 48}},                        \
     {{-1152, -5, 2304, 96}, {1280, 5, 2400, 96}, {0, 0, 2352, 96}},                      \
     {{-672, -5, 1792, 88}, {704, 5, 1920, 88}, {0, 0, 1856, 88}},                        \
     {{-768, -5, 1792, 80}, {896, 5, 1856, 80}, {0, 0, 1824, 80}},                        \
     {{-1280, -16, 3072, 176}, {1408, 16, 3136, 176}, {0, 0, 3104, 176}}}

// The two copies differ only in the gravity of characters 0 and 4.
const JumpRow jump_table[2][12][3] = {GALVO_JUMPS(72), GALVO_JUMPS(80)};
#undef GALVO_JUMPS

void player_start_jump() {
    FighterRecord* f = hot_state().current_fighter.get();
    f->action() = 2;
    f->step = 0;
    f->substep() = 0;
    if (f->pad_driven) {
        dir_input_update();
    } else {
        // Flipping bit 0 for facing 1 cancels the XOR below, so the stored kind is itself the row:
        // kind 0 with facing 1 gives direction 1, and 1 ^ 1 is row 0, forward.
        f->dir_input() = uint8_t(f->facing == 1 ? f->cpu_jump_kind ^ 1 : f->cpu_jump_kind);
    }
    int row = (f->facing ^ f->dir_input()) & 3;
    if (row > 2) row = 2;  // neither direction held: straight up
    const int copy = f->rules_edition() == 0 ? 0 : 1;
    // A character number of 12 or more takes character 0's rows, which keeps the index inside the
    // table.
    const JumpRow& j = jump_table[copy][f->character < 12 ? f->character : 0][row];
    f->vx = f->facing == 1 ? int16_t(-j.vx) : j.vx;
    f->ax = f->facing == 1 ? int16_t(-j.ax) : j.ax;
    f->vy = j.vy;
    f->ay = j.ay;
    // This XOR is neither masked nor capped like `row`: direction 2 with facing 1 passes 3.
    player_anim_set(4, uint8_t(f->dir_input() ^ f->facing));
}

}  // namespace galvo
