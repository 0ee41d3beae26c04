// The flight of a knocked-down or thrown fighter: lift-off, the fly set with
// one wall contact, the landing, the bounce and the slide to a stop.
#include <cstring>

#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/run/run_state.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/reactions/fighter_effect.h"
#include "games/galvo/engine/reactions/reaction_tables.h"
#include "games/galvo/engine/reactions/reactions.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/vitality/effect_spawners.h"
#include "games/galvo/engine/vitality/vitality_update.h"

namespace galvo {

namespace {

constexpr int16_t kLiftOff = 16;
constexpr int32_t kThudSound = 46, kFeedback = 255;
constexpr int8_t kWallFreeze = 12, kLandingPause = 4;
constexpr uint8_t kDustType = 53;
constexpr uint8_t kPoseDust[2] = {15, 24};
constexpr int kAnimSetsWord = 11;

FighterRecord& fighter() { return *hot_state().current_fighter.get(); }

// A side without its animation sets keeps its frame.
void anim(const FighterRecord& f, uint8_t variant) {
    if (hot_state().fighter_table[f.side & 1].words[kAnimSetsWord] != 0) player_anim_set(uint8_t(f.down_anim), variant);
}

// The two fixed frames of a fall in a pose (`down_pose` 1 and 2), one pair
// per side: the first frame of the fall, held for the whole flight.
FighterFrame pose_frames[2][2];

void pose_frame(FighterRecord& f) {
    anim(f, 0);
    const uint8_t* first = f.anim.get();
    if (first == nullptr) return;
    FighterFrame& held = pose_frames[f.side & 1][(f.down_pose - 1) & 1];
    std::memcpy(&held, first, sizeof held);
    held.head.duration = 0;  // shown until the landing changes it
    held.head.attribute = int16_t(held.head.attribute & 0x7FFF);
    held.head.jump = 0;
    player_frame_set(reinterpret_cast<const uint8_t*>(&held));
}

void take_set(FighterRecord& f, int which, bool by_direction) {
    const int16_t* s = f.knockdown_sets + which * 4;
    const bool mirrored = by_direction && f.hit_dir == 0;
    f.vx = int16_t(mirrored ? -s[0] : s[0]);
    f.vy = s[1];
    f.ax = int16_t(mirrored ? -s[2] : s[2]);
    f.ay = s[3];
}

bool at_wall(const FighterRecord& f) { return f.edge_contact != 0 || f.object_contact != 0; }
bool both_standing(const FighterRecord& f) { return f.vitality >= 0 && f.opponent->vitality >= 0; }

// One frame of flight under the wall rule: a 12-frame freeze after the
// first wall contact, which stops the sideways and upward speed; while the
// fighter is pinned against the wall it flies toward, a fighter's blow (not a
// projectile's) pushes the attacker back along the push list.
int32_t flight_move(FighterRecord& f, bool thrown) {
    if (f.wall_hit_freeze > 0) {
        --f.wall_hit_freeze;
        f.wall_hit = 1;
        return kAtWall;
    }
    obj_move_accel_current();
    if (at_wall(f) && !f.wall_hit) {
        sound_play(0, kThudSound, f.side);
        f.wall_hit = 1;
        f.wall_hit_freeze = kWallFreeze;
        f.vx = 0;
        if (f.vy > 0) f.vy = 0;
        if (thrown) {
            hit_feedback(f.opponent.get(), kFeedback, 0);
            pending_damage_apply();
        }
        return kAtWall;
    }
    if (f.vy < 0 && player_land_check()) return kLanded;
    if (f.saved_vx != 0 && f.hit_kind == 0 && !f.effect_hit_latched && pinned(f, f.saved_vx > 0)) {
        attacker_push(f, f.saved_vx > 0);
    }
    return kMoving;
}

void flight(bool thrown) {
    FighterRecord& f = fighter();
    switch (f.substep()) {
    case 0:
        f.substep() = 1;
        f.flying = 1;
        f.wall_hit = f.wall_hit_freeze = 0;
        f.set_y_px(f.y_px() + kLiftOff);
        f.airborne = thrown ? -2 : -1;
        if (!thrown && f.down_pose != 0) {
            pose_frame(f);
        } else {
            anim(f, 0);
        }
        return;
    case 1:
        if (f.hit_stop > 0) {
            --f.hit_stop;
            return;
        }
        take_set(f, 0, true);
        f.set_count(0);
        f.saved_vx = f.vx;
        f.substep() = 2;
        return;
    case 2: {
        const int32_t moved = flight_move(f, thrown);
        if (moved != kLanded) return;
        f.substep() = 3;
        EffectObject* dust = fighter_effect_spawn(kDustType, 1, f.x_px(), f.y_px(), f.facing, &f);
        // A fall in a fixed pose raises a larger cloud.
        if (dust) dust->param = f.down_pose == 0 ? 0 : f.down_pose == 1 ? kPoseDust[0] : kPoseDust[1];
        sound_play(0, kThudSound, f.side);
        f.set_count(kLandingPause);
        f.airborne = 0;
        anim(f, 1);
        if (thrown) pending_damage_apply();
        if (thrown && f.heavy_landing) {
            effect54_spawn_once();
        } else if (both_standing(f)) {
            hit_feedback(f.opponent.get(), kFeedback, 0);
        }
        return;
    }
    case 3:
        f.set_count(int8_t(f.count() - 1));
        if (f.count() > 0) return;
        take_set(f, 1, true);
        f.airborne = 1;
        anim(f, 2);
        f.substep() = 4;
        return;
    case 4:
        obj_move_accel_current();
        if (at_wall(f)) f.vx = 0;
        if (f.vy < 0 && player_land_check()) {
            take_set(f, 2, true);
            f.airborne = 0;
            anim(f, 3);
            f.substep() = 5;
        }
        return;
    default:
        if (!player_slide_decel() || at_wall(f)) {
            f.substep() = 0;
            f.flying = 0;
        }
        return;
    }
}

}  // namespace

int32_t knockdown_flight_move() { return flight_move(fighter(), false); }

bool pinned(const FighterRecord& f, bool toward_right) {
    const uint8_t wall = toward_right ? 2 : 1;
    return uint8_t(f.edge_contact) == wall || f.object_contact == wall;
}

void attacker_push(FighterRecord& f, bool toward_right) {
    const int8_t* p = f.push_list.get();
    if (p == nullptr || *p == kPushEnd) return;
    f.push_list = p + 1;
    FighterRecord& a = *f.opponent.get();
    a.set_x_px(a.x_px() + (toward_right ? -*p : *p));
}

void knockdown_flight_step() { flight(false); }
void thrown_flight_step() { flight(true); }

}  // namespace galvo
