// GALVO's stage orders and the special-stage table, and the two routines
// that choose and step through them.
#include "games/galvo/engine/run/stage_order.h"

#include <cstdint>

#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/run_state.h"
#include "shell/wireless/net_hooks.h"

namespace galvo {
namespace {

// Order k: stages 0-7 rotated to start at k, then 10, 11, 9, 8, then the end.
constexpr uint8_t kStageOrders[8][kOrderEntries] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 9, 8, 16, 16, 16, 16},
    {1, 2, 3, 4, 5, 6, 7, 0, 10, 11, 9, 8, 16, 16, 16, 16},
    {2, 3, 4, 5, 6, 7, 0, 1, 10, 11, 9, 8, 16, 16, 16, 16},
    {3, 4, 5, 6, 7, 0, 1, 2, 10, 11, 9, 8, 16, 16, 16, 16},
    {4, 5, 6, 7, 0, 1, 2, 3, 10, 11, 9, 8, 16, 16, 16, 16},
    {5, 6, 7, 0, 1, 2, 3, 4, 10, 11, 9, 8, 16, 16, 16, 16},
    {6, 7, 0, 1, 2, 3, 4, 5, 10, 11, 9, 8, 16, 16, 16, 16},
    {7, 0, 1, 2, 3, 4, 5, 6, 10, 11, 9, 8, 16, 16, 16, 16},
};

// (wins, special stage); a negative count never matches.
struct SpecialPair {
    int8_t wins;
    uint8_t stage;
};
constexpr SpecialPair kSpecialStages[] = {{3, 12}, {6, 13}, {9, 14}, {-1, 14}};
constexpr int kSpecialPairs = sizeof kSpecialStages / sizeof kSpecialStages[0];

}  // namespace

void stage_order_pick() {
    if (demo_flag) return;
    RunState& r = run_state;
    if (::net_session_active()) {
        r.order = kStageOrders[r.order_index & 7];
        return;
    }
    r.stage = 0;
    r.order_position = 0;
    r.order_index = uint8_t(random_byte() & 7);
    r.order = kStageOrders[r.order_index];
    stage_order_copy(kStageOrders[r.order_index]);
}

void stage_next() {
    if (demo_flag) return;
    RunState& r = run_state;
    const uint16_t before = r.stage;
    if (stage_order_entry(r.order_position + 1) != kOrderEnd) {
        if (r.stage_fixed) {
            r.special_stage = 1;
            r.stage = uint16_t(r.forced_stage & 0xFF);
            return;
        }
        if (r.special_stage == 0) r.previous_stage = int16_t(r.stage);
        r.special_stage = 0;
        if (r.special_index < kSpecialPairs && kSpecialStages[r.special_index].wins == r.wins) {
            r.special_stage = 1;
            r.stage = kSpecialStages[r.special_index].stage;
            return;
        }
    }
    // Beaten opponents' entries are negative; the end mark stops the walk.
    stage_order_advance(before);
}

}  // namespace galvo
