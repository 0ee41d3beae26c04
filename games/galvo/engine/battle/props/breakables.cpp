// The stages' breakable objects (16-slot types 7, 1 and 3 of stages 3, 4 and
// 8), which a fighter thrown into them breaks, stage 8's group bursts and
// decorations (effect type 24), and the bouncing debris (23 and 28).
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/draw_register.h"
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/anim/object_frames.h"
#include "games/galvo/engine/battle/props/prop_common.h"
#include "games/galvo/engine/battle/props/prop_images.h"
#include "games/galvo/engine/battle/props/props.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/hits/effect_hits.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/vitality/effect_spawners.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/loop/engine_loop.h"

namespace galvo {

namespace {

// Type 24 is both a group's burst and its decorations, told apart by sub-type in group_object_run.
// The burst throws type 23, and breakable_debris_spawn makes type 28.
constexpr uint8_t kGroupType = 24, kGroupDebrisType = 23, kDebrisType = 28;

// A breakable's frames: whole (its push box, entry 1 of table 5, is what a
// thrown fighter meets) and broken (no box).
constexpr int8_t kPushBoxes[8] = {0, 0, 0, 0, 0, 30, 24, 30};
// Filled at compile time from zeroed frames. Push 1 picks the last four bytes of kPushBoxes; the
// broken frames keep push 0 and so land on its zero entry. Whole look 7 and both broken frames
// share image 217.
struct BreakableFrames {
    ObjectFrame whole[8], broken[2];
    constexpr BreakableFrames() : whole{}, broken{} {
        for (int i = 0; i < 8; ++i) {
            whole[i].head = AnimFrame8{0, 0, uint16_t(kImgBreakable + i), 0};
            whole[i].push = 1;
        }
        broken[0].head = AnimFrame8{6, 0, uint16_t(kImgBreakable + 7), 0};
        broken[1].head = AnimFrame8{0, 0, uint16_t(kImgBreakable + 7), 0};
    }
};
constexpr BreakableFrames kFrames{};

void boxes_set(EffectObject* o) { o->box_tables[5] = console::Ref32<const int8_t>(kPushBoxes).raw(); }

// Eight entries, to fit the `& 7` of each draw. The x speeds go both ways; the y speeds are all
// positive, which is upward, since the debris routines take a negative vy as falling.
constexpr int16_t kDebrisVx[8] = {512, -320, 384, -352, 352, -384, 320, -512};
constexpr int16_t kDebrisVy[8] = {1248, 960, 1200, 912, 1440, 1008, 1296, 1152};
// Added to a ground height of 40, so each piece lands somewhere from 36 to 44 and a burst does not
// settle on one line.
constexpr int16_t kGroundNudge[8] = {0, -4, 4, 2, -2, 1, -1, -3};
// Kinds 0 to 3 fill four entries each, so a draw from 0 to 15 picks them with even odds.
constexpr uint8_t kGroupDebrisKinds[16] = {0, 1, 2, 3, 1, 2, 3, 0, 2, 3, 0, 1, 3, 0, 1, 2};

// Laid over the object's own work area. Types 23 and 28 each keep their ground height in a field
// of their own.
struct DebrisWork {
    int16_t ground_23;
    int16_t ground_28;
};

}  // namespace

// Kind 0 has four of the sixteen entries and kinds 1 to 4 three each. Kinds 5 and 6 are left out:
// breakable_debris_run gives those a fixed throw instead of a random one.
const uint8_t kClusterDebrisKinds[16] = {0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 2, 4, 1, 3, 0};

// The source's index becomes the piece's parameter, and a 0 there makes breakable_debris_run
// mirror the throw. The result is null when the pool is full.
EffectObject* breakable_debris_spawn(const EffectObject* from, uint8_t sub_type, int32_t x, int32_t y) {
    EffectObject* d = prop_spawn(kDebrisType, sub_type, x, y);
    if (d == nullptr) return nullptr;
    d->row = from->row;
    prop_param(d) = from->index;
    return d;
}

// In state 1 the sub-state leads: 0 waits for a blow, 1 sits out the hit stop and then bursts, 2
// plays the broken frames. The object stays in place, drawn, until its state is set past 1.
void pool16_breakable_cluster() {
    EffectObject* o = current_effect();
    switch (o->state) {
    case 0:
        o->state = 1;
        o->facing = prop_param(o);
        // Breaking is tested as vitality below 0, so from 0 the loss of a single point is enough.
        o->vitality = 0;
        boxes_set(o);
        o->layer = 0;
        o->bank = kStageSpriteBank;
        obj_frames_set(o, &kFrames.whole[0]);
        break;
    case 1:
        if (o->sub_state == 0) {
            effect_struck_check();
            if (o->vitality < 0) o->sub_state = 1;
        } else if (o->sub_state == 1) {
            // With a hit stop of 3 the next three calls only count down and the fourth bursts, so
            // the whole picture holds still for the length of the blow.
            if (o->hit_stop > 0) {
                --o->hit_stop;
            } else {
                cluster_burst(o);
                // The broken frames carry no push box, so from here on a thrown fighter no longer
                // meets the object.
                obj_frames_set(o, &kFrames.broken[0]);
                o->sub_state = 2;
            }
        } else {
            obj_frames_step(o);
        }
        break;
    default: obj_free16(o); return;
    }
    obj_draw_register(o);
}

// Waits and holds through the hit stop as the cluster does, but leaves nothing behind: once the
// pair is spawned it goes to state 2, skips its drawing and is freed on the next call.
void pool16_breakable_pair() {
    EffectObject* o = current_effect();
    switch (o->state) {
    case 0: falling_debris_start(o); break;
    case 1:
        if (o->sub_state == 0) {
            effect_struck_check();
            if (o->vitality < 0) o->sub_state = 1;
        } else if (o->hit_stop > 0) {
            --o->hit_stop;
        } else {
            debris_pair_spawn(o);
            o->state = 2;
            return;
        }
        break;
    default: obj_free16(o); return;
    }
    obj_draw_register(o);
}

// Breaks at once, without waiting for a hit stop. The low bit of the sub-type picks both the look
// (whole frame 4 or 5) and the group whose burst is spawned.
void pool16_breakable_group() {
    EffectObject* o = current_effect();
    switch (o->state) {
    case 0:
        o->state = 1;
        boxes_set(o);
        o->bank = kStageSpriteBank;
        obj_frames_set(o, &kFrames.whole[4 + (o->sub_type & 1)]);
        break;
    case 1:
        effect_struck_check();
        if (o->vitality < 0) {
            // Only the sub-type matters to the burst: group_object_run replaces this position with
            // the group's fixed one.
            prop_spawn(kGroupType, o->sub_type & 1, o->x_px(), o->y_px());
            o->state = 2;
            return;
        }
        break;
    default: obj_free16(o); return;
    }
    obj_draw_register(o);
}

void falling_debris_start_common(EffectObject* o, int look) {
    o->state = 1;
    o->facing = prop_param(o);
    o->vitality = 0;
    boxes_set(o);
    o->bank = kStageSpriteBank;
    // The mask keeps any look inside the eight whole frames; a look of 9 gives frame 1.
    obj_frames_set(o, &kFrames.whole[look & 7]);
}

// Sub-types 0 and 1 are the bursts of groups 0 and 1, which are never drawn; higher ones are
// decorations. The two sides meet only through group_broken, which the burst sets and the
// decorations read on each frame.
void group_object_run() {
    EffectObject* o = current_effect();
    if (prop_ended(o)) return;
    const uint8_t s = o->sub_type;
    if (s < 2) {
        if (o->state == 0) {
            o->state = 1;
            o->scroll_layer = 1;
            o->set_x_px(s == 0 ? 324 : 836);
            o->set_y_px(228);
            return;
        }
        // The sub-state makes this happen once; later calls fall through to the return.
        if (o->sub_state == 0) {
            o->sub_state = 1;
            for (int i = 0; i < 15; ++i) {
                EffectObject* d = prop_spawn(kGroupDebrisType, kGroupDebrisKinds[random_byte() & 15], o->x_px() + 20,
                                             o->y_px() - 64);
                // A null means the pool is full, so more tries in this loop would be wasted. The
                // group is still marked broken below, however few pieces came out.
                if (d == nullptr) break;
                d->scroll_layer = 1;
            }
            group_broken[s] = 1;
        }
        return;
    }
    // Sub-types 2 to 4 are looks 0 to 2 of group 0 and 5 to 7 the same looks of group 1; sub-type
    // 6 gives group 1, look 1.
    const int group = s < 5 ? 0 : 1, look = s < 5 ? s - 2 : s - 5;
    if (o->state == 0) {
        o->state = 1;
        o->scroll_layer = 1;
        o->layer = 3;
        o->bank = kStageSpriteBank;
        o->own_palette = 1;
        o->palette = int16_t(33 + look);
        obj_anim_set(prop_anim(uint16_t(kImgGroupDecor + look)), o);
    }
    // Broken looks lie three images after the whole ones: look 1 goes from image 219 to 222. It is
    // a one-frame still, so setting it again each frame loses no animation progress.
    if (group_broken[group]) obj_anim_set(prop_anim(uint16_t(kImgGroupDecor + 3 + look)), o);
    obj_draw_register(o);
}

// A piece is set up on its first call, thrown on the second, drawn steadily while a count of 50
// runs, then blinks through a count of 30 before it is freed.
void group_debris_run() {
    EffectObject* o = current_effect();
    DebrisWork& w = effect_work<DebrisWork>(o);
    int16_t& frames = effect_fields(o).timer;
    switch (o->state) {
    case 0:
        o->state = 1;
        o->bank = kStageSpriteBank;
        // 0x9249 has bits 0, 3, 6, 9, 12 and 15 set, so 6 draws in 16 give layer 3 and the rest
        // layer 0: a draw of 6 gives 3, a draw of 7 gives 0.
        o->layer = ((0x9249 >> (random_byte() & 15)) & 1) ? 3 : 0;
        obj_anim_set(prop_anim(uint16_t(kImgDebris23 + (o->sub_type & 3))), o);
        return;
    case 1: {
        if (o->sub_state == 0) {
            static constexpr int16_t kNudgeX[8] = {32, -5, 16, -21, 0, -16, 21, 5};
            static constexpr int16_t kNudgeY[8] = {0, 8, -4, 12, 4, -8, 16, 2};
            o->sub_state = 1;
            o->vx = kDebrisVx[random_byte() & 7];
            o->vy = kDebrisVy[random_byte() & 7];
            o->set_x_px(o->x_px() + kNudgeX[random_byte() & 7]);
            o->set_y_px(o->y_px() + kNudgeY[random_byte() & 7]);
            w.ground_23 = int16_t(40 + kGroundNudge[random_byte() & 7]);
            o->ay = 64, o->ax = 0;
            frames = 50;
        }
        obj_move_accel(o);
        // Tested only while falling, so a piece already sent back up is not caught again. It is
        // put exactly on its ground height, and the new speed, 512 to 624, is below any first
        // throw.
        if (o->vy < 0 && w.ground_23 >= o->y_px()) {
            static constexpr int16_t kBounce[8] = {576, 608, 512, 544, 528, 624, 592, 560};
            o->vy = kBounce[random_byte() & 7];
            o->set_y_px(w.ground_23);
        }
        if (--frames <= 0) {
            if (o->sub_state == 1) {
                o->sub_state = 2;
                frames = 30;
            } else {
                o->state = 2;
                return;
            }
        }
        // In the blinking phase the piece shows only on even counts, every other frame.
        if (o->sub_state == 1 || (frames & 1) == 0) obj_draw_register(o);
        return;
    }
    default: obj_free(o); return;
    }
}

// Like the group's debris, but with one count of 80 and blinking from the start. Sub-types 5 and 6
// take speed and layer from their variant, the others by random draw.
void breakable_debris_run() {
    EffectObject* o = current_effect();
    DebrisWork& w = effect_work<DebrisWork>(o);
    int16_t& frames = effect_fields(o).timer;
    const bool fixed = o->sub_type == 5 || o->sub_type == 6;
    switch (o->state) {
    case 0:
        o->state = 1;
        o->bank = kStageSpriteBank;
        if (o->step2) {
            o->own_palette = 1;
            o->palette = 30;
        }
        if (fixed) o->layer = prop_variant(o) != 0 ? 3 : 0;
        else o->layer = ((0x9249 >> (random_byte() & 15)) & 1) ? 3 : 0;
        obj_anim_set(prop_anim(uint16_t(kImgDebris28 + o->sub_type % 7)), o);
        return;
    case 1:
        if (o->sub_state == 0) {
            o->sub_state = 1;
            if (fixed) {
                const bool v = prop_variant(o) != 0;
                // Sub-type 5 with a variant set starts at 1024, 1664; sub-type 6 without one at
                // 512, 1024.
                o->vx = o->sub_type == 5 ? (v ? 1024 : 768) : (v ? 768 : 512);
                o->vy = o->sub_type == 5 ? (v ? 1664 : 1408) : (v ? 1280 : 1024);
            } else {
                static constexpr int16_t kNudgeX[8] = {-48, 21, 0, 32, -21, -32, 16, -16};
                static constexpr int16_t kNudgeY[8] = {32, 0, 8, 5, 21, 19, 16, 23};
                o->vx = kDebrisVx[random_byte() & 7];
                o->vy = kDebrisVy[random_byte() & 7];
                o->set_x_px(o->x_px() + kNudgeX[random_byte() & 7]);
                o->set_y_px(o->y_px() + kNudgeY[random_byte() & 7]);
            }
            w.ground_28 = int16_t(40 + kGroundNudge[random_byte() & 7]);
            // Must follow the choice of vx, which it turns round: 768 becomes -768, and the
            // picture is flipped to match.
            if (prop_param(o) == 0) {
                o->vx = int16_t(-o->vx);
                o->facing ^= 1;
            }
            o->ay = 64, o->ax = 0;
            frames = 80;
        }
        obj_move_accel(o);
        if (o->vy < 0 && o->y_px() < w.ground_28) {
            static constexpr int16_t kBounce[8] = {640, 672, 576, 608, 592, 688, 656, 624};
            o->vy = kBounce[random_byte() & 7];
            o->set_y_px(w.ground_28);
        }
        if (--frames <= 0) {
            o->state = 2;
            return;
        }
        // Uses the shared frame counter, not the piece's own count, so all pieces of this type
        // show on the same frames.
        if (frame_counter & 1) obj_draw_register(o);
        return;
    default: obj_free(o); return;
    }
}

}  // namespace galvo
