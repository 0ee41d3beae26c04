/*
 * Resets chosen parts of the shared game_state between phases of the flow, and offers small index
 * and line-offset helpers. Wider clears call narrower ones: the spawn-mark clear runs the object
 * area clear, which in turn runs the pool clear.
 */
#include "games/mira2/framework/flow/flow_common.h"

#include <cstddef>
#include <cstring>

#include "games/mira2/framework/frame/clears.h"
#include "games/mira2/framework/flow/flow_tables.h"
#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/objects/shots/shot_engine.h"

namespace mira2 {

void line_offsets_all(int32_t n) {
    line_offsets_select(n);
    line_offsets_choose(n, n, n);
}

void screens_clear() {
    sprite_lists_clear();
    text_planes_clear();
    scroll_map_a_clear();
    scroll_map_b_clear();
}

void stage_counters_clear() {
    game_state.flow.stage_counter = 0;
    std::memset(game_state.flow.stage_counters, 0, sizeof game_state.flow.stage_counters);
}

void object_area_and_spawn_marks_clear() {
    object_area_clear();
    std::memset(game_state.objects.spawn_table, 0, sizeof game_state.objects.spawn_table);
}

void object_area_clear() {
    std::memset(game_state.players, 0, sizeof game_state.players);
    shot_records_clear();
    object_pools_clear();
    // The pool clear leaves these pointers alone, so they are dropped here along with the objects.
    game_state.objects.blockers[0] = game_state.objects.blockers[1] = nullptr;
}

void object_pools_clear() {
    std::memset(game_state.objects.pool_a, 0, sizeof game_state.objects.pool_a);
    std::memset(game_state.objects.pool_b_run, 0, sizeof game_state.objects.pool_b_run);
}

// play_state_clear relies on this order: the flow's words are wiped as one byte range, and
// demo_index must lie beyond it to survive.
static_assert(offsetof(GameFlowWords, play_state) == 0 &&
              offsetof(GameFlowWords, interlude_busy) < offsetof(GameFlowWords, demo_index));

void play_state_clear() {
    GameFlowWords& f = game_state.flow;
    auto* first = reinterpret_cast<uint8_t*>(&f.play_state);
    std::memset(first, 0, offsetof(GameFlowWords, interlude_busy) + 1 - offsetof(GameFlowWords, play_state));
}

int32_t stage_index() {
    const uint8_t s = game_state.flow.stage_number;
    // Stage numbers past the table use the last entry: 9 gives 6.
    return s < kStages ? s : kStages - 1;
}

}  // namespace mira2
