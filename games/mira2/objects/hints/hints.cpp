/*
 * Watches how long the horizontal scroll has stood still and, when the count runs out, turns the
 * players' positions into a map cell and creates the sign stored there. hint_task keeps the count
 * and calls hint_check, which averages the positions, adds the scroll of plane A and asks
 * hint_cell for a value. That value picks an entry of sign_routines, whose routines all go through
 * sign and hint_sign_init. The count and the reference position are kept in game_state.stage.
 */
#include "games/mira2/objects/hints/hints.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/tasks/waits.h"
#include "games/mira2/objects/bunker/bunker_data.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/world/stage_lists.h"

namespace mira2 {

namespace {

constexpr int kHintStages = 7;  // stages 0-6 have maps

GameObject* sign(int n) {
    GameObject* o = obj_alloc();
    if (o) hint_sign_init(*o, hint_sign_kinds[n - 1]);
    return o;
}

GameObject* (*const sign_routines[5])() = {hint_sign_1, hint_sign_2, hint_sign_3, hint_sign_4, hint_sign_5};

// Halving the 16-bit sum as an unsigned shift, as the check does.
int16_t half_sum(int16_t a, int16_t b) {
    return static_cast<int16_t>(static_cast<uint16_t>(a + b) >> 1);
}

}  // namespace

GameObject* hint_sign_1() { return sign(1); }
GameObject* hint_sign_2() { return sign(2); }
GameObject* hint_sign_3() { return sign(3); }
GameObject* hint_sign_4() { return sign(4); }
GameObject* hint_sign_5() { return sign(5); }

void hint_sign_init(GameObject& o, const ObjectDescriptor& d) {
    game_state.objects.spawn_tag = 0;
    obj_init(o, d, kHintSignParam);
    o.head.x = static_cast<int32_t>(static_cast<uint32_t>(display_mode() == 1 ? 264 : 288) << 16);
    o.head.y = 128 << 16;
}

// Stages 5 and 6 share one map: each stage's file carries it. A cell past
// the map's columns or past row 23, any value past 5 and any stage past 6
// show nothing.
int hint_cell(int stage, uint32_t column, uint32_t row) {
    // Cells are stored column after column, so a row that is too large would read from the next
    // column.
    if (stage < 0 || stage >= kHintStages || row >= kHintRows) return 0;
    const StageLists* lists = stage_lists(stage + 1);
    if (!lists || column >= lists->hints.columns) return 0;
    const uint8_t v = lists->hints.cells[column * kHintRows + row];
    return v >= 1 && v <= 5 ? v : 0;
}

void hint_check() {
    StageWords& s = game_state.stage;
    const PlayerState* p = game_state.players;
    const PlayerState* ref = nullptr;
    for (int i = 0; i < 3 && !ref; ++i)
        if (p[i].head.state != kPlayerOut) ref = &p[i];
    if (!ref) return;
    s.hint_ref_x = whole_pixels(ref->head.x);
    s.hint_ref_y = whole_pixels(ref->head.y);
    int16_t xs[3], ys[3];
    for (int i = 0; i < 3; ++i) {
        const bool in = p[i].head.state != kPlayerOut;
        // A player who is out takes the reference player's place and so doesn't pull the result
        // toward a stale position.
        xs[i] = in ? whole_pixels(p[i].head.x) : s.hint_ref_x;
        ys[i] = in ? whole_pixels(p[i].head.y) : s.hint_ref_y;
    }
    // Halving twice gives the third player half the weight: 100, 200 and 300 give 150, then 225.
    const int16_t x = half_sum(half_sum(xs[0], xs[1]), xs[2]);
    const int16_t y = half_sum(half_sum(ys[0], ys[1]), ys[2]);
    const WorldWords& w = game_state.world;
    // The unsigned cast comes before the division: x 100 with scroll 300 gives column 12, while a
    // negative sum becomes a large index, not a small negative one.
    const uint16_t c = static_cast<uint16_t>(x + whole_pixels(w.plane_a.x)) / 32;
    const uint16_t r = static_cast<uint16_t>(y + whole_pixels(w.plane_a.y)) / 32;
    if (const int v = hint_cell(game_state.flow.stage_number, c, r)) sign_routines[v - 1]();
}

void hint_task() {
    StageWords& s = game_state.stage;
    s.hint_timer = kHintSteps;
    for (;;) {
        wait_frames(kHintStepFrames);
        // The first check comes after 15 waits of 8 frames, 120 in all, and later ones 80 apart;
        // scroll movement seen while counting starts the full 15 again.
        if (--s.hint_timer != 0) {
            if (game_state.world.scroll_vel_x != 0) s.hint_timer = kHintSteps;
            continue;
        }
        s.hint_timer = kHintStepsAgain;
        hint_check();
    }
}

}  // namespace mira2
