// The checks that start a blow: a fighter's attack on the other fighter, and
// a projectile's on its owner's opponent or the opponent's projectile.
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/fighters/fighter_loop.h"
#include "games/galvo/engine/hits/hit_resolution.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/reactions/reactions.h"
#include "games/galvo/engine/battle/panels/panel_state.h"
#include "games/galvo/engine/hits/effect_hits.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/scripts/stage_overlays.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/vitality/projectile_runner.h"

namespace galvo {

// Counts the blows fighter_attack_check lands on a fighter that no pad drives;
// projectile_on_fighter does not add to it.
uint16_t cpu_hits_count;
uint8_t projectile_hit_marker;

namespace {

constexpr uint8_t kQz3 = 0;
constexpr int8_t kRehitGuard = 18;

// Any one of the three is enough to make both kinds of blow pass without effect.
bool shielded(const FighterRecord* d) {
    return d->hit_immune != 0 || d->ai_throw_shield != 0 || d->ground_invuln != 0;
}

// Two live projectiles whose push boxes meet both end at vitality -1, with no spark or score here.
// A projectile spent on a fighter gets -2 instead, which keeps the two cases apart.
void projectile_on_projectile(EffectObject* p, EffectObject* other) {
    if (other == nullptr || other->in_use != 1) return;
    if (!push_box_test(p, other)) return;
    p->vitality = -1;
    other->vitality = -1;
}

void projectile_on_fighter(EffectObject* p, FighterRecord* owner) {
    FighterRecord* t = owner->opponent.get();
    if (t == nullptr || t->active() != 1 || throw_side_bits != 0 || shielded(t)) return;
    // The same rule as in players_hit_check: when cpu_versus_cpu is set, blows count only from a
    // side driven by a pad.
    if (!owner->pad_driven && cpu_versus_cpu != 0) return;
    const uint8_t* attack = attack_box_of(p);
    if (attack == nullptr || !hurt_test(p, t, attack)) return;
    projectile_hit_marker = 1;
    t->hit_strength = attack[kAttackStrength];
    if (p->edition != kQz3) t->no_stun_hit = 0;
    p->hit_stop = kHitStop;
    t->hit_stop = kHitStop;
    t->hit_dir = p->facing;
    damage_apply(owner, t, attack, 1);
    // Reads the vitality that is left, so it has to come after damage_apply.
    if (t->vitality < 0 || !chip) effect_spawn_at(kKnockOutEffect, 1, t->x_px(), t->y_px(), t);
    p->vitality = -2;  // spent
    spark_spawn(p, owner, t, attack);
    hit_score(owner, t);
}

}  // namespace

// Lands one blow per attack id. The defender remembers the last id that hit it, so an attack whose
// box stays up for several frames strikes once.
void fighter_attack_check(FighterRecord* a, FighterRecord* d) {
    const uint8_t* attack = attack_box_of(a);
    if (attack == nullptr) {
        d->last_hit_id = 0;  // the same attack may strike again after a frame without its box
        return;
    }
    // Leaves last_hit_id alone, so an attack held off by a shield can still land if its box is up
    // when the shield ends.
    if (shielded(d)) return;
    const int8_t raw_id = int8_t(attack[kAttackId]);
    // All negative ids count as id 1, so two such attacks in a row without a box-free frame
    // between them strike once. An id of 0 equals the cleared value and is refused after a frame
    // with no box.
    const uint8_t id = raw_id < 0 ? 1 : uint8_t(raw_id);
    if (d->last_hit_id == id) return;
    const uint8_t type = attack[kAttackHitType];
    // Types 11 and 13 must also wait for the defender's guard to reach 0, even under a new id. The
    // guard is armed after hurt_test, so a miss does not start it.
    const bool rehit_limited = type == 11 || type == 13;
    if (rehit_limited && d->rehit_guard != 0) return;
    if (!hurt_test(a, d, attack)) return;
    if (rehit_limited) d->rehit_guard = kRehitGuard;
    if (!d->pad_driven) ++cpu_hits_count;
    d->last_hit_id = id;
    d->hit_strength = attack[kAttackStrength];
    if (a->rules_edition() != kQz3) d->no_stun_hit = 0;
    a->hit_stop = kHitStop;
    d->hit_stop = kHitStop;
    hit_resolve(a, d, attack);
    damage_apply(a, d, attack, 0);
    spark_spawn(a, a, d, attack);
    hit_score(a, d);
}

// Expects the caller to have set cur_projectile and projectile_slot to the same projectile.
void projectile_hit_check() {
    EffectObject* p = hot_state().cur_projectile.get();
    if (p == nullptr || p->in_use != 1) return;
    FighterRecord* owner = p->owner.get();
    if (owner == nullptr) return;
    // The two tests take turns by frame: slot 0 is tested against the fighter on odd frames and
    // against the opponent's projectile on even ones, slot 1 the other way round.
    if ((projectile_slot & 1) != (frame_counter & 1)) {
        projectile_on_fighter(p, owner);
    } else if (FighterRecord* opponent = owner->opponent.get()) {
        projectile_on_projectile(p, opponent->own_projectile.get());
    }
}

}  // namespace galvo
