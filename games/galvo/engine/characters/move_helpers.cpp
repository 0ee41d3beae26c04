#include "games/galvo/engine/characters/move_helpers.h"

#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/states/basic_states.h"

namespace galvo {

FighterRecord& current_fighter() { return *hot_state().current_fighter.get(); }

void player_anim_set_at(uint8_t set, uint8_t variant, int index) {
    FighterRecord& f = current_fighter();
    player_anim_set(set, variant);
    const uint8_t* first = f.anim.get();
    if (first != nullptr && index > 0) player_frame_set(first + index * kFighterFrameSize);
}

bool wall_ahead(const FighterRecord& f, bool solid) {
    // Contacts: the edge 1 at the left limit, 2 at the right; an object 2
    // when it pushes the fighter toward smaller x (it lies to its right).
    const int8_t ahead = f.facing == 1 ? 2 : 1;
    return f.edge_contact == ahead || (solid && f.object_contact == ahead);
}

void move_end_stand(const FighterRecord& f) {
    if (f.pad_driven) {
        player_to_stand();
    } else {
        player_move_end_stand();
    }
}

void move_end_by_frame(const FighterRecord& f) {
    if (f.pad_driven) {
        player_end_by_frame();
    } else {
        player_move_end();
    }
}

void plain_attack_step(FighterRecord& f) {
    if (f.step == 0) {
        f.step = 1;
        player_anim_set(uint8_t(32 + 2 * (f.attack_kind & 1) + (f.attack_button & 1)), f.attack_variant);
        return;
    }
    if (frame_last(f)) {
        move_end_by_frame(f);
        return;
    }
    player_anim_step();
}

bool special_hit_stop(FighterRecord& f, uint8_t& waiting) {
    if (f.hit_stop == 0) return false;
    --f.hit_stop;
    if (f.hit_stop == 0) return false;
    waiting = uint8_t(f.hit_stop);
    return true;
}

}  // namespace galvo
