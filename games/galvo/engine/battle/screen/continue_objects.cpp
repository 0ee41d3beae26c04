// Types 27 and 29: the continue screen's countdown number of a side and its
// portrait of the character, which greys out after the red flash.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/draw_register.h"
#include "games/galvo/engine/battle/panels/panel_state.h"
#include "games/galvo/engine/battle/screen/palette_flash.h"
#include "games/galvo/engine/battle/screen/screen_anims.h"
#include "games/galvo/engine/battle/screen/screen_objects.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/sound/sound.h"

namespace galvo {

namespace {

int32_t source_of(const ObjectHead* o) { return int32_t(console::Ref32<const ObjectHead>(o).raw()); }

// ---- Type 27 -----------------------------------------------------------------

constexpr int kCounts = 12;
// Indexed by the count; 0 means that no sound is played. Count 1 plays 96 and count 9 plays 104,
// while 0, 10 and 11 are silent.
constexpr int16_t kCountSounds[kCounts] = {0, 96, 97, 98, 99, 100, 101, 102, 103, 104, 0, 0};

// Each count has four image numbers, so count 9 starts at kCountImages + 36. A count outside 0 to
// 11 shows the images of 0.
void count_start(EffectObject* o, int16_t count) {
    const int n = count >= 0 && count < kCounts ? count : 0;
    obj_anim_set(screen_anim(uint16_t(kCountImages + 4 * n), 2, 8, true), o);
}

// The mask wraps the angle at 512, so 480 + 32 gives 0 and sixteen calls make a full round.
void spin(EffectObject* o) { o->angle = uint16_t((o->angle + 32) & 0x1F0); }

// ---- Type 29 -----------------------------------------------------------------

constexpr int kCharacters12 = 12;
// Hold times by the continuing side's count, pose frames by character, the
// companions each character's portrait brings (variant 0), and which reset
// their pose when the continue is taken.
constexpr uint8_t kHoldTimes[12] = {10, 10, 10, 10, 20, 20, 20, 35, 40, 50, 128, 49};
constexpr uint8_t kPoseFrames[kCharacters12] = {2, 10, 3, 2, 2, 10, 2, 3, 1, 1, 1, 1};
// The number of type 161 objects spawned with the portrait, at sub-types 1 and up: character 2
// brings sub-types 1 and 2.
constexpr uint8_t kCompanions[kCharacters12] = {0, 1, 2, 2, 0, 2, 0, 0, 0, 0, 0, 0};
// The last of the sixteen images a character has in pose_show, clear of the cycling poses, which
// reach 9 at most.
constexpr uint16_t kContinuedPose = 15;
constexpr uint8_t kPortraitLayer = 5;
constexpr uint8_t kStageBank = 2;

// The portrait's fields in its work area.
struct PortraitWork {
    uint8_t character;  // the work word: the character whose portrait this is
    uint8_t frame;      // the pose frame index
    int16_t hold;       // frames left on the pose
    uint8_t list_done;  // variant 0's extra list was spawned (flash phase 1)
    uint8_t no_list;    // the first flag byte: no list when the continue is taken
};

FighterRecord& continuing() { return fighters[match_state.continue_side & 1]; }

// Read anew for each pose, so the pace follows the countdown: count 10 holds a pose for 128
// frames, count 9 for 50. A count outside the table holds for 10.
uint8_t hold_of(const FighterRecord& f) {
    const int n = f.continue_count >= 0 && f.continue_count < 12 ? f.continue_count : 0;
    return kHoldTimes[n];
}

void pose_show(EffectObject* o, int character, int pose) {
    obj_anim_set(screen_anim(uint16_t(kPortraitImages + 16 * character + pose), 1, 1, true), o);
}

// One object of our screen lists, owned by the portrait.
EffectObject* portrait_spawn(EffectObject* owner, uint8_t type, uint8_t sub_type) {
    // The result is null when no object is free; the callers that write to the new object test for
    // it, the others go on without it.
    EffectObject* e = obj_alloc();
    if (e == nullptr) return nullptr;
    e->in_use = 1;
    e->type = type;
    e->sub_type = sub_type;
    e->x = owner->x;
    e->y = owner->y;
    // The field is typed for a fighter but holds the portrait here; effect_type161 casts it back
    // to an EffectObject before it reads it.
    e->owner = reinterpret_cast<FighterRecord*>(owner);
    return e;
}

// State 0 sets the portrait up once. After that the sub-state leads: 0 cycles the poses until the
// side has continued, 1 waits for flow_signal, and 2 spawns the closing objects once and then only
// draws.
void portrait_character(EffectObject* o) {
    PortraitWork& w = effect_work<PortraitWork>(o);
    EffectFields& f = effect_fields(o);
    const int c = w.character % kCharacters12;
    FighterRecord& side = continuing();
    if (o->state == 0) {
        o->bank = kStageBank;
        o->layer = kPortraitLayer;
        // Lies past every frame count in kPoseFrames, so the first change of pose wraps to frame
        // 0.
        w.frame = 16;
        pose_show(o, c, 0);
        w.hold = hold_of(side);
        if (f.variant == 0)
            for (int i = 0; i < kCompanions[c]; ++i) portrait_spawn(o, 161, uint8_t(1 + i));
        o->state = 1;
        o->sub_state = 0;
        obj_draw_register(o);
        return;
    }
    switch (o->sub_state) {
    case 0:
        // An expired hold goes before the continue: when both fall on one frame the pose changes
        // first and the continue is taken on the next, as a new hold is never shorter than 10.
        if (--w.hold <= 0) {
            w.hold = hold_of(side);
            const int frames = kPoseFrames[screen_character % kCharacters12];
            w.frame = uint8_t(w.frame + 1 >= frames ? 0 : w.frame + 1);
            pose_show(o, c, w.frame);
        } else if (side.continued) {
            o->sub_state = 1;
            if (!w.no_list) portrait_spawn(o, 163, uint8_t(c));
            pose_show(o, c, kContinuedPose);
            if (c == 2 || c == 3 || c == 5) w.frame = 0;
        }
        break;
    case 1:
        if (flow_signal != 0) o->sub_state = 2;
        break;
    default:
        // The sub-state stays at 2, so the step keeps these spawns to one frame. It is set even
        // when no object was free, and the spawn is not tried again.
        if (o->step == 0) {
            if (f.variant == 0) portrait_spawn(o, 162, uint8_t(c));
            if (c <= 7) {
                if (EffectObject* e = portrait_spawn(o, 161, uint8_t(c))) {
                    // The companion takes a palette of its own by character: character 3 gets 8.
                    e->own_palette = 1;
                    e->palette = int16_t(c + 5);
                }
            }
            o->step = 1;
        }
        break;
    }
    obj_draw_register(o);
}

}  // namespace

// The timer field holds the count last shown, not a time. A new count is seen as a difference from
// it, and this restarts the number with its sound, full size and angle 0. While the side's bit is
// clear the last number stays on screen.
void effect_type27() {
    EffectObject* o = current_effect();
    EffectFields& f = effect_fields(o);
    const FighterRecord& side = fighters[o->sub_type & 1];
    if (o->state == 0) {
        f.timer = 0;
        o->state = 1;
        return;
    }
    // The shift binds tighter than the mask: with continue_sides at 2, side 1 counts and side 0
    // does not.
    const bool counting = (continue_sides >> (o->sub_type & 1) & 1) != 0;
    if (counting && side.continue_count != f.timer) {
        f.timer = side.continue_count;
        const int n = f.timer >= 0 && f.timer < kCounts ? f.timer : 0;
        if (kCountSounds[n] != 0) sound_play(source_of(o), kCountSounds[n], o->sub_type & 1);
        count_start(o, f.timer);
        o->sub_state = 0;
        o->zoom = 0;
        o->angle = 0;
    } else if (o->sub_state == 1) {
        o->zoom = int16_t(o->zoom - 2);
        spin(o);
        // From zoom 0 the fifth step gives -10, the first value below -9; the number then jumps to
        // -16 with half a round of angle left.
        if (o->zoom < -9) {
            o->sub_state = 2;
            count_start(o, f.timer);
            o->zoom = -16;
            o->angle = 256;
        }
    } else if (o->sub_state == 2) {
        o->zoom = int16_t(o->zoom + 2);
        spin(o);
        // Eight steps lead from -16 back to 0, and eight spins bring the angle from 256 to 512,
        // which wraps to 0, so the number ends upright.
        if (o->zoom >= 0) {
            o->zoom = 0;
            o->angle = 0;
            o->sub_state = 0;
        }
    }
    obj_anim_step(o);
    obj_draw_register(o);
}

// flash_phase decides who drives the portrait: 1 holds the picture during the flash, 2 greys it,
// and any other value runs portrait_character. Sub-types other than 0 do nothing and are not
// drawn.
void effect_type29() {
    EffectObject* o = current_effect();
    if (o->sub_type != 0) return;
    EffectFields& f = effect_fields(o);
    PortraitWork& w = effect_work<PortraitWork>(o);
    if (flash_phase == 1) {
        // Variant 0's extra list: the red flash with its shake.
        if (f.variant == 0 && !w.list_done) {
            // Without this mark each frame of phase 1 would spawn another flash. Sub-type 1 is the
            // red one, whose last step moves flash_phase on to 2.
            w.list_done = 1;
            portrait_spawn(o, 49, 1);
        }
        obj_draw_register(o);
        return;
    }
    if (flash_phase == 2) {
        // The greying works on palettes that all portraits share, so a call from a second variant
        // would step them twice in one frame.
        if (f.variant == 0) grey_out_step();
        obj_draw_register(o);
        return;
    }
    portrait_character(o);
}

}  // namespace galvo
