// Character 10's victory (both modules) and its two victory objects (effect
// type 58): pose 0 throws them up at its first event frame, and they fall
// back to the ground line.
#include <initializer_list>

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/draw_register.h"
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/characters/char10/char10_moves.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/sound/sound.h"

namespace galvo {

namespace {

// Runs the victory pose and the two objects it throws. The first call marks the fighter finished
// and draws the pose; later calls step the animation, and pose 0 spawns the objects once. Each
// object then sets itself up from its owner on its first run, moves under acceleration to the
// ground line and goes on animating there.
constexpr uint8_t kVictorySet = 39, kObjectType = 58;
constexpr uint8_t kObjectBank = 133;
constexpr int32_t kObjectSound = 39;
constexpr int16_t kObjectStartY = 117, kGround = 40;
constexpr int16_t kObjectVx = 256, kObjectVy = 256, kObjectAy = 24;

void spawn_objects(FighterRecord& f) {
    for (uint8_t sub_type : {uint8_t(1), uint8_t(0)}) {
        EffectObject* o = obj_alloc();
        // With the pool empty the remaining objects are skipped; victory_step is already 1, so
        // they are not tried again.
        if (o == nullptr) return;
        o->in_use = 1;
        o->type = kObjectType;
        o->sub_type = sub_type;
        o->own_palette = 0;
        o->set_x_px(f.x_px());
        o->set_y_px(f.y_px());
        o->owner = &f;
    }
}

void object_start(EffectObject* o, const FighterRecord& owner) {
    o->state = 1;
    o->layer = 0;
    o->palette = owner.side == 1 ? 16 : 1;
    o->bank = uint8_t(kObjectBank + (owner.side & 1));
    // For a fighter at x 200 with facing 1, the objects start at 243 and 176.
    const int16_t further = owner.facing == 1 ? 16 : 0;
    if (o->sub_type == 1) {
        o->set_x_px(o->x_px() + 27 + further);
        o->vx = kObjectVx;
    } else {
        o->set_x_px(o->x_px() - 40 + further);
        o->vx = int16_t(-kObjectVx);
    }
    o->set_y_px(kObjectStartY);
    o->vy = kObjectVy;
    o->ay = kObjectAy;
    o->ax = 0;
    sound_play(0, kObjectSound, owner.side);
    obj_anim_set(char10_victory_object_anim(o->sub_type), o);
}

}  // namespace

void char10_victory() { char10_victory_posed(true); }

void char10_victory_posed(bool drawn) {
    FighterRecord& f = char10_fighter();
    Char10Work& w = char10_work(f);
    if (f.substep() == 0) {
        f.finished = 1;
        f.substep() = 1;
        win_pose_flag = 1;
        const uint8_t r = uint8_t(random_byte() & 15);
        // Bits 4, 8 and 12 are clear in 0xEEEF and the only ones set in 0x1110, so pose 1 comes up
        // for 3 of 16 draws with two rounds won and 13 of 16 otherwise. Without drawn it is pose
        // 0.
        const uint16_t mask = f.rounds_won == 2 ? 0xEEEF : 0x1110;
        w.victory_pose = drawn && ((mask >> r) & 1) == 0 ? 1 : 0;
        w.victory_step = 0;
        player_anim_set(kVictorySet, uint8_t(w.victory_pose));
        player_anim_step();
        return;
    }
    // victory_step lets only the first event frame spawn.
    if (w.victory_pose == 0 && w.victory_step == 0 && (f.frame_flags() & 0xFF) != 0) {
        w.victory_step = 1;
        spawn_objects(f);
    }
    player_anim_step();
}

void char10_victory_object(EffectObject* o) {
    const FighterRecord* owner = o->owner.get();
    if (o->state >= 2 || owner == nullptr) {
        // An object without its fighter has nothing to follow.
        obj_free(o);
        return;
    }
    if (o->state == 0) {
        object_start(o, *owner);
        return;
    }
    if (o->sub_state == 0) {
        obj_move_accel(o);
        if (o->y_px() <= kGround) {
            o->sub_state = 1;
            // Removes any overshoot below the line; sub_state 1 then ends the movement.
            o->set_y_px(kGround);
        }
        // In flight a frame whose low attribute byte is zero is held until landing.
        if ((o->attr & 0xFF) != 0) obj_anim_step(o);
    } else {
        obj_anim_step(o);
    }
    obj_draw_register(o);
}

}  // namespace galvo
