// The first edition's stage orders and bonus stages, and the two routines
// that choose and step through them.
#include <cstdint>

#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/run/stage_order.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/qv2/program/flow/run_flow.h"
#include "shell/wireless/net_hooks.h"

namespace galvo {

uint8_t boss_reached = 0;
uint8_t third_bonus_flag = 0;
uint8_t stage_next_result = 0;

namespace {

// Character 0's four orders: the seven others, the bosses 10, 11, 9, 8, the end.
constexpr uint8_t kBaseOrders[4][kOrderEntries] = {
    {2, 3, 1, 4, 6, 5, 7, 10, 11, 9, 8, 16, 16, 16, 16, 16},
    {7, 5, 6, 4, 1, 3, 2, 10, 11, 9, 8, 16, 16, 16, 16, 16},
    {4, 1, 7, 3, 6, 2, 5, 10, 11, 9, 8, 16, 16, 16, 16, 16},
    {5, 2, 6, 3, 7, 1, 4, 10, 11, 9, 8, 16, 16, 16, 16, 16},
};

// Character c's row k: character 0's row k with the entry c made 0.
struct OrderTable {
    uint8_t rows[kQz3OrderRows][kOrderEntries];
    constexpr OrderTable() : rows{} {
        for (int r = 0; r < kQz3OrderRows; ++r) {
            const int c = r >> 2;
            for (int i = 0; i < kOrderEntries; ++i) {
                const uint8_t e = kBaseOrders[r & 3][i];
                rows[r][i] = c != 0 && e == c ? 0 : e;
            }
        }
    }
};
constexpr OrderTable kOrders;

// (wins, bonus stage) by the bonus counter; a negative count never matches.
struct BonusPair {
    int8_t wins;
    uint8_t stage;
};
constexpr BonusPair kBonus[] = {{3, 12}, {6, 13}, {9, 14}, {-1, 14}};
constexpr int kBonusPairs = sizeof kBonus / sizeof kBonus[0];


void bonus_start(uint8_t stage) {
    run_state.special_stage = 1;
    run_state.stage = stage;
}

}  // namespace

const uint8_t* qz3_stage_order(int row) { return kOrders.rows[row & (kQz3OrderRows - 1)]; }

void stage_order_pick() {
    if (demo_flag) return;
    RunState& r = run_state;
    if (::net_session_active()) {
        r.order = qz3_stage_order(r.order_index);
        return;
    }
    r.stage = 0;
    r.order_position = 0;
    boss_reached = 0;
    const uint8_t pick = select_state.game_pick < kQz3Playable ? select_state.game_pick : 0;
    r.order_index = uint8_t((random_byte() & 3) | pick << 2);
    r.order = qz3_stage_order(r.order_index);
    stage_order_copy(qz3_stage_order(r.order_index));
}

void stage_next() {
    stage_next_result = 0;
    if (demo_flag) return;
    RunState& r = run_state;
    const uint16_t before = r.stage;
    if (stage_order_entry(r.order_position + 1) != kOrderEnd) {
        if (r.stage_fixed) {
            bonus_start(uint8_t(r.forced_stage & 0xFF));
            return;
        }
        if (r.special_stage == 0) r.previous_stage = int16_t(r.stage);
        r.special_stage = 0;
        const int b = r.special_index;
        if (b < kBonusPairs) {
            const BonusPair& pair = kBonus[b];
            stage_next_result = b < 2;
            if (pair.wins >= 0) {
                if (b < 2 && pair.wins == r.wins) {
                    stage_next_result = r.wins;
                    return bonus_start(pair.stage);
                }
                if (b == 2 && third_bonus_flag) return bonus_start(pair.stage);
            }
        }
    }
    // Beaten opponents' entries are negative; the end mark stops the walk.
    // The bosses' stages and the end mark past them (16) are above 7.
    const int16_t stage = stage_order_advance(before);
    if (stage > 7) boss_reached = 1;
}

}  // namespace galvo
