/*
 * Moves, bounds and turns the fighters, and sets one up for a round. Most routines act on the
 * fighter that hot_state names, so that pointer must be set before the call; players_pad_relative
 * and players_update_facing go over both entries of `fighters` instead. Speeds are 8.8 and
 * positions 16.16, while limits and distances are tested on the pixel half alone.
 */
#include "games/galvo/engine/movement/movement.h"

#include <initializer_list>

#include "games/galvo/engine/characters/character_blocks.h"
#include "games/galvo/engine/characters/fighter_table.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/fighters/fighter_loop.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/battle/camera/camera.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/planes/stage_spawn.h"
#include "games/galvo/engine/battle/screen/screen_objects.h"
#include "games/galvo/engine/screens/between_fights.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/palettes/palette_anim.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/states/basic_states.h"

namespace galvo {

// The row is chosen by `edition != 0`, so editions 1 and 2 share the second one.
const int16_t kBodyHalfWidth[2][kCharacters] = {
    {29, 46, 41, 34, 29, 25, 45, 33, 0, 0, 35, 24},
    {29, 28, 30, 30, 29, 25, 45, 35, 28, 32, 27, 28},
};

namespace {

FighterRecord& current() { return *hot_state().current_fighter.get(); }

// Both sides' pixel x differ by 25 or more. The 16-bit test keeps the
// original's wrap: (d - 25) & 0xffff < 65487 leaves out exactly -24 to 24.
bool far_apart(int32_t d) { return uint16_t(d - 25) < 65487; }

// Moves the current fighter's pixel x to `x` and, while a hold binds the two,
// the opponent by the same amount.
void clamp_to(FighterRecord& f, int32_t x) {
    // Taken before x is overwritten. thrower is non-zero for holder and held alike, so whichever
    // of the two is clamped drags the other along.
    const int32_t shift = x - f.x_px();
    f.set_x_px(x);
    if (f.thrower != 0 && f.opponent) {
        FighterRecord& o = *f.opponent.get();
        o.set_x_px(o.x_px() + shift);
    }
}

}  // namespace

int32_t player_land_check() {
    FighterRecord& f = current();
    if (f.on_solid) {
        f.landed_on_solid = 1;
        return 1;
    }
    // At exactly 40 the fighter still counts as in the air; the height must fall below the line
    // first.
    if (f.y_px() < kGroundLine) {
        f.set_y_px(kGroundLine);
        return 1;
    }
    return 0;
}

void player_walk_move() {
    FighterRecord& f = current();
    if (f.index > 1 || !f.motion) return;
    // The speed table is two 16-bit entries: forward, backward for facing 0.
    const int16_t* speeds = reinterpret_cast<const int16_t*>(f.motion.get());
    // 0 when the held direction agrees with the facing: facing 1 with right held gives 1 ^ 1 = 0,
    // the forward speed. The speeds are signed for facing 0, hence the negation for facing 1.
    int32_t dx = speeds[(f.index ^ f.facing) & 1];
    if (f.facing == 1) dx = -dx;
    f.x += dx * 256;
}

int32_t player_slide_decel() {
    FighterRecord& f = current();
    int32_t v = int16_t(f.vx - f.ax);
    // A change of sign means the slide has passed zero, so it stops instead of reversing: vx 300
    // with ax 200 gives 100, then -100, which becomes 0.
    if ((v < 0) != (f.vx < 0)) v = 0;
    f.vx = int16_t(v);
    f.x += v * 256;
    return v != 0;
}

void player_edge_clamp() {
    FighterRecord& f = current();
    const int32_t left = camera.x_px();
    const int32_t w = f.half_width;
    // With the camera at 100 and a half width of 29 the limits are 129 and 455. Standing exactly
    // on a limit counts as contact.
    if (f.x_px() <= left + w) {
        f.edge_contact = 1;
        clamp_to(f, left + w);
    } else {
        f.edge_contact = 0;
    }
    if (f.x_px() >= left - w + kScreenWidth) {
        f.edge_contact = 2;
        clamp_to(f, left - w + kScreenWidth);
    }
}

uint16_t pad_mirror(uint16_t pad) {
    // Keeps the six attack bits and 0x5000 and drops the rest, so that the two horizontal bits can
    // be put back swapped: 0x8080 becomes 0x2080.
    uint16_t out = pad & 0x50fc;
    if (pad & 0x2000) out |= 0x8000;
    if (pad & 0x8000) out |= 0x2000;
    return out;
}

void players_pad_relative() {
    for (int s = 0; s < 2; ++s) {
        FighterRecord& f = fighters[s];
        const FighterRecord& other = fighters[1 - s];
        // At equal x neither pad is mirrored. In the special stage the fighter's own facing
        // decides, not the positions.
        const bool mirror = run_state.special_stage ? f.facing == 1 : f.x_px() < other.x_px();
        f.pad_rel = mirror ? pad_mirror(f.buttons) : f.buttons;
        f.pad_rel_prev = mirror ? pad_mirror(f.buttons_prev) : f.buttons_prev;
    }
}

int32_t player_attack_button() {
    FighterRecord& f = current();
    const uint16_t pressed = f.buttons_new & 0xfc;
    if (!pressed) return 0;
    f.attack_button = 0;
    for (int i = 0, strength = 0; i < 6; ++i, ++strength) {
        // Strength restarts at the first kick: 0x20 matches at i = 4 and gives a kick of strength
        // 1. Of several new buttons the first in scan order wins, so a punch beats a kick.
        if (i == 3) f.attack_button = 1, strength = 0;
        if (pressed & kAttackButtons[i]) {
            f.strength = uint8_t(strength);
            break;
        }
    }
    return 1;
}

int32_t player_special_gate() {
    FighterRecord& f = current();
    if (!f.pad_driven || f.airborne) return 1;
    if (fighters_frozen || round_work.round_winner != 0 || throw_side_bits) return 1;
    const uint8_t action = f.action();
    if (action == 6) return 1;
    // Still refused, but the flag stays set afterwards; player_activate clears it.
    if (action == 7 || action == 10) {
        f.special_buffer_ok = 1;
        return 1;
    }
    if (f.rules_edition() != 0 && action == 5 && f.cancel_window == 0) return 1;
    return (f.vitality != f.vitality_seen || f.effect_hit_flag) ? 1 : 0;
}

void players_update_facing() {
    FighterRecord& f0 = fighters[0];
    FighterRecord& f1 = fighters[1];
    if (!run_state.special_stage) {
        // Closer than 25 pixels both keep the facing they last wanted, so crossing fighters do not
        // flip back and forth. At x 100 and 130 side 0 wants 1 and side 1 wants 0.
        if (!far_apart(f1.x_px() - f0.x_px())) return;
        const bool one_right = f1.x_px() > f0.x_px();
        f0.facing_wanted = one_right ? 1 : 0;
        f1.facing_wanted = one_right ? 0 : 1;
        return;
    }
    if (fighters_frozen) return;
    for (FighterRecord* f : {&f0, &f1}) {
        if (f->airborne) continue;
        if (f->buttons & 0x8000) {
            f->facing_wanted = 0;
        } else if (f->buttons & 0x2000) {
            f->facing_wanted = 1;
        }
    }
}

EffectObject* player_activate() {
    FighterRecord& f = current();
    const uint32_t* words = hot_state().fighter_table[f.side & 1].words;
    // Keeps the table lookups in range; f.character itself is not changed.
    const int32_t character = f.character < kCharacters ? f.character : 0;
    f.in_use = 1;
    f.visible = 1;
    f.box_set = console::Ref32<const uint32_t>::from_raw(words[fighter_table_word::body_boxes]);
    f.half_width = kBodyHalfWidth[f.rules_edition() != 0][character];
    f.body_height = kBodyHeight;
    EffectObject* spawned = nullptr;
    if (character == 11) {
        f.has_item = 1;
        // has_item becomes 16 only if a record was free; with a full pool it stays 1 and no item
        // is returned.
        if (EffectObject* item = obj_alloc()) {
            item->in_use = 1;
            item->type = 180;
            item->sub_type = 1;
            item->x = f.x;
            item->y = f.y;
            item->facing = f.facing;
            item->own_palette = 0;
            item->bank = uint8_t(f.side + 0x85);
            item->owner = &f;
            f.has_item = 16;
            spawned = item;
        }
    }
    if (no_damage || run_state.special_stage) f.vitality = f.vitality_seen = 1;
    if (f.rules_edition() != 0 && character == 1) {
        if (EffectObject* arms = obj_alloc()) {
            arms->in_use = 1;
            arms->type = 79;
            arms->owner = &f;
            spawned = arms;
        }
    }
    f.defence_table = character_block(f.rules_edition() == 2, character);
    f.special_buffer_ok = f.special_buffered = f.special_taken = 0;
    if (const uint32_t* boxes = f.box_set.get()) {
        for (int i = 0; i < 6; ++i) f.box_tables[i] = boxes[i];
    }
    return spawned;
}

void player_end_by_frame() {
    const FighterRecord& f = current();
    // Without a frame the fighter stands up.
    const uint8_t* frame = f.anim.get();
    if (frame && frame[18]) {
        player_to_crouch();
    } else {
        player_to_stand();
    }
}

}  // namespace galvo
