// Stage 13: the releaser that sends twenty creatures out one after another
// (effect type 182) and the eight recycled creature records (16-slot type 9)
// that walk along the ledge, drop, hop about and run off unless they are
// knocked out.
#include "games/galvo/engine/anim/draw_register.h"
#include "games/galvo/engine/anim/object_frames.h"
#include "games/galvo/engine/battle/props/prop_common.h"
#include "games/galvo/engine/battle/props/prop_images.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/battle/bonus/bonus_works.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/fighters/fighter_loop.h"
#include "games/galvo/engine/hits/effect_hits.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/scores/round_clock.h"

namespace galvo {

namespace {

constexpr uint8_t kCreatureType = 9, kPieceType = 61;
constexpr int kCreatures = 8, kReleases = 20, kMorePieces = 6;
// While a creature waits or has yet to reach the top of its first hop, the full 256 is given as
// the gap to both fighters; kBodyHalf turns a centre distance into a distance from the creature's
// edge.
constexpr int16_t kWaitGap = 256, kBodyHalf = 24;

// Indexed by creatures_to_release after it has been counted down, so the table is read from its
// end: the first release takes entry 19 (90 runs) and the twentieth takes entry 0 (60 runs).
constexpr uint8_t kReleaseDelay[kReleases] = {60, 60, 60, 60, 60, 90, 90, 90, 90, 90,
                                              40, 50, 60, 70, 80, 90, 90, 90, 90, 90};
// A creature is knocked out only below zero, so one that draws 0 falls to the first blow that
// takes anything off. Seven of the sixteen entries are 0, four are 1, four are 2 and one is 3.
constexpr int16_t kCreatureVitality[16] = {0, 1, 2, 0, 1, 2, 0, 3, 0, 1, 2, 0, 1, 2, 0, 0};
// Speeds in 16.16 pixels per run, 0x18000 being 1.5. The first pair goes left and the second
// right.
constexpr int32_t kDropSpeed[4] = {-0x18000, -0x8000, 0x8000, 0x18000};

// The creature's boxes: body table entry 1, a second body box for the
// pointer, attack table entry 1 (our data: it bumps the fighter it touches
// with a light blow of sound 44).
constexpr int8_t kBodyBoxes[8] = {0, 0, 0, 0, 0, 12, 12, 12};
constexpr uint8_t kAttackBoxes[24] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                      0, 12, 10, 10, 0, 1, 44, 0, 0, 0, 0, 0};

// Walk and run: two frames each, looping (the second jumps back one).
struct CreatureAnims {
    ObjectFrame walk[2], run[2];
    constexpr CreatureAnims() : walk{}, run{} {
        for (int i = 0; i < 2; ++i) {
            walk[i].head = AnimFrame8{8, int16_t(i == 1 ? -1 : 0), uint16_t(kImgCreature + i), int16_t(i == 1 ? -1 : 0)};
            run[i].head = AnimFrame8{4, int16_t(i == 1 ? -1 : 0), uint16_t(kImgCreature + 2 + i), int16_t(i == 1 ? -1 : 0)};
            // Both animations use entry 1 of the box tables that creature_start installs; entry 0
            // there is all zeros.
            walk[i].body[0] = run[i].body[0] = 1;
            walk[i].attack = run[i].attack = 1;
        }
    }
};
constexpr CreatureAnims kAnims{};

int16_t vitality_draw() { return random_pick(kCreatureVitality); }

// Moves by the old speed before changing it, so the first step after a new vy32 uses that value in
// full. Positive y is up, and ay32 is negative while falling.
void fall_step(EffectObject* c) {
    CreatureWork& w = creature_work(c);
    c->y += w.vy32;
    w.vy32 += w.ay32;
}

void shown(EffectObject* c) {
    obj_frames_step(c);
    obj_draw_register(c);
}

// A fighter at x 500 and a creature at 450 give 50 - 24 = 26; closer than 24 pixels gives 0, never
// a negative gap. The entry of an inactive fighter keeps its last value.
void gaps_update(EffectObject* c) {
    CreatureWork& w = creature_work(c);
    if (c->in_use == 2) {
        w.gap[0] = w.gap[1] = kWaitGap;
        return;
    }
    for (int s = 0; s < 2; ++s) {
        const FighterRecord& f = fighters[s];
        if (!f.active()) continue;
        const int32_t d = f.x_px() - c->x_px();
        const int32_t g = (d < 0 ? -d : d) - kBodyHalf;
        w.gap[s] = int16_t(g < 0 ? 0 : g);
    }
}

void creature_start(EffectObject* c) {
    c->state = 1;
    CreatureWork& w = creature_work(c);
    // The flag lies in the work area wiped below. It is carried over so that a release given
    // before the creature's first run is not lost.
    const uint8_t released = w.released;
    for (int i = 0; i < 16; ++i) effect_fields(c).work[i] = 0;
    w.released = released;
    w.gap[0] = w.gap[1] = kWaitGap;
    c->box_tables[0] = console::Ref32<const int8_t>(kBodyBoxes).raw();
    c->box_tables[1] = console::Ref32<const int8_t>(kBodyBoxes).raw();
    c->box_tables[4] = console::Ref32<const uint8_t>(kAttackBoxes).raw();
    c->layer = 1;
    c->facing = 0;
    c->bank = kStageSpriteBank;
    c->vitality = c->vitality_seen = vitality_draw();
}

void waiting(EffectObject* c) {
    if (creature_work(c).released == 0) return;
    // The releaser has already counted down, so the first creature sees 19 and enters from the
    // right, the next sees 18 and enters from the left, and so on by turns. sub_type remembers the
    // side for the later drop.
    if (creatures_to_release & 1) {
        c->sub_type = 0;
        c->set_x_px(640);
        creature_set_walk_step(c, -2);
        c->facing = 1;
    } else {
        c->sub_type = 1;
        c->set_x_px(256);
        creature_set_walk_step(c, 2);
        c->facing = 0;
    }
    c->set_y_px(214);
    c->sub_state = 1;
    c->vitality = c->vitality_seen = vitality_draw();
    c->layer = 1;
    obj_frames_set(c, &kAnims.walk[0]);
    obj_draw_register(c);
}

// Starts the second, smaller hop in a random direction. y is left where it is, below 40, and ay32
// keeps its earlier value, so only the speeds are renewed.
void hop_land(EffectObject* c) {
    CreatureWork& w = creature_work(c);
    c->sub_state = 4;
    c->step = 0;
    if (random_byte() & 4) {
        c->facing = 0;
        w.vx32 = 0x20000;
    } else {
        c->facing = 1;
        w.vx32 = -0x20000;
    }
    w.vy32 = 0x28000;
}

// Sub-states run 0 waiting, 1 walking, 2 falling off the ledge, 3 first hop, 4 second hop, 5
// running off. creature_hit can throw a creature back to 3 or 4 from outside this order.
void running(EffectObject* c) {
    CreatureWork& w = creature_work(c);
    switch (c->sub_state) {
    case 0: waiting(c); return;
    case 1:
        c->set_x_px(c->x_px() + creature_walk_step(c));
        // The window is far wider than the step of 2, so it cannot be jumped over: from 640 the
        // creature enters it at 478, from 256 at 416.
        if (c->x_px() >= 416 && c->x_px() < 480) {
            c->sub_state = 2;
            w.vy32 = 0;
            w.ay32 = -0x4000;
        }
        break;
    case 2:
        c->set_x_px(c->x_px() + creature_walk_step(c));
        fall_step(c);
        if (c->y_px() < 160) {
            c->sub_state = 3;
            c->step2 = 0;
            w.vy32 = 0x4c000;
            // A creature from the right (sub_type 0) draws entry 0 or 1, one from the left entry 2
            // or 3, so the drop carries on in the walking direction.
            w.vx32 = kDropSpeed[(c->sub_type & 1) * 2 + (random_byte() & 1)];
        }
        break;
    case 3:
        c->x += w.vx32;
        if (c->step == 0) {
            // Layer 1 is kept for two runs of the hop, and the third moves the creature to layer
            // 0.
            if (c->step2 < 2) ++c->step2;
            else c->layer = 0;
            fall_step(c);
            // The top of the hop: from 4.75 pixels per run, losing 0.25 each run, the speed turns
            // negative on the twentieth. Setting in_use to 1 makes gaps_update measure real
            // distances from here on.
            if (w.vy32 < 0) {
                c->step = 1;
                c->in_use = 1;
            }
        } else {
            fall_step(c);
            if (w.vy32 < 0 && c->y_px() < 40) hop_land(c);
        }
        break;
    case 4:
        c->x += w.vx32;
        fall_step(c);
        // The speed test is needed because the hop starts below 40; on height alone it would end
        // on its first run.
        if (w.vy32 < 0 && c->y_px() < 40) {
            c->sub_state = 5;
            obj_frames_set(c, &kAnims.run[0]);
        }
        break;
    default:
        if (!c->visible) {
            c->state = 3;
            c->vitality = c->vitality_seen = 0;
            c->facing = c->hit_dir;
            prop_param(c) = c->hit_dir;
            return;
        }
        c->set_x_px(c->x_px() + creature_walk_step(c));
        break;
    }
    shown(c);
}

void creature_hit(EffectObject* c) {
    CreatureWork& w = creature_work(c);
    // The knocked-out creature is drawn once more where it stands, and the pieces come on the next
    // run. The blow's direction is kept in prop_param for them.
    if (c->vitality < 0) {
        c->state = 2;
        c->vitality = c->vitality_seen = 0;
        c->facing = c->hit_dir;
        prop_param(c) = c->hit_dir;
        obj_draw_register(c);
        return;
    }
    c->vitality_seen = c->vitality;
    w.ay32 = -0x4000;
    if (c->hit_dir) {
        c->facing = 0;
        creature_set_walk_step(c, 2);
    } else {
        c->facing = 1;
        creature_set_walk_step(c, -2);
    }
    // Hit during the drop or earlier, the creature is thrown up at 4 pixels per run and joins the
    // first hop at step 1, past the layer change. Hit later, it repeats the second hop at 3 pixels
    // per run.
    if (c->sub_state > 3) {
        c->sub_state = 4;
        w.vy32 = 0x30000;
    } else {
        c->sub_state = 3;
        c->step = 1;
        w.vy32 = 0x40000;
    }
    shown(c);
}

// Makes one variant 0 piece and six of variant 1. A failed spawn gives up the rest.
void pieces_spawn(EffectObject* c) {
    for (int i = 0; i <= kMorePieces; ++i) {
        EffectObject* p = prop_spawn(kPieceType, 1, c->x_px(), c->y_px());
        if (p == nullptr) break;
        prop_variant(p) = int8_t(i == 0 ? 0 : 1);
        prop_param(p) = prop_param(c);
        p->facing = c->facing;
    }
}

// Reached through state 3 both after a knockout and after running off, so each departure ticks the
// bonus clock once. Clearing released is what offers the record to the releaser again.
void creature_reset(EffectObject* c) {
    bonus_clock_tick();
    c->state = 1;
    c->sub_state = 0;
    c->step = 0;
    CreatureWork& w = creature_work(c);
    w.released = 0;
    c->set_y_px(256);
    c->set_x_px(0);
    c->in_use = 2;
    w.kill_counted = 0;
    w.vy32 = w.ay32 = 0;
}

}  // namespace

