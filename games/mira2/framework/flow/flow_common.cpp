#include "games/mira2/framework/flow/flow_common.h"

#include <cstring>

#include "games/mira2/framework/clears.h"
#include "games/mira2/framework/flow/flow_tables.h"
#include "games/mira2/framework/text_planes.h"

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

void players_and_spawn_marks_clear() {
    std::memset(game_state.players, 0, sizeof game_state.players);
    std::memset(game_state.objects.spawn_table, 0, sizeof game_state.objects.spawn_table);
}

void object_pools_clear() {
    std::memset(game_state.objects.pool_a, 0, sizeof game_state.objects.pool_a);
    std::memset(game_state.objects.pool_b_run, 0, sizeof game_state.objects.pool_b_run);
}

int32_t stage_index() {
    const uint8_t s = game_state.flow.stage_number;
    return s < kStages ? s : kStages - 1;
}

}  // namespace mira2
