// The guard and the damage of a blow.
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/hits/hit_resolution.h"
#include "games/galvo/engine/hits/hit_tables.h"
#include "games/galvo/engine/battle/panels/panel_state.h"
#include "games/galvo/engine/reactions/reactions.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/vitality/effect_spawners.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/difficulty.h"
#include "games/galvo/engine/run/stage_order.h"
#include "games/galvo/engine/throws/throws.h"
#include "games/galvo/engine/versus/versus_select.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"
#include "shell/wireless/net_hooks.h"

namespace galvo {

uint8_t chip;
int8_t hit_defence;
uint8_t hit_score_index;
uint8_t ko_score_index;
uint16_t weak_spot_count;

namespace {

constexpr uint8_t kQz3 = 0;
constexpr uint8_t kGalvo = 2;

// A fighter without a frame reads as 0, so it gets block class 0 and weak-spot index 0.
uint8_t frame_byte(const FighterRecord* f, int byte) {
    const uint8_t* frame = f->anim.get();
    return frame == nullptr ? 0 : frame[byte];
}

// The base damage of the attack's class, with the score entries. Classes no
// table holds (17-31, 36-63) do no damage of their own and score entry 0.
int32_t base_damage(const FighterRecord* a, const FighterRecord* d, const uint8_t* attack) {
    // The low six bits pick the class and bit 7 picks the alternate knock-out score. For example
    // 0xA1 gives c = 33, so k = 1 among the special classes, with the alternate set.
    const uint8_t attribute = attack[kAttackAttribute];
    const int c = attribute & 63;
    const bool alternate = (attribute & 0x80) != 0;
    const bool qz3 = a->rules_edition() == kQz3;
    int32_t base = 0;
    if (c < 32) {
        const bool known = c < kDamageClasses;
        hit_score_index = known ? hit_score_entries[c] : 0;
        const uint8_t level = uint8_t(a->cpu_level) & 31;
        if (known) base = (a->rules_edition() == kGalvo ? damage_galvo : damage_other)[c][level];
        // Under QZ3 rules ko_score_index keeps its earlier value; hit_score does not read it for
        // such an attacker.
        if (!qz3) ko_score_index = known && alternate ? hit_score_alternates[c] : hit_score_index;
        return base;
    }
    const int k = c - 32;
    if (k >= kSpecialClasses) {
        hit_score_index = 0;
        if (!qz3) ko_score_index = 0;
        return 0;
    }
    hit_score_index = special_score_entries[k];
    if (!qz3) ko_score_index = alternate ? hit_score_alternates[k] : hit_score_index;
    // The share of the defender's vitality, bounded by the defender's own
    // vitality at both ends (as the throws take it).
    const SpecialClass& s = special_classes[k];
    const int32_t v = d->vitality;
    // Between the limits the blow takes all but a fraction: vitality 100 with shift 2 gives 100 -
    // 25 = 75 damage.
    if (v <= s.low_limit) return s.low_value;
    if (v >= s.high_limit) return s.high_value;
    return v - (v >> s.shift);
}

int32_t at_least_one(int32_t d) { return d == 0 ? 1 : d; }

}  // namespace

// A return of 0 means either an open hit or a chip hit, so callers must read chip and d->blocked
// to tell them apart. The function sets d->blocked but does not clear it.
int32_t block_decide(FighterRecord* a, FighterRecord* d, const uint8_t* attack) {
    const uint8_t level = attack[kAttackLevel];
    const uint8_t hit_type = attack[kAttackHitType];
    // A guard by chance, without looking at the frame's block class. rare_chance stands last, so
    // it is asked only when the other conditions hold.
    if (d->rules_edition() == kQz3 && d->pad_driven && d->airborne == 0 && d->action() != 7 &&
        d->action() != 10 && d->blocked == 0 && d->vitality >= 0 && d->vitality == d->vitality_seen &&
        d->dizzy == 0 && rare_chance()) {
        d->blocked = 1;
        chip = level == 3 ? 1 : 0;
        return chip ? 0 : 1;
    }
    (void)a;
    chip = 0;
    uint8_t cls = frame_byte(d, kBlockClassByte);
    if (cls >= kBlockClasses) cls = 0;  // no frame should carry it: no guard
    // This pair bypasses the block table: block class 1 alone guards it, and always with chip
    // damage.
    if (level == 3 && hit_type == 19) {
        if (cls != 1) return 0;
        d->blocked = 1;
        chip = 1;
        return 0;
    }
    // Level 4 with type 18 is looked up as level 2; any other level 4 is masked to row 0. Level 2
    // on body box 1 reads column 2 * 3 + 1 = 7.
    const uint8_t lv = level == 4 && hit_type == 18 ? 2 : level;
    const int8_t v = block_table[cls][(lv & 3) * 3 + (hit_box % 3)];
    if (v == 0) return 0;
    d->blocked = 1;
    if (v < 0) {
        chip = 1;
        return 0;
    }
    cpu_level_points_add();
    return 1;
}

// The defender side's handicap level is the one its versus select set (byte
// 6 of its half of the running wireless record block); level 3 is neutral.
int32_t defense_adjust(const FighterRecord* defender, int32_t damage) {
    if (play_kind != 1) return damage;
    // A divisor of 16 changes nothing and 32 halves: 20 * 16 / 32 = 10. The division may reach 0,
    // which damage_apply later lifts to 1.
    return damage * 16 / handicap_divisors[versus_handicap(defender->side) & 7];
}

// A full guard skips the whole damage chain but still gets its reaction and sound. The order of
// the modifiers matters, since each one rounds the result of the one before.
void damage_apply(FighterRecord* a, FighterRecord* d, const uint8_t* attack, int32_t kind) {
    const auto* table = d->defence_table.get();
    hit_defence = table == nullptr ? 0 : int8_t(table[uint8_t(d->cpu_level) & 31]);
    // Runs ahead of the guard test because it also sets the score indices.
    int32_t dmg = base_damage(a, d, attack);
    if (block_decide(a, d, attack) != 1) {
        dmg = defense_adjust(d, dmg);
        if (weak_spot_hit) {
            ++weak_spot_count;
            if (d->rules_edition() == kQz3) {
                const uint8_t index = frame_byte(d, kWeakSpotMultiplierByte);
                dmg = weak_spot_multiply(dmg, index < kWeakSpotEntries ? index : 0);
            }
        }
        int row = a->vitality >= 60 ? attack[kAttackRowHigh] : attack[kAttackRowLow];
        // Under QZ3 rules rows 0 to 5 stay, 6 and 7 become 18 and 19, and higher ones run past the
        // table to row 0. Other rules reach rows 0 to 16.
        if (a->rules_edition() != kQz3) {
            if (row >= 17) row = 0;
        } else if (row >= 6) {
            row += 12;
        }
        if (row >= kSpreadRows) row = 0;  // past the table: no spread
        dmg += damage_spread[row][random_byte() & 31];
        if (dmg <= 0) dmg = 1;
        // Defence counts in 32nds: hit_defence 8 turns 20 into 20 - 5 = 15, and -8 turns it into
        // 25.
        dmg = at_least_one(dmg - ((hit_defence * dmg) >> 5));
        // Cheat 4 doubles what side 1 takes; in a net session it doubles the damage to either
        // side.
        if (cheat_is_on(4) && !practice && play_kind != 3 && (d->side == 1 || net_session_active()))
            dmg *= 2;
        dmg = damage_low_vitality(dmg, d->vitality);
        if (chip) {
            dmg >>= 2;
            if (dmg < 1) dmg = 1;
        } else if (d->side == 0) {
            recorder_note_miss();
        }
        const int32_t left = d->vitality - dmg;
        // Vitality 0 is still alive and -1 marks a knock-out: with 5 left, a blow of 5 leaves 0
        // and a blow of 6 stores -1.
        d->vitality = int16_t(left < 0 ? -1 : left);
        if (left < 0) {
            if (kind == 0) effect_spawn_at(kKnockOutEffect, 1, d->x_px(), d->y_px(), d);
            // Both are cleared before the reaction and the sound are chosen, or a chip hit that
            // knocks out would show the guard reaction.
            chip = 0;
            d->blocked = 0;  // a knock-out is never a guarded blow
        }
    }
    if (a->rules_edition() == kGalvo && kind == 1) {
        d->last_projectile_id = int8_t(attack[kAttackId]);
        if (int8_t(attack[kAttackId]) < 0) d->last_hit_id = 1;
    }
    d->hit_kind = uint8_t(kind);
    reaction_decide(a, d, attack);
    hit_voice_play(a, d, attack);
}

}  // namespace galvo
