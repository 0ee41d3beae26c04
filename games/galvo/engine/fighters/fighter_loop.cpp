/*
 * Runs both fighters through one frame and then settles how they stand to each other. Positions
 * are saved first, so that the later steps can measure the whole frame's movement. A running throw
 * fixes the order as holder, then held; otherwise a random draw picks who goes first, and a throw
 * started on the way ends the frame early. The post-step follows only on frames without a throw
 * and after the holdoff has run out.
 */
#include "games/galvo/engine/fighters/fighter_loop.h"

#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/fighters/cpu_values.h"
#include "games/galvo/engine/fighters/post_step.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/cpu/cpu_fighter.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/states/basic_states.h"

namespace galvo {

uint8_t throw_side_bits;
console::Ref32<FighterRecord> throw_first, throw_second;
console::Ref32<FighterRecord> order_first, order_second;
uint8_t first_side_marker;
uint8_t post_throw_holdoff;
int16_t bodies_touching;
uint8_t front_fighter;
uint8_t front_fighter_prev;
console::Ref32<EffectObject> creature_table[8];
uint8_t creature_gaps_on;

namespace {

constexpr uint16_t kUp = 0x1000, kRight = 0x2000, kDown = 0x4000, kLeft = 0x8000;

// Idle countdown reloads by the low four bits of a draw.
constexpr uint8_t kIdleReload[16] = {60, 60, 60, 80, 80, 80, 100, 100, 120, 120, 140, 140, 160, 160, 180, 180};

void run(const console::Ref32<FighterRecord>& f) {
    if (f) fighter_update(f.get());
}

// The fighter that started a throw runs again at once, then the other one.
void throw_started(FighterRecord* holder, FighterRecord* other) {
    throw_first = holder;
    fighter_update(holder);
    throw_second = other;
    fighter_update(other);
}

}  // namespace

void opponent_vmotion_update(FighterRecord* mover, FighterRecord* watcher) {
    watcher->opp_vmotion = mover->prev_frame_y < mover->frame_y   ? int8_t(1)
                           : mover->prev_frame_y > mover->frame_y ? int8_t(-1)
                                                                  : int8_t(0);
}

void idle_pulse_update(FighterRecord* f) {
    // Counted before the early return below, so the lock runs down whatever the fighter is doing.
    if (f->throw_lock > 0) --f->throw_lock;
    const uint16_t b = f->buttons;
    const uint16_t horizontal = b & (kLeft | kRight);
    // Left and right held together count as neither.
    const bool sideways = horizontal == kLeft || horizontal == kRight;
    // Down, or contact with a wall or object, lets the count go on even with a single sideways
    // direction held; free walking resets it.
    const bool runs = (b & kDown) || !sideways || f->edge_contact != 0 || f->object_contact != 0;
    if (f->y_px() != 40 || (b & kUp) || !runs) {
        f->idle_pulse = 0;
        f->idle_wait = 0;
        return;
    }
    // The first idle frame pulses at once, since the wait is 0. After a reload of 60 the next 59
    // calls return here and the 60th pulses again.
    if (f->idle_wait != 0 && --f->idle_wait != 0) return;
    f->idle_pulse = 1;
    f->idle_wait = kIdleReload[random_byte() & 15];
}

void fighter_update(FighterRecord* f) {
    hot_state().current_fighter = f;
    if (f->pad_driven) {
        fighter_routine_pad();
    } else if (run_state.special_stage) {
        f->finished = 1;  // a computer fighter stands idle on a special stage
    } else {
        f->cpu_level = run_state.cpu_level_global;
        // Play kind 2 also raises the shared level, so 31 stays in force for later frames. It is
        // the highest level the delay table has a column for.
        if (play_kind == 2) run_state.cpu_level_global = f->cpu_level = 31;
        cpu_aggression_update();
        fighter_routine_cpu();
        // Rolled after the routine, so the routine works with the delays of the frame before,
        // whereas its aggression is fresh.
        cpu_delays_roll();
    }
    player_edge_clamp();
    fighter_reactable_mark(*f);
}

void fighter_reactable_mark_with(FighterRecord& f, int class_byte) {
    const uint8_t* frame = f.anim.get();
    // A fighter without a frame reads as class 0, which clears the mark.
    const uint8_t reaction_class = frame != nullptr ? frame[class_byte] : 0;
    f.reactable_move = f.active() && f.attacking && reaction_class != 0 && reaction_class != 255;
}

void players_frame() {
    for (FighterRecord& f : fighters) {
        f.rules_edition() = rules_edition[f.side & 1];
        // Must come before frame_y is overwritten: the vertical motion below compares the starts
        // of two successive frames.
        f.prev_frame_y = f.frame_y;
        f.frame_x = f.x;
        f.frame_y = f.y;
    }
    FighterRecord* const f0 = &fighters[0];
    FighterRecord* const f1 = &fighters[1];
    if (f0->rules_edition() != 0) opponent_vmotion_update(f1, f0);
    if (f1->rules_edition() != 0) opponent_vmotion_update(f0, f1);
    idle_pulse_update(f0);
    idle_pulse_update(f1);

    if (throw_side_bits != 0) {
        run(throw_first);
        run(throw_second);
        return;
    }
    // Bit r of 0x55555555 is set for even r: side 1 first one time in two.
    const uint8_t r = random_byte() & 31;
    const bool side1_first = (0x55555555u >> r) & 1;
    first_side_marker = side1_first ? 2 : 1;
    order_first = side1_first ? f1 : f0;
    order_second = side1_first ? f0 : f1;
    FighterRecord* const first = order_first.get();
    FighterRecord* const second = order_second.get();

    fighter_update(first);
    // The second fighter has not run yet, so it gets its only run of this frame as the held one.
    // The return also skips the post-step.
    if (first->thrower != 0) return throw_started(first, second);
    fighter_update(second);
    if (second->thrower != 0) return throw_started(second, first);

    // Cleared here because the push, which normally sets it, is not reached during the holdoff.
    bodies_touching = 0;
    if (post_throw_holdoff != 0) {
        --post_throw_holdoff;
        return;
    }
    front_fighter_update();
    players_update_facing();
    // The deltas come before the push, which reads dx to find the faster mover and must not count
    // its own shift. The gaps come last, to measure the final positions.
    fighter_frame_deltas();
    fighters_push_apart();
    fighter_gaps_update();
}

}  // namespace galvo
