// The damage and score codes of a throw or hold step.
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/hits/hit_resolution.h"
#include "games/galvo/engine/hits/hit_tables.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/scores/scores.h"
#include "games/galvo/engine/throws/throws.h"
#include "shell/save/system_data.h"
#include "shell/wireless/net_hooks.h"

namespace galvo {

namespace {

constexpr int32_t kTrainingKind = 3;
constexpr int32_t kDoubleCheat = 4, kScoreTwiceCheat = 0;
constexpr int kVitalityCodeBase = 32;

// At or below the low limit and from the high limit up the damage is fixed; between them it is a
// share of the vitality. With a shift of 1, a vitality of 50 gives 50 - 25 = 25.
int32_t vitality_code_damage(const SpecialClass& row, int32_t v) {
    if (v <= row.low_limit) return row.low_value;
    if (v < row.high_limit) return v - (v >> row.shift);
    return row.high_value;
}

}  // namespace

int32_t damage_low_vitality(int32_t damage, int32_t v) {
    if (v < 0 || v > kLowVitalityTop) return damage;
    // The table entry counts in 32nds. An entry of 24 takes 20 * 24 >> 5 = 15 off a damage of 20
    // and leaves 5.
    const int32_t cut = damage * low_vitality_reduction[v] >> 5;
    const int32_t left = damage - cut;
    // In this vitality range a result of 0, even from a damage of 0, is raised to 1.
    return left == 0 ? 1 : left;
}

ThrowDamage throw_damage(uint8_t code, uint8_t code2) {
    const FighterRecord& thrower = *hot_state().current_fighter.get();
    const FighterRecord& defender = *thrower.opponent.get();
    const uint8_t e = thrower.edition;
    const uint8_t bit7_source = e != 0 ? code : code2;
    // Edition 0 reads seven bits as the class, the others six. Code 0x61 is class 97 in edition 0
    // but 33 elsewhere, which is special row 1.
    const int k = e == 0 ? code & 0x7f : code & 0x3f;
    const bool second = (bit7_source & 0x80) != 0;
    ThrowDamage out{};
    // Codes 17 to 31 and past 35 have no row: no base damage and score code 0,
    // as a blow of such a class has.
    if (k < kVitalityCodeBase) {
        if (k < kDamageClasses) {
            out.score = hit_score_entries[k];
            // The alternate score needs bit 7 and an edition other than 0; otherwise both scores
            // are equal.
            out.score2 = e != 0 && second ? hit_score_alternates[k] : out.score;
            out.damage = (e == 2 ? damage_galvo : damage_other)[k][uint8_t(thrower.cpu_level) & 31];
        }
    } else if (const int j = k - kVitalityCodeBase; j < kSpecialClasses) {
        out.score = special_score_entries[j];
        out.score2 = e != 0 && second ? hit_score_alternates[j] : out.score;
        out.damage = vitality_code_damage(special_classes[j], defender.vitality);
    }
    // The defender's adjustment comes first, so the low-vitality cut works on the adjusted damage.
    out.damage = damage_low_vitality(defense_adjust(&defender, out.damage), defender.vitality);
    return out;
}

int32_t throw_damage_doubled(int32_t damage, const FighterRecord* defender) {
    if (cheat_is_on(kDoubleCheat) && demo_flag == 0 && play_kind != kTrainingKind &&
        (defender->side == 1 || net_session_active()))
        return damage * 2;
    return damage;
}

void throw_score_award(uint8_t edition, int32_t code, int32_t side) {
    // Edition 0 scores whatever score_off says.
    if (edition != 0 && score_off != 0) return;
    score_add(code, side);
    if (cheat_is_on(kScoreTwiceCheat)) score_add(code, side);
}

}  // namespace galvo
