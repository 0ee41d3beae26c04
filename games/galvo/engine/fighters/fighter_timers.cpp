/*
 * Counts the current fighter's short timers down to 0, after holding its vitality where the stage
 * or scene asks for it.
 */
#include "games/galvo/engine/fighters/fighter_timers.h"

#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/run/run_state.h"

namespace galvo {

namespace {
template <typename T>
void count_down(T& v) {
    if (v > 0) --v;
}
}  // namespace

void vitality_refill(FighterRecord* f) {
    // With 100 seen, a drop to 80 becomes 101, which still differs from the seen value and so
    // stays at 101 on later calls.
    if (f->vitality != f->vitality_seen) f->vitality = int16_t(f->vitality_seen ^ 1);
}

void fighter_timers_tick() {
    FighterRecord* f = hot_state().current_fighter.get();
    if (f->pad_driven) {
        if (run_state.special_stage) {
            count_down(f->effect_guard);
            vitality_refill(f);
        }
    } else if (scripted_scene || run_state.special_stage) {
        vitality_refill(f);
    }
    count_down(f->rehit_guard);
    count_down(f->throw_protect);
    count_down(f->stun_timer);
    // Points survive only while the timer runs; the tick that takes it from 1 to 0 already clears
    // them.
    if (f->stun_timer == 0) f->stun_points = 0;
    count_down(f->stun_guard);
}

}  // namespace galvo
