// Stage 12: the target, smashed part by part and stood on like a solid
// block, its four pieces and the displacement scripts that wobble and sink
// it (effect type 50).
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/draw_register.h"
#include "games/galvo/engine/anim/object_frames.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle/props/prop_common.h"
#include "games/galvo/engine/battle/props/prop_images.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/core/solid_push.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/hits/effect_hits.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/vitality/effect_spawners.h"

namespace galvo {

namespace {

// Runs stage 12's breakable block with two kinds of effect object that meet in motion_dx and
// motion_dy. The target checks who stands on it, and a change spawns a motion object whose script
// adds small steps to those two amounts; the target's next run moves itself and its riders by
// them. Lost parts move the picture on through 16 looks until the final loss brings the wreck. The
// pieces have no logic of their own: the target places and draws them through its link chain.
constexpr uint8_t kMotionType = 50, kTargetType = 6;
constexpr int kPieces = 4;
constexpr int kLooks = 16, kFinalLook = 15, kSecondLooks = 6, kBrokenOffset = 3;
constexpr int16_t kWreckDrop = 24, kWreckForeground = 752;
constexpr int32_t kWreckSound = 49;

constexpr int16_t kPartVitality[16] = {3, 5, 4, 5, 3, 4, 5, 4, 4, 4, 5, 3, 4, 3, 5, 3};

// A motion record: dx, dy (subtracted from y), frames (negative: the last).
struct MotionRecord {
    int16_t dx, dy, frames;
};
// The steps of a script add up. Here both dx (1 + 1 + 0 - 1 - 1) and dy (1 + 1 - 2 + 1 - 1) come
// to 0, so the target sways and ends where it began.
constexpr MotionRecord kMotion0[] = {{1, 1, 2}, {1, 1, 3}, {0, -2, 4}, {-1, 1, 5}, {-1, -1, -1}};
constexpr MotionRecord kMotion1[] = {{-1, 1, 2}, {-1, 1, 3}, {0, -2, 4}, {1, 1, 5}, {1, -1, -1}};
// From here on the scripts change the resting height and have to balance. This one sinks the
// target by 1 + 1 + 1 - 1 = 2 and the next by 1; the last three raise it by 1, 2 and 3.
constexpr MotionRecord kMotion2[] = {{0, 1, 4}, {0, 1, 4}, {0, 1, 4}, {0, -1, -1}};
constexpr MotionRecord kMotion3[] = {{0, 1, 4}, {0, 1, 4}, {0, -1, -1}};
constexpr MotionRecord kMotion4[] = {{0, -1, -1}};
constexpr MotionRecord kMotion5[] = {{0, -1, 4}, {0, -1, -1}};
constexpr MotionRecord kMotion6[] = {{0, -1, 4}, {0, -1, 4}, {0, -1, -1}};
constexpr const MotionRecord* kMotions[7] = {kMotion0, kMotion1, kMotion2, kMotion3, kMotion4, kMotion5, kMotion6};

struct MotionWork {
    console::Ref32<const MotionRecord> at;
};

// The target's work: the parts' acknowledged vitality, who stands on it and
// the look (the parts' vitality and the destroyed count are the hit bytes').
struct TargetWork {
    int16_t part_seen[3];
    uint8_t spare[6];
    uint8_t standing_bits;  // bit 0 side 0, bit 1 side 1
    uint8_t look;
    uint8_t look_offset;
};

// Body box 0 is part 0 (the left half), body box 1 part 1 (the right half):
// entry 1 of box tables 0 and 1; the top stands 48 above `y_px`.
constexpr int8_t kPart0Boxes[8] = {0, 0, 0, 0, -24, 24, 24, 24};
constexpr int8_t kPart1Boxes[8] = {0, 0, 0, 0, 24, 24, 24, 24};

// Needs static storage, because target_draw hands out a pointer to one of these frames. The looks
// differ in their image alone.
struct TargetLooks {
    ObjectFrame frames[kLooks];
    constexpr TargetLooks() : frames{} {
        for (int l = 0; l < kLooks; ++l) {
            frames[l].head = AnimFrame8{0, 0, uint16_t(kImgTarget + l), 0};
            frames[l].body[0] = 1;
            frames[l].body[1] = 1;
        }
    }
};
constexpr TargetLooks kTargetLooks{};

TargetWork& work(EffectObject* t) { return effect_work<TargetWork>(t); }
int16_t* parts(EffectObject* t) { return effect_hit_bytes(t).part_vitality; }

void part_refill(EffectObject* t, int p) {
    parts(t)[p] = random_pick(kPartVitality);
    work(t).part_seen[p] = parts(t)[p];
}
// A part at exactly 0 still holds.
bool part_lost(EffectObject* t, int p) { return parts(t)[p] < 0; }

// In sub-state 0 look counts the part-0 losses, and the offset adds 3 once part 1 is broken: two
// losses with part 1 broken show look 5.
int look_of(EffectObject* t) { return (work(t).look + work(t).look_offset) & (kLooks - 1); }

void target_draw(EffectObject* t) {
    const int l = look_of(t);
    obj_frames_set(t, &kTargetLooks.frames[l]);
    t->draw_class = 6;
    obj_draw_register(t);
    EffectObject* p = t->link.get();
    // A piece has one image per look, so piece 2 at look 5 takes image 2 x 16 + 5 = 37 past the
    // first. The null test covers a chain cut short in target_start.
    for (int i = 0; i < kPieces && p != nullptr; ++i, p = p->link.get()) {
        obj_anim_set(prop_anim(uint16_t(kImgTargetPiece + kLooks * i + l)), p);
        p->set_x_px(t->x_px());
        p->set_y_px(t->y_px());
        obj_draw_register(p);
    }
}

void target_start(EffectObject* t) {
    t->bank = kStageSpriteBank;
    t->state = 1;
    effect_work<TargetWork>(t) = TargetWork{};
    EffectHitBytes& hb = effect_hit_bytes(t);
    hb.destroyed = 0;
    for (int16_t& v : hb.part_vitality) v = 0;
    target_final = 0;
    t->box_tables[0] = console::Ref32<const int8_t>(kPart0Boxes).raw();
    t->box_tables[1] = console::Ref32<const int8_t>(kPart1Boxes).raw();
    part_refill(t, 0);
    part_refill(t, 1);
    // The chain keeps the order of making, since target_draw takes a piece's index from its place
    // in it.
    EffectObject* before = t;
    for (int i = 0; i < kPieces; ++i) {
        EffectObject* p = obj_alloc16();
        if (p == nullptr) break;
        p->in_use = 1;
        p->type = kTargetType;
        p->sub_type = 1;
        p->bank = kStageSpriteBank;
        p->link = nullptr;
        before->link = p;
        before = p;
    }
}

// The displacement left by this frame's motions, on the target and on the
// fighters that stand on it.
void target_motion_apply(EffectObject* t) {
    // Taken and cleared together, so that an amount is applied a single time.
    const int16_t dx = motion_dx, dy = motion_dy;
    motion_dx = motion_dy = 0;
    t->set_x_px(t->x_px() + dx);
    t->set_y_px(t->y_px() - dy);
    for (int s = 0; s < 2; ++s) {
        FighterRecord& f = fighters[s];
        // The standing bits date from the last contact test, so a fighter who has since jumped may
        // still have one and must not be dragged along.
        if (!f.active() || (work(t).standing_bits >> s & 1) == 0 || f.airborne != 0) continue;
        f.set_x_px(f.x_px() + dx);
        f.set_y_px(f.y_px() - dy);
    }
}

bool push(int side) { return solid_object_push(&fighters[side]) == 1; }

// Compares who stands here now with the bits of the last run and sends an event on a change. An
// event passes the complete new bits, not a difference.
void target_contact(EffectObject* t) {
    uint8_t& bits = work(t).standing_bits;
    const int sides = (fighters[0].pad_driven ? 1 : 0) | (fighters[1].pad_driven ? 2 : 0);
    if (sides == 1 || sides == 2) {
        const int side = sides - 1;
        const bool on = push(side);
        if (bits == 0) {
            if (on) target_land_event(t, uint8_t(sides), 2);
        } else if (!on) {
            target_land_event(t, 0, 5);
        }
        return;
    }
    if (sides != 3) return;
    switch (bits) {
    case 0:
        // If both land in the same run, side 0 is taken now with motion 2 and side 1 on the next
        // run with motion 3, which sinks the target by 2 + 1 in all.
        if (push(0)) target_land_event(t, 1, 2);
        else if (push(1)) target_land_event(t, 2, 2);
        break;
    case 1:
        if (push(1)) target_land_event(t, 3, 3);
        else if (!push(0)) target_land_event(t, 0, 5);
        break;
    case 2:
        if (push(0)) target_land_event(t, 3, 3);
        else if (!push(1)) target_land_event(t, 0, 5);
        break;
    default: {
        // Both results are needed to tell one rider leaving (motion 4, up 1) from both leaving
        // (motion 6, up 3).
        const bool on0 = push(0);
        const bool on1 = push(1);
        if (on0 && !on1) target_land_event(t, 1, 4);
        else if (!on0) target_land_event(t, on1 ? 2 : 0, on1 ? 4 : 6);
        break;
    }
    }
}

void target_destroyed(EffectObject* t) {
    fg_scroll.set_y_px(kWreckForeground);
    t->set_y_px(t->y_px() - kWreckDrop);
    for (EffectObject* p = t->link.get(); p != nullptr; p = p->link.get()) p->set_y_px(t->y_px());
    effect54_spawn_once();
    effect_hit_bytes(t).destroyed = 14;
    target_debris_spawn(t, 0);
    sound_play(sound_source(t), kWreckSound, 0);
    round_work.stage_cleared = 1;
    scene_event_flag = 1;
}

// Sub-state 0: `step` the phase (0 part 1 intact, 1 broken), `step2` the
// part-0 losses of the sub-state; each column tested against the frame's
// starting values.
void parts_first(EffectObject* t) {
    TargetWork& w = work(t);
    const uint8_t k = t->step2;
    if (t->step == 0) {
        // Part 0 is refilled after its first loss but not after its second. It then stays below 0,
        // and the test on k keeps that from counting again.
        if (k < 2 && part_lost(t, 0)) {
            t->step2 = uint8_t(k + 1);
            ++w.look;
            if (k == 0) part_refill(t, 0);
        }
        if (part_lost(t, 1)) {
            t->step = 1;
            w.look_offset = kBrokenOffset;
            // With part 0 already lost twice, both parts come back, and losing either one then
            // leads to sub-state 1.
            if (k == 2) {
                part_refill(t, 0);
                part_refill(t, 1);
            }
        }
        return;
    }
    if (k < 2) {
        if (!part_lost(t, 0)) return;
        t->step2 = uint8_t(k + 1);
        ++w.look;
        part_refill(t, 0);
        if (k == 1) part_refill(t, 1);
        return;
    }
    if (!part_lost(t, 0) && !part_lost(t, 1)) return;
    t->sub_state = 1;
    t->step = 0;
    t->step2 = 0;
    w.look = kSecondLooks;
    w.look_offset = 0;
    part_refill(t, 0);
}

// Sub-state 1: `step` counts the part-0 losses to the wreck.
void parts_second(EffectObject* t) {
    if (t->step >= 10 || !part_lost(t, 0)) return;
    // Nine losses take the look from 6 to 15 and the tenth wrecks the target. Step 10 is never
    // left, so the wreck happens once.
    if (t->step == 9) {
        t->step = 10;
        target_destroyed(t);
        return;
    }
    ++t->step;
    if (++work(t).look == kFinalLook) target_final = 1;
    part_refill(t, 0);
}

// The target moves first, so that contact is tested where it now stands; the parts come after
// effect_attack_check, so that they are judged on this run's vitality.
void target_run(EffectObject* t) {
    target_motion_apply(t);
    target_contact(t);
    effect_attack_check();
    if (t->sub_state == 0) parts_first(t);
    else parts_second(t);
}

void motion_step(EffectObject* m) {
    MotionWork& w = effect_work<MotionWork>(m);
    const MotionRecord* r = w.at.get();
    // Added rather than stored, as several motions can run at once and the target takes their sum.
    motion_dx = int16_t(motion_dx + r->dx);
    motion_dy = int16_t(motion_dy + r->dy);
    // After the last record `at` points past the script, but state 2 frees the object before it is
    // read again.
    if (r->frames < 0) m->state = 2;
    else effect_fields(m).timer = r->frames;
    w.at = r + 1;
}

}  // namespace

void target_land_event(EffectObject* target, uint8_t bits, uint8_t motion) {
    work(target).standing_bits = bits;
    // The bits are recorded even when no motion object can be had, so a failed spawn is not
    // retried.
    if (EffectObject* m = prop_spawn(kMotionType, motion, target->x_px(), target->y_px())) m->owner = nullptr;
}

void special_target_run() {
    EffectObject* t = current_effect();
    if (t->sub_type != 0) return;
    switch (t->state) {
    case 0: target_start(t); break;
    case 1: target_run(t); break;
    default: break;
    }
    target_draw(t);
}

void target_motion_run() {
    EffectObject* m = current_effect();
    switch (m->state) {
    case 0:
        m->state = 1;
        // From the final look on, new motions end here, while those under way finish their script.
        // The sub-type test guards the lookup in the seven scripts.
        if (target_final || m->sub_type >= 7) {
            obj_free(m);
            return;
        }
        effect_work<MotionWork>(m).at = kMotions[m->sub_type];
        motion_step(m);
        return;
    case 1:
        if (--effect_fields(m).timer <= 0) motion_step(m);
        return;
    default: obj_free(m); return;
    }
}

void pool16_empty() {}

}  // namespace galvo
