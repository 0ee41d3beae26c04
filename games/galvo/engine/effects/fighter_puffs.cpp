// Type 35, the puffs and stars that stay with a fighter: sub-types 0 and 1 the
// attached puffs, 2 the stars that circle a stunned fighter's head, 3 and 4
// the one-shot puffs.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/draw_register.h"
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/effects/battle_effects.h"
#include "games/galvo/engine/effects/effect_anims.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/vitality/effect_spawners.h"
#include "games/galvo/engine/sound/sound.h"

namespace galvo {

// Characters 1-11 take character 0's offsets until their own are drawn.
const PuffOffset kPuffOffsets[12][3] = {
    {{35, 84}, {1, 66}, {0, 87}}, {{35, 84}, {1, 66}, {0, 87}}, {{35, 84}, {1, 66}, {0, 87}},
    {{35, 84}, {1, 66}, {0, 87}}, {{35, 84}, {1, 66}, {0, 87}}, {{35, 84}, {1, 66}, {0, 87}},
    {{35, 84}, {1, 66}, {0, 87}}, {{35, 84}, {1, 66}, {0, 87}}, {{35, 84}, {1, 66}, {0, 87}},
    {{35, 84}, {1, 66}, {0, 87}}, {{35, 84}, {1, 66}, {0, 87}}, {{35, 84}, {1, 66}, {0, 87}},
};
// Eight entries, so a three-bit index cannot run past the end; -2 and 2 each turn up three times
// in eight draws and 0 twice.
const int8_t kPuffJitter[8] = {-2, 2, 0, -2, 2, 0, -2, 2};

namespace {

// The third column of kPuffOffsets. The attached puffs use their sub-type, 0 or 1, as the column,
// so the stars take the one after them.
constexpr int kStarAnchor = 2;
constexpr uint8_t kPuffLife = 30;
// Counts 3, 2, 1: two frames are drawn and the third is left out, then blink_draw reloads it.
constexpr uint8_t kBlinkPeriod = 3;
constexpr PuffOffset kOneShotOffset = {-37, 82}, kOneShotOffsetChar2 = {-32, 69};

struct StarRow {
    int16_t x_offset, vx, y_offset, vy;
};
// Start offsets from the anchor and start speeds. The three rows differ in place and direction, so
// that the stars do not move in step.
constexpr StarRow kStarRows[3] = {{0, -2048, -10, 0}, {-39, 768, 8, 320}, {26, 1280, 6, -320}};
constexpr int16_t kSteerX = 256, kSteerY = 64;
constexpr int16_t kStarPalettes[2] = {11, 14};

FighterRecord* owner_of(EffectObject* o) { return o->owner.get(); }

// dx is stored for a fighter facing right and mirrored when it faces left.
int16_t mirrored(int16_t dx, uint8_t facing) { return facing ? dx : int16_t(-dx); }

// One draw: bits 3-5 pick the y entry, bits 0-2 the x entry.
void jitter(EffectObject* o) {
    // With r = 0x2B, bits 3-5 give 5 and y moves by 0, while bits 0-2 give 3 and x moves by -2.
    const uint8_t r = random_byte();
    o->set_y_px(o->y_px() + kPuffJitter[(r >> 3) & 7]);
    o->set_x_px(o->x_px() + kPuffJitter[r & 7]);
}

// Sets the position outright, so a jitter has to come after it. A fighter at x 200 facing left
// puts column 0 at 200 - 35 = 165; dy is never mirrored. A character number of 12 or more uses row
// 0.
void place(EffectObject* o, const FighterRecord& f, int which) {
    const PuffOffset off = kPuffOffsets[f.character < 12 ? f.character : 0][which];
    o->set_x_px(f.x_px() + mirrored(off.dx, f.facing));
    o->set_y_px(f.y_px() + off.dy);
}

// Sets the base for follow_owner. Without it the first run would add the distance from a stale
// position to the object.
void remember_owner(EffectObject* o, const FighterRecord& f) {
    PuffWork& w = effect_work<PuffWork>(o);
    w.last_x = f.x_px();
    w.last_y = f.y_px();
}

// Moves the object (and, for a star, its anchor) by the owner's movement
// since the last frame.
void follow_owner(EffectObject* o, const FighterRecord& f, bool anchor) {
    PuffWork& w = effect_work<PuffWork>(o);
    // Only the difference is added, so the object keeps its jitter or orbit offset: an owner going
    // from 100 to 104 moves it by 4.
    const int16_t dx = int16_t(f.x_px() - w.last_x), dy = int16_t(f.y_px() - w.last_y);
    o->set_x_px(o->x_px() + dx);
    o->set_y_px(o->y_px() + dy);
    // star_run steers by comparing the star with its anchor, so both must shift by the same amount
    // or the owner's walk would bend the orbit.
    if (anchor) {
        w.anchor_x = int16_t(w.anchor_x + dx);
        w.anchor_y = int16_t(w.anchor_y + dy);
    }
    w.last_x = f.x_px();
    w.last_y = f.y_px();
}

// Every third frame undrawn.
void blink_draw(EffectObject* o) {
    PuffWork& w = effect_work<PuffWork>(o);
    // A counter already at zero is reloaded without being decremented first, so it cannot pass
    // below zero.
    if (w.blink == 0 || --w.blink == 0) {
        w.blink = kBlinkPeriod;
        return;
    }
    obj_draw_register(o);
}

// The run functions test this before obj_anim_step, so it judges the frame left by the previous
// call, which has already had its turn on screen.
bool frame_flagged(const EffectObject* o) { return (o->attr & 0xFF) != 0; }

// --- attached puffs (sub-types 0 and 1)

void attached_start(EffectObject* o) {
    const FighterRecord* f = owner_of(o);
    // State 2 ends the object here, so that only an object with an owner goes on to attached_run,
    // which reads the owner at once.
    if (f == nullptr) {
        o->state = 2;
        return;
    }
    obj_anim_set(attached_puff_anim(o->sub_type, effect_fields(o).variant), o);
    o->facing = f->facing;
    remember_owner(o, *f);
    effect_fields(o).count = kPuffLife;
    effect_work<PuffWork>(o).blink = kBlinkPeriod;
    o->layer = 0;
    place(o, *f, o->sub_type);
    jitter(o);
    ++o->state;
}

void attached_run(EffectObject* o) {
    const FighterRecord& f = *owner_of(o);
    // Replaces the start's layer 0 on every run, which gives the two sides' puffs different
    // layers.
    o->layer = f.side == 1 ? 5 : 4;
    follow_owner(o, f, false);
    EffectFields& e = effect_fields(o);
    // Whichever comes first ends the puff, the flagged frame or the count. From 30, 29 runs get
    // past this test and the 30th ends it undrawn.
    if (frame_flagged(o) || e.count == 0 || --e.count == 0) {
        o->state = 2;
        return;
    }
    obj_anim_step(o);
    if (o->sub_type == 0)
        blink_draw(o);
    else
        obj_draw_register(o);
}

// --- orbiting stars (sub-type 2)

void star_start(EffectObject* o) {
    const FighterRecord* f = owner_of(o);
    if (f == nullptr) {
        o->state = 2;
        return;
    }
    // The start waits one frame.
    if (o->step == 0) {
        o->step = 1;
        return;
    }
    // place is used here only to find the anchor; the row's offset from it then overwrites the
    // object's position.
    PuffWork& w = effect_work<PuffWork>(o);
    place(o, *f, kStarAnchor);
    w.anchor_x = o->x_px();
    w.anchor_y = o->y_px();
    remember_owner(o, *f);
    // The star number picks the row in steps of eight: below 8 row 0, 8 to 15 row 1, from 16 row
    // 2. Star 8 starts 39 left of the anchor with vx 768.
    const int row = w.star >= 16 ? 2 : w.star >= 8 ? 1 : 0;
    const StarRow& s = kStarRows[row];
    o->set_x_px(w.anchor_x + s.x_offset);
    o->vx = s.vx;
    o->set_y_px(w.anchor_y + s.y_offset);
    o->vy = s.vy;
    o->step2 = 0;  // which animation runs: 0 none yet, 1 back, 2 front
    ++o->state;
}

void star_run(EffectObject* o) {
    const FighterRecord& f = *owner_of(o);
    // The star lives only while its owner is dizzy and in action 7 or 10; leaving either ends it
    // before it moves or draws again.
    if (!f.dizzy || (f.action() != 7 && f.action() != 10)) {
        o->state = 2;
        return;
    }
    PuffWork& w = effect_work<PuffWork>(o);
    // A constant pull towards the anchor makes the star swing past it and back. Row 1 starts left
    // of the anchor, so its vx goes from 768 to 1024; its y is not below the anchor's, so vy goes
    // from 320 to 256.
    o->vx = int16_t(o->x_px() < w.anchor_x ? o->vx + kSteerX : o->vx - kSteerX);
    o->vy = int16_t(o->y_px() < w.anchor_y ? o->vy + kSteerY : o->vy - kSteerY);
    follow_owner(o, f, true);
    obj_move(o);
    // The sign of vx, after steering, splits the orbit in two: the leftward half gets layer 0 and
    // the back animation, the rest layer 2 and the front one.
    const bool back = o->vx < 0;
    o->facing = back ? 1 : 0;
    o->layer = back ? 0 : 2;
    const uint8_t shown = back ? 1 : 2;
    // Set only when the half changes, since setting it every frame would keep restarting the
    // animation. step2 starts at 0, which matches neither half, so the first run always sets one.
    if (o->step2 != shown) {
        o->step2 = shown;
        obj_anim_set(star_anim(back), o);
    } else {
        obj_anim_step(o);
    }
    if (effect_fields(o).variant == 0) {
        o->own_palette = 1;
        // Dropping the counter's lowest bit holds each palette for two frames: counts 0 and 1 give
        // 11, 2 and 3 give 14.
        o->palette = kStarPalettes[(frame_counter >> 1) & 1];
    }
    obj_draw_register(o);
}

// --- one-shot puffs (sub-types 3 and 4)

void oneshot_start(EffectObject* o) {
    // Sub-type 3 is placed from its owner. Sub-type 4 needs no owner: it keeps the position and
    // facing it was created with and only turns the facing round.
    if (o->sub_type == 3) {
        const FighterRecord* f = owner_of(o);
        if (f == nullptr) {
            o->state = 2;
            return;
        }
        const PuffOffset off = f->character == 2 ? kOneShotOffsetChar2 : kOneShotOffset;
        o->facing = f->facing;
        o->set_x_px(f->x_px() + mirrored(off.dx, f->facing));
        o->set_y_px(f->y_px() + off.dy);
        o->layer = 0;
    } else {
        o->facing ^= 1;
    }
    jitter(o);
    effect_work<PuffWork>(o).blink = kBlinkPeriod;
    obj_anim_set(oneshot_puff_anim(o->sub_type), o);
    ++o->state;
}

void oneshot_run(EffectObject* o) {
    if (frame_flagged(o)) {
        o->state = 2;
        return;
    }
    obj_anim_step(o);
    blink_draw(o);
}

}  // namespace

// The start and run functions only move state on, to 1 when set up and to 2 when finished; an
// unknown sub-type is freed here directly.
void effect_type35() {
    EffectObject* o = current_effect();
    switch (o->sub_type) {
    case 0:
    case 1: effect_state_table(o, attached_start, attached_run); return;
    case 2: effect_state_table(o, star_start, star_run); return;
    case 3:
    case 4: effect_state_table(o, oneshot_start, oneshot_run); return;
    default: obj_free(o); return;  // no such puff
    }
}

}  // namespace galvo
