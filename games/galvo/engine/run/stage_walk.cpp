// The stage order's copy and walk that every edition's stage_next and
// stage_order_pick share.
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/run/stage_order.h"

namespace galvo {

// Positions outside 0-15 read as the end mark 16, which is not negative and so always stops the
// skipping loop in stage_order_advance.
int16_t stage_order_entry(int32_t p) {
    return p >= 0 && p < kOrderEntries ? run_state.order_area.work[p] : kOrderEnd;
}

void stage_order_copy(const uint8_t* order) {
    for (int i = 0; i < kOrderEntries; ++i) {
        // Bytes widen to 0-255, so a fresh copy holds no negative entries.
        run_state.order_area.work[i] = order[i];
        run_state.order_area.kept[i] = order[i];
    }
}

int16_t stage_order_advance(uint16_t before) {
    RunState& r = run_state;
    int32_t p = r.order_position;
    int16_t stage = stage_order_entry(p);
    while (stage < 0) {
        ++p;
        stage = stage_order_entry(p);
    }
    // The position is left on the entry taken, not on the one after it.
    r.order_position = int16_t(p);
    r.stage = uint16_t(stage);
    if (stage_order_entry(p + 1) == kOrderEnd) run_last_stage = 1;
    if (stage == 8) {
        r.stage8_reached = 1;
        r.previous_stage = int16_t(before);
    }
    return stage;
}

}  // namespace galvo
