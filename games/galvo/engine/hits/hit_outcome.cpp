// What a blow gives besides its damage: the side it came from, the
// defender's reaction, the voices, the spark and the score.
#include "games/galvo/engine/hits/hit_resolution.h"

#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/scores/scores.h"
#include "games/galvo/engine/sound/sound.h"
#include "shell/save/system_data.h"

namespace galvo {

namespace {

constexpr uint8_t kQz3 = 0;
constexpr uint8_t kGalvo = 2;
constexpr int32_t kStruckVoice = 66;

// Without a frame the fighter counts as standing.
bool crouching(const FighterRecord* f) {
    const uint8_t* frame = f->anim.get();
    return frame != nullptr && frame[kCrouchingByte] != 0;
}

int32_t source_of(const ObjectHead* obj) {
    return int32_t(console::Ref32<const ObjectHead>(obj).raw());
}

}  // namespace

EffectObject* effect_spawn_at(int32_t type, int32_t sub_type, int32_t x, int32_t y, FighterRecord* owner) {
    EffectObject* e = obj_alloc();
    if (e == nullptr) return nullptr;
    e->in_use = 1;
    e->type = uint8_t(type);
    e->sub_type = uint8_t(sub_type);
    e->set_x_px(x);
    e->set_y_px(y);
    e->owner = owner;
    return e;
}

// The direction starts as the attacker's facing; some attacks of some characters replace it. The
// switch picks those by hit type, by the low byte of the frame flags, or by both.
void hit_resolve(FighterRecord* a, FighterRecord* d, const uint8_t* attack) {
    d->hit_dir = a->facing;
    const uint8_t type = attack[kAttackHitType];
    const uint8_t event = uint8_t(a->frame_flags() & 0xFF);
    const bool qz3 = a->rules_edition() == kQz3;
    bool by_position = false;
    switch (a->character) {
    case 0: by_position = qz3 ? type == 16 : event == 79 && type == 14; break;
    case 1: by_position = type == 11; break;
    case 2: by_position = type == 13; break;
    case 4: by_position = qz3 ? type == 16 : event == 79 && type == 10; break;
    case 5: by_position = type == 11 || type == 16; break;
    case 6: by_position = type == 10 || (type == 14 && a->rules_edition() == kGalvo); break;
    case 8:
        // During this event the blow drives the defender opposite to the attacker's facing.
        if (event == 23) d->hit_dir ^= 1;
        break;
    case 11:
        if (!qz3) d->hit_dir = a->facing_wanted;
        break;
    default: break;  // 3, 7, 9, 10
    }
    // Here the defender's place decides, not the attacker's facing: attacker at 100 and defender
    // at 160 gives 1, and equal positions give 0.
    if (by_position) d->hit_dir = a->x_px() < d->x_px() ? 1 : 0;
}

void reaction_decide(FighterRecord* a, FighterRecord* d, const uint8_t* attack) {
    const bool pad_not_qz3 = a->pad_driven && a->rules_edition() != kQz3;
    // The address of the attacker's connected byte is passed, so the result lands directly in its
    // record.
    reaction_by_rules(d, attack, a->rules_edition() == kQz3, pad_not_qz3, &a->connected);
}

// Reads hit_box, d->blocked and d->vitality, so it must run after the box test and, for a
// fighter's blow, after the guard and damage are settled.
void reaction_by_rules(FighterRecord* d, const uint8_t* attack, bool attacker_qz3, bool pad_not_qz3,
                       int8_t* connected) {
    const uint8_t level = attack[kAttackLevel];
    const uint8_t type = attack[kAttackHitType];
    const bool low = crouching(d);
    const bool airborne = d->airborne != 0;
    const bool blocked = d->blocked != 0;
    const uint8_t block_reaction = low ? 4 : 3;
    d->heavy_hit = 0;
    d->reaction = hit_box;
    // Airborne outranks blocked, and blocked outranks crouching. A level 0 blow on body box 2
    // gives reaction 2 standing and 5 crouching, while level 1 gives 7 in both stances.
    if (level <= 2) {
        if (airborne) d->reaction = 8;
        else if (blocked) d->reaction = block_reaction;
        else if (level == 0) d->reaction = low ? 5 : hit_box;
        else if (level == 1) d->reaction = 7;
        else d->reaction = low ? 5 : 6;
        return;
    }
    // From level 3 up the hit type itself is the reaction unless a case below replaces it.
    d->reaction = type;
    if (level == 4) {
        // The -1 stays for an airborne or knocked-out defender; a grounded open hit that leaves
        // vitality at 0 or more turns it into 1 below, as does a guard against a pad-driven
        // fighter of other rules.
        if (type == 18) *connected = -1;
        if (airborne) {
            d->reaction = 8;
        } else if (blocked) {
            d->reaction = block_reaction;
            if (pad_not_qz3) *connected = 1;
        } else {
            d->reaction = low ? 5 : 6;
            if (d->vitality >= 0) *connected = 1;
        }
        return;
    }
    if (type == 19) {
        if (airborne) {
            d->reaction = 9;
            return;
        }
        if (!attacker_qz3) d->heavy_hit = 1;
        // A guard gives the standing reaction 3 here even to a crouching defender.
        d->reaction = blocked ? 3 : low ? 5 : 6;
        return;
    }
    // These types keep their own reaction on the ground, guarded or not, and do not set heavy_hit.
    if (type == 10 || type == 11 || type == 16) {
        if (airborne) d->reaction = 9;
        return;
    }
    // A guard changes the reaction but leaves heavy_hit set.
    d->heavy_hit = 1;
    if (blocked) d->reaction = block_reaction;
}

void hit_voice_play(FighterRecord* a, FighterRecord* d, const uint8_t* attack) {
    int32_t code = attack[kAttackSound];
    // A chip hit keeps the attack's own sound; only a full guard replaces it.
    if (d->blocked && !chip) code = kGuardSound;
    // Codes 40 to 42 move to 43 to 45, so 41 becomes 44. The guard sound lies outside that range
    // and is not moved.
    if (a->character == 7 && a->airborne == 1 && a->attack_button == 1 && code >= 40 && code <= 42) code += 3;
    if (!run_state.special_stage) sound_play(source_of(d), kStruckVoice, d->side);
    sound_play(source_of(a), code, a->side);
}

EffectObject* spark_at_contact(int32_t sub_type, FighterRecord* owner, uint8_t facing, uint8_t layer) {
    const int32_t x = (box_a_centre.x + box_b_centre.x) / 2;
    const int32_t y = (box_a_centre.y + box_b_centre.y) / 2;
    // The contact point is stored before the spawn, so it is current even when no spark could be
    // allocated.
    hit_point_x = int16_t(x);
    hit_point_y = int16_t(y);
    EffectObject* spark = effect_spawn_at(kSparkEffect, sub_type, x, y, owner);
    if (spark != nullptr) {
        spark->facing = facing;
        spark->layer = layer;
    }
    return spark;
}

void spark_spawn(const ObjectHead* source, FighterRecord* owner, FighterRecord* d, const uint8_t* attack) {
    const int32_t sub_type = d->blocked && !chip ? 3 : d->hit_strength;
    spark_at_contact(sub_type, owner, source->facing, source->layer);
    if (owner->character != 11) return;
    // Both bits lie above the six class bits of the attribute, so they do not alter the damage
    // class.
    const uint8_t bit = owner->rules_edition() == kQz3 ? 0x80 : 0x40;
    if (attack[kAttackAttribute] & bit) {
        EffectObject* extra = effect_spawn_at(35, 4, (box_a_centre.x + box_b_centre.x) / 2,
                                              (box_a_centre.y + box_b_centre.y) / 2, owner);
        if (extra != nullptr) extra->facing = source->facing;
    }
}

void hit_score(const FighterRecord* a, const FighterRecord* d) {
    // A chip hit scores nothing either, except one that knocks out, since damage_apply has cleared
    // blocked by then.
    if (d->blocked) return;
    int32_t entry;
    if (a->rules_edition() == kQz3) {
        entry = hit_score_index;
    } else {
        if (match_state.final_round) return;  // scores are off in the last possible round
        // Negative vitality marks the knock-out, so this must run after the damage.
        entry = d->vitality < 0 ? ko_score_index : hit_score_index;
    }
    const int times = cheat_is_on(0) ? 2 : 1;
    for (int i = 0; i < times; ++i) score_add(entry, a->side);
}

}  // namespace galvo
