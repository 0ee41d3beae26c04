// The roll call's objects: the actor (its wait, its act and its closing
// pose, which reports the vignette's end), the thrown object, the caption,
// the backdrops and the portrait.
#include <cstdint>

#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/engine/anim/draw_register.h"
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/ending/roll_call.h"
#include "games/galvo/engine/objects/pools.h"

namespace galvo {

namespace {

// A frame of our roll-call frame lists: the table frame's head, then bytes
// these objects do not read.
struct RollFrame {
    AnimFrame8 head;
    uint8_t rest[16];
};
static_assert(sizeof(RollFrame) == 24);

// Our frame lists: an idle loop, the act, and two closing poses that end on
// a frame whose attribute is negative (a jump of 0: it stays there).
constexpr RollFrame kIdle[2] = {{{8, 0, 0, 0}, {}}, {{8, -1, 1, -1}, {}}};
constexpr RollFrame kAct[3] = {{{20, 0, 2, 0}, {}}, {{20, 1, 3, 0}, {}}, {{20, -1, 4, 0}, {}}};
constexpr RollFrame kPoseA[3] = {{{30, 0, 5, 0}, {}}, {{30, 2, 6, 0}, {}}, {{255, -1, 7, 0}, {}}};
constexpr RollFrame kPoseB[3] = {{{20, 0, 8, 0}, {}}, {{40, 3, 9, 0}, {}}, {{255, -1, 10, 0}, {}}};

constexpr int16_t kStartX[12] = {64, 96, 96, 64, 72, 96, 96, 96, 96, 96, 96, 96};
constexpr int16_t kPortraitX[12] = {80, 80, 78, 80, 86, 79, 80, 80, 84, 80, 80, 80};
constexpr uint8_t kPortraitIndex[12] = {0, 1, 2, 3, 4, 5, 6, 7, 11, 8, 9, 10};

struct ActorWork {
    int16_t countdown;
    uint8_t pose_flag;
    uint8_t once;
};
ActorWork& actor_work(EffectObject* o) { return effect_work<ActorWork>(o); }

const RollFrame* frame_of(const EffectObject* o) { return reinterpret_cast<const RollFrame*>(o->anim.get()); }

void roll_anim_set(EffectObject* o, const RollFrame* list) {
    o->anim = reinterpret_cast<const uint8_t*>(list);
    o->timer = list->head.duration;
    o->attr = list->head.attribute;
    o->image = list->head.image;
    o->new_image = 1;
}

void roll_anim_step(EffectObject* o) {
    const RollFrame* fr = frame_of(o);
    if (fr == nullptr) return;
    if (--o->timer != 0) return;
    const RollFrame* next = o->attr < 0 ? fr + fr->head.jump : fr + 1;
    roll_anim_set(o, next);
}

void actor_init(EffectObject* o) {
    const int c = o->sub_type % 12;
    o->state = 1;
    o->sub_state = 0;
    o->bank = 0;
    o->set_x_px(kStartX[c]);
    o->set_y_px(40);
    o->facing = 1;
    o->layer = c == 11 ? 6 : 7;
    o->own_palette = 1;
    o->palette = 1;
    actor_work(o) = ActorWork{60, 0, 0};
    roll_anim_set(o, kIdle);
}

// The act: a wait of 60 frames on the idle loop, then the act's frame list
// until its attribute turns negative.
void actor_script(EffectObject* o) {
    ActorWork& w = actor_work(o);
    if (o->sub_state == 0) {
        roll_anim_step(o);
        if (--w.countdown <= 0) {
            o->sub_state = 1;
            roll_anim_set(o, kAct);
        }
        return;
    }
    roll_anim_step(o);
    if (o->attr < 0) {
        o->state = 2;
        o->sub_state = 0;
        o->step = 0;
    }
}

void actor_closing(EffectObject* o) {
    ActorWork& w = actor_work(o);
    if (o->sub_state == 0) {
        if (o->step == 0) {
            o->step = 1;
            w.countdown = 45;
            roll_anim_set(o, kIdle);
            return;
        }
        roll_anim_step(o);
        if (--w.countdown > 0) return;
        o->sub_state = 1;
        if ((random_byte() & 31) % 2 == 0) {
            roll_anim_set(o, kPoseB);
            w.pose_flag = 1;
        } else {
            roll_anim_set(o, kPoseA);
            w.pose_flag = 0;
        }
        return;
    }
    // The closing pose: the first negative attribute ends the vignette.
    roll_anim_step(o);
    if (o->attr < 0 && !w.once) {
        w.once = 1;
        roll_call.done = -1;
    }
}

void drawn(EffectObject* o, uint8_t bank, uint8_t layer, int16_t x, int16_t y) {
    if (o->state == 0) {
        o->bank = bank;
        o->layer = layer;
        o->set_x_px(x);
        o->set_y_px(y);
        o->state = 1;
    }
    obj_draw_register(o);
}

}  // namespace

void roll_actor() {
    EffectObject* o = current_effect();
    switch (o->state) {
    case 0: actor_init(o); break;
    case 1:
        if (o->freeze != 0) {
            --o->freeze;
        } else {
            actor_script(o);
        }
        break;
    default: actor_closing(o); break;
    }
    obj_draw_register(o);
}

void roll_projectile() {
    EffectObject* o = current_effect();
    if (o->state == 0) {
        o->state = 1;
        o->bank = 131;
        o->visible = 1;
        o->vx = o->facing ? 4 * 256 : -4 * 256;
    }
    const auto counter = int16_t(effect_fields(o).timer);
    if (counter >= 0 && o->visible) {
        obj_move(o);
        obj_draw_register(o);
        return;
    }
    obj_free(o);
}

void roll_caption() {
    EffectObject* o = current_effect();
    if (o->state == 0) {
        o->zoom = 0;
        o->angle = 0;
        o->bank = 2;
        o->scroll_layer = 0xff;
        o->layer = 3;
        effect_fields(o).timer = 10;
        o->state = 1;
        return;
    }
    if (effect_fields(o).timer > 0) {
        --effect_fields(o).timer;
        return;
    }
    if (o->state == 1) {
        roll_call.done = 1;
        o->state = 2;
    }
    obj_draw_register(o);
}

void roll_backdrop() {
    EffectObject* o = current_effect();
    if (o->sub_type == 0) {
        drawn(o, 2, 3, 16, 144);
    } else {
        o->own_palette = 1;
        o->palette = int16_t(o->sub_type + 21);
        drawn(o, 2, 3, 80, 128);
    }
}

void roll_portrait() {
    EffectObject* o = current_effect();
    drawn(o, 2, 3, kPortraitX[kPortraitIndex[roll_call.position % 12]], 107);
}

}  // namespace galvo
