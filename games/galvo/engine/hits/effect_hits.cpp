/*
 * Lets objects strike fighters and be struck by them, working on the hot state's current effect
 * object. The attack check turns the object's type into a class, then strikes the fighters through
 * effect_hit, offers the object to the fighters and their projectiles through struck_by, or does
 * both. The struck check handles bodies that fly into an object. Part choice, reactions and sparks
 * use the hit box and box centres of the last box test, so a test must come before them. Attack
 * ids and part vitality stay in the object's own record between calls.
 */
#include "games/galvo/engine/hits/effect_hits.h"

#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/fighters/fighter_loop.h"
#include "games/galvo/engine/hits/hit_resolution.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/reactions/reactions.h"
#include "games/galvo/engine/battle/panels/panel_state.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/scripts/stage_overlays.h"
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/scores/scores.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/vitality/vitality_update.h"
#include "shell/save/system_data.h"

namespace galvo {

uint8_t effect_attack_class;

// The hit bytes are laid over the battle area of the record, so a field added to them must still
// fit there.
static_assert(kEffectHitBytesStart + sizeof(EffectHitBytes) <= sizeof(EffectObject::battle));

EffectHitBytes& effect_hit_bytes(EffectObject* e) {
    return *reinterpret_cast<EffectHitBytes*>(e->battle + kEffectHitBytesStart);
}

namespace {

constexpr uint8_t kQz3 = 0;
// Put into a fighter's effect_guard when an object strikes it; effect_hit refuses that fighter
// until the value is back at 0.
constexpr int8_t kEffectGuard = 120;
constexpr int8_t kBreakHold = 6;

// The break sound of a breakable's type (the module's own choice of codes):
// the stages' small breakables crack, the heavier ones (the 16-slot type 10
// and the debris bursts of type 28) crash.
int32_t effect_break_sound(uint8_t type) { return type == 10 || type == 28 ? 51 : 50; }
// Score entries by the number of parts destroyed so far, less one: the third part reads index 2,
// entry 3, and the twelfth reads index 11, entry 17.
constexpr uint8_t kPartScores[14] = {3, 3, 3, 4, 4, 4, 4, 4, 4, 5, 5, 17, 17, 17};
constexpr int32_t kStruckVoice = 66;

int32_t source_of(const ObjectHead* obj) { return int32_t(console::Ref32<const ObjectHead>(obj).raw()); }

// Class -1 means that the type takes no part in the attack check.
int attack_class_of(uint8_t type) {
    switch (type) {
    case 4: return 3;
    case 5: return 2;
    case 6: return 0;
    case 9: return 1;
    default: return -1;
    }
}

// A negative id counts as 1, which keeps it apart from 0, the cleared state of the last-id bytes.
uint8_t attack_id(const uint8_t* attack) {
    const int8_t id = int8_t(attack[kAttackId]);
    return id < 0 ? 1 : uint8_t(id);
}

// The break of an object a flying fighter met: score entry 4 for both sides
// (twice with cheat 0; none for a fighter of other rules in the last
// possible round).
void break_score() {
    const int times = cheat_is_on(0) ? 2 : 1;
    for (int side = 0; side < 2; ++side) {
        if (fighters[side].rules_edition() != kQz3 && match_state.final_round) continue;
        for (int i = 0; i < times; ++i) score_add(4, side);
    }
}

// The break also hands the object the fighter's facing (its param), which
// sends its debris that way.
void object_break(EffectObject* e, FighterRecord* f) {
    e->vitality = -1;
    e->index = f->facing;
    e->hit_stop = kBreakHold;
    f->wall_hit_freeze = kBreakHold;
    sound_play(source_of(e), effect_break_sound(e->type), f->side);
    break_score();
}

// Once this holds, blows on a target's parts count as guarded and take nothing from them.
bool time_is_up() { return round_clock_word() == 1 || round_work.time_over; }

// A striker (fighter f, or its projectile p) against object e of class 0-2.
void struck_by(EffectObject* e, int cls, FighterRecord* f, ObjectHead* striker, EffectObject* projectile,
               uint8_t* last_id) {
    const uint8_t* attack = attack_box_of(striker);
    // With the attack box gone the id is forgotten, so the same attack can strike again the next
    // time it is made.
    if (attack == nullptr) {
        *last_id = 0;
        return;
    }
    const uint8_t id = attack_id(attack);
    // The id is stored only after a box test succeeds, so an attack that misses now can still
    // connect on a later frame.
    if (*last_id == id) return;
    EffectHitBytes& hb = effect_hit_bytes(e);
    // Strength 0 still takes 1 point.
    const int32_t loss = attack[kAttackStrength] + 1;
    if (cls == 0) {
        if (!hurt_test(striker, e, attack)) return;
    } else {
        const int8_t* body = plain_box_of(e, kBodyBoxByte);
        if (body == nullptr || !attack_box_test(striker, attack, e, body)) return;
    }
    *last_id = id;
    hb.hit_strength = attack[kAttackStrength];
    const int8_t stop = kHitStop;
    // When a projectile strikes, the projectile is held and its owner moves on.
    if (projectile != nullptr) projectile->hit_stop = stop;
    else f->hit_stop = stop;
    e->hit_stop = stop;
    e->hit_dir = striker->facing;
    const int32_t side = f->side;
    if (cls == 0) {
        // A reference into the record, so the tests of part below see the value after the loss.
        int16_t& part = hb.part_vitality[hit_box];
        const bool guarded = part < 0 || time_is_up();
        hb.blocked = guarded ? 1 : 0;
        // A part at 0 still stands. With 3 points and strength 2, the first blow leaves 0 and the
        // second is held at -1, which destroys it.
        if (!guarded) part = int16_t(part - loss < -1 ? -1 : part - loss);
        sound_play(source_of(e), guarded ? kGuardSound : 51, side);
        hit_feedback(f, guarded ? 4 : 0, 0);
        spark_at_contact(hb.hit_strength, f, striker->facing, striker->layer);
        // The wobble: pushed toward larger x by a striker facing that way.
        const uint8_t wobble = striker->facing == 1 ? 0 : 1;
        if (EffectObject* w = effect_spawn_at(50, wobble, e->x_px(), e->y_px(), f)) w->facing = striker->facing ^ 1;
        if (guarded) return;
        // The part was not negative before this blow, so a negative value here means this blow
        // destroyed it.
        if (part < 0) {
            // The cap at 14 keeps the index into kPartScores within its 14 entries.
            if (hb.destroyed < 14) ++hb.destroyed;
            score_add_stage(kPartScores[hb.destroyed - 1], side);
        } else {
            score_add_stage(1, side);
        }
        target_debris_spawn(e, part >= 0 ? 1 : 0);
        return;
    }
    const int32_t left = e->vitality - loss;
    const bool destroyed = left < 0;
    e->vitality = int16_t(destroyed ? -1 : left);
    if (destroyed && cls == 1) {
        // State 2 takes the object out of both checks, which want 1.
        e->in_use = 2;
        // The mark keeps one object from adding to the kill count twice.
        if (creature_kill_counted(e) == 0) {
            creature_kill_counted(e) = 1;
            kill_count_add(side);
        }
    }
    // Marks the projectile as spent on objects of class 1 and 2; a target of class 0 has returned
    // above and leaves its vitality alone.
    if (projectile != nullptr) projectile->vitality = -2;
    if (cls == 1) {
        sound_play(source_of(e), destroyed ? 50 : attack[kAttackSound], side);
        if (destroyed) ++round_destructions[side & 1];
    } else {
        sound_play(source_of(e), attack[kAttackSound], side);
        effect_struck_routine(e);
    }
    hit_feedback(f, 0, 0);
    spark_at_contact(hb.hit_strength, f, striker->facing, striker->layer);
    score_add_stage(destroyed ? 4 : 1, side);
}

void object_voice(EffectObject* e, FighterRecord* f, int32_t code) {
    if (!run_state.special_stage) sound_play(source_of(f), kStruckVoice, f->side);
    sound_play(source_of(e), code, f->side);
}

}  // namespace

// Records the hit on both sides but leaves the direction, reaction, sound and spark to the caller,
// which must set them when this returns 1.
int32_t effect_hit(EffectObject* e, FighterRecord* f) {
    if (throw_side_bits != 0 || cpu_versus_cpu != 0) return 0;
    const uint8_t* attack = attack_box_of(e);
    if (attack == nullptr || !hurt_test(e, f, attack) || f->effect_guard != 0) return 0;
    f->effect_guard = kEffectGuard;
    f->effect_hit_flag = 1;
    f->hit_strength = attack[kAttackStrength];
    if (f->rules_edition() != kQz3) f->no_stun_hit = 1;
    e->hit_stop = kHitStop;
    f->hit_stop = kHitStop;
    // The object's vitality drops but in_use stays 1, and the vitality is not tested here, so the
    // caller's loop can still strike the other fighter.
    e->vitality = -1;
    f->hit_kind = 0;
    return 1;
}

void effect_attack_check() {
    EffectObject* e = hot_state().current_effect.get();
    if (e == nullptr || e->in_use != 1) return;
    const int cls = attack_class_of(e->type);
    if (cls < 0) return;
    effect_attack_class = uint8_t(cls);
    if (cls == 3) {
        for (FighterRecord& f : fighters) {
            // Fighters of rules other than QZ3 are spared once the round has a winner.
            if (!f.active() || (f.rules_edition() != kQz3 && round_work.round_winner != 0)) continue;
            if (!effect_hit(e, &f)) continue;
            f.hit_dir = e->hit_dir;
            f.reaction = 12;
            object_voice(e, &f, attack_box_of(e)[kAttackSound]);
            spark_at_contact(5, &f, e->facing, e->layer);
            hit_feedback(&f, 12, 0);
        }
        return;
    }
    EffectHitBytes& hb = effect_hit_bytes(e);
    // A knocking prop strikes first and can then be struck itself in the loop below, within the
    // same call.
    if (cls == 2 && hb.knock) {
        for (FighterRecord& f : fighters) {
            if (!f.active() || !effect_hit(e, &f)) continue;
            f.hit_dir = e->facing;
            f.reaction = 8;
            sound_play(source_of(e), 45, f.side);
            spark_at_contact(f.hit_strength, &f, e->facing, e->layer);
            hit_feedback(&f, 0, 0);
        }
    }
    for (FighterRecord& f : fighters) {
        if (!f.active()) continue;
        // Fighter and projectile have separate id bytes for each side, so the same id on both does
        // not make one hide the other's hit.
        struck_by(e, cls, &f, &f, nullptr, &hb.last_fighter_id[f.side & 1]);
        EffectObject* p = f.own_projectile.get();
        if (p != nullptr && p->in_use == 1) struck_by(e, cls, &f, p, p, &hb.last_projectile_id[f.side & 1]);
    }
}

void effect_struck_check() {
    EffectObject* e = hot_state().current_effect.get();
    if (e == nullptr || e->in_use != 1) return;
    const uint8_t t = e->type;
    if (t == 1 || t == 2 || t == 3 || t == 7) {
        for (FighterRecord& f : fighters)
            if (f.active() && f.airborne < 0 && push_box_test(e, &f)) object_break(e, &f);
        return;
    }
    if (t != 9) return;
    for (FighterRecord& f : fighters) {
        if (!f.active()) continue;
        const uint8_t* attack = attack_box_of(e);
        if (attack != nullptr && effect_hit(e, &f)) {
            f.hit_dir = e->facing;
            int8_t connected = 0;  // an object keeps no connected mark
            // The object's own edition stands in for the attacker's rules.
            reaction_by_rules(&f, attack, e->edition == kQz3, false, &connected);
            sound_play(source_of(e), 44, f.side);
            spark_at_contact(f.hit_strength, &f, e->facing, e->layer);
            hit_feedback(&f, 7, 0);
        }
        // The opponent of the flying fighter gets the spark, the destruction count and the stage
        // score.
        if (f.airborne == -2 && push_box_test(e, &f)) {
            FighterRecord* other = f.opponent.get();
            // With both centres equal, the midpoint that spark_at_contact takes is that same
            // point.
            box_b_centre = box_a_centre;  // the push boxes' contact point
            spark_at_contact(2, other, e->facing, e->layer);
            e->in_use = 2;
            const int other_side = f.side ^ 1;
            ++round_destructions[other_side];
            score_add_stage(4, other_side);
            object_break(e, &f);
            // The object is broken now, so the other fighter must not be tested against it.
            return;
        }
    }
}

uint8_t round_destructions[2];

}  // namespace galvo