void creature_releaser_run() {
    if (fighters_frozen) return;
    EffectObject* r = current_effect();
    switch (r->state) {
    case 0:
        r->state = 1;
        creature_gaps_on = 1;
        creatures_to_release = kReleases;
        creatures_remaining = kReleases;
        effect_fields(r).count = 1;
        for (int i = 0; i < kCreatures; ++i) {
            EffectObject* c = obj_alloc16();
            creature_table[i] = c;
            if (c == nullptr) continue;
            c->in_use = 2;
            c->type = kCreatureType;
            c->sub_type = uint8_t(kCreatures - 1 - i);
            c->state = 0;
            creature_work(c).released = 0;
        }
        return;
    case 1: {
        uint8_t& count = effect_fields(r).count;
        if (--count != 0) return;
        // Set to 1 before the search so that, with every creature out, the next run tries again;
        // left at 0, the byte would wrap to 255.
        count = 1;
        EffectObject* next = nullptr;
        for (int i = kCreatures - 1; i >= 0 && next == nullptr; --i) {
            EffectObject* c = creature_table[i].get();
            if (c != nullptr && creature_work(c).released == 0) next = c;
        }
        if (next == nullptr) return;
        // Counted only once a free record is found, so a busy moment delays a release but never
        // uses one up. Going below zero means all twenty are out, and the releaser frees itself on
        // its next run.
        if (--creatures_to_release < 0) {
            r->state = 2;
            return;
        }
        count = kReleaseDelay[creatures_to_release];
        creature_work(next).released = 1;
        return;
    }
    default: obj_free(r); return;
    }
}

void creature_run() {
    EffectObject* c = current_effect();
    switch (c->state) {
    case 0: creature_start(c); return;
    case 1:
        effect_struck_check();
        effect_attack_check();
        // A blow shows up as a difference between the two vitality fields, so code that sets
        // vitality must set vitality_seen as well or the next run takes it for a hit.
        if (c->vitality < 0 || c->vitality != c->vitality_seen) {
            creature_hit(c);
            return;
        }
        gaps_update(c);
        running(c);
        return;
    case 2:
        pieces_spawn(c);
        c->state = 3;
        return;
    default: creature_reset(c); return;
    }
}

}  // namespace galvo
