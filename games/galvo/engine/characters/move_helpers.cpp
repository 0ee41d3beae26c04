/*
 * Shared building blocks for character moves: starting attacks from the pad, stepping them frame
 * by frame, repeating them and ending them. The checks work on the current fighter and fill in the
 * attack fields that the step routines later read. Ground attacks start their animation in the
 * step routine, jump attacks already in the check.
 */
#include "games/galvo/engine/characters/move_helpers.h"

#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/states/basic_states.h"

namespace galvo {

// The current fighter must be set before this is called; the pointer is not tested.
FighterRecord& current_fighter() { return *hot_state().current_fighter.get(); }

void player_anim_set_at(uint8_t set, uint8_t variant, int index) {
    FighterRecord& f = current_fighter();
    player_anim_set(set, variant);
    const uint8_t* first = f.anim.get();
    // Frames lie one after another, so `index` counts from the animation's first frame and must
    // stay within it.
    if (first != nullptr && index > 0) player_frame_set(first + index * kFighterFrameSize);
}

bool wall_ahead(const FighterRecord& f, bool solid) {
    // Contacts: the edge 1 at the left limit, 2 at the right; an object 2
    // when it pushes the fighter toward smaller x (it lies to its right).
    const int8_t ahead = f.facing == 1 ? 2 : 1;
    return f.edge_contact == ahead || (solid && f.object_contact == ahead);
}

// The same two endings that motion_ground_attack and motion_cpu_ground_attack use for a standing
// attack.
void move_end_stand(const FighterRecord& f) { end_by_control(f, player_to_stand, player_move_end_stand); }

void move_end_by_frame(const FighterRecord& f) { end_by_control(f, player_end_by_frame, player_move_end); }

uint8_t crouch_attack_check() {
    FighterRecord& f = current_fighter();
    if (!player_attack_button()) return 0;
    ++round_work.attack_counter;
    f.attack_kind = 1;
    f.attack_variant = f.strength;
    // The swing sound belongs here because plain_attack_step plays none.
    attack_swing_sound(f.strength);
    return 1;
}

int8_t jump_attack_check(uint8_t kind) {
    FighterRecord& f = current_fighter();
    if (!player_attack_button()) return 0;
    ++round_work.attack_counter;
    f.attack_kind = kind;
    jump_attack_start(f);
    return 1;
}

void jump_attack_start(FighterRecord& f) {
    // Variants 0 to 2 are for straight jumps, 3 to 5 for moving ones: strength 1 while moving
    // gives 4.
    f.attack_variant = uint8_t(f.strength + (f.vx != 0 ? 3 : 0));
    attack_swing_sound(f.strength);
    player_anim_set(f.attack_button & 1 ? 37 : 36, f.attack_variant);
}

void plain_attack_step(FighterRecord& f) {
    if (f.step == 0) {
        f.step = 1;
        // Kind 1 with button 1 gives set 35; kind 0 with button 0 gives 32.
        player_anim_set(uint8_t(32 + 2 * (f.attack_kind & 1) + (f.attack_button & 1)), f.attack_variant);
        return;
    }
    if (frame_last(f)) {
        move_end_by_frame(f);
        return;
    }
    player_anim_step();
}

void pad_repeat_attack_step(FighterRecord& f, const PadRepeat& r) {
    if (f.step == 0 || frame_last(f)) return plain_attack_step(f);
    if (r.ok && frame_event(f) != 0 && (f.buttons_new & r.mask) != 0) {
        if (ground_recovery_choose()) return ground_recovery_run();
        attack_swing_sound(r.swing);
        ++round_work.attack_counter;
        // Forgets the previous swing's hit id on the opponent before the new swing begins.
        if (FighterRecord* o = f.opponent.get()) o->last_hit_id = 0;
        // A gap equal to `r.gap` counts as far. Step stays 1, since the animation is restarted
        // right here.
        f.attack_variant = f.gap < r.gap ? r.near : r.far;
        player_anim_set(uint8_t(32 + 2 * (f.attack_kind & 1) + (f.attack_button & 1)), f.attack_variant);
        return;
    }
    player_anim_step();
}

bool special_hit_stop(FighterRecord& f, uint8_t& waiting) {
    if (f.hit_stop == 0) return false;
    --f.hit_stop;
    // The frame that reaches 0 already lets the move run: a hit stop of 3 holds it for two calls,
    // with `waiting` 2 and then 1. When false is returned, `waiting` is left untouched.
    if (f.hit_stop == 0) return false;
    waiting = uint8_t(f.hit_stop);
    return true;
}

}  // namespace galvo
