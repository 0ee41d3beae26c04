// The damage and score codes of a throw or hold step.
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/pending_f-run.h"
#include "games/galvo/engine/pending_f-throws.h"
#include "games/galvo/engine/pending_g-sound.h"
#include "games/galvo/engine/scores/scores.h"
#include "games/galvo/engine/throws/throw_tables.h"
#include "games/galvo/engine/throws/throws.h"
#include "shell/save/system_data.h"
#include "shell/wireless/net_hooks.h"

namespace galvo {

namespace {

constexpr int32_t kTrainingKind = 3;
constexpr int32_t kDoubleCheat = 4, kScoreTwiceCheat = 0;

int32_t vitality_code_damage(const VitalityCode& row, int32_t v) {
    if (v <= row.limit) return row.low;
    if (v < row.ceiling) return v - (v >> row.shift);
    return row.high;
}

}  // namespace

int32_t damage_low_vitality(int32_t damage, int32_t v) {
    if (v < 0 || v > kLowVitalityTop) return damage;
    const int32_t cut = damage * kLowVitalityReduction[v] >> 5;
    const int32_t left = damage - cut;
    return left == 0 ? 1 : left;
}

ThrowDamage throw_damage(uint8_t code, uint8_t code2) {
    const FighterRecord& thrower = *hot_state().cur_fighter.get();
    const FighterRecord& defender = *thrower.opponent.get();
    const uint8_t e = thrower.edition;
    const uint8_t bit7_source = e != 0 ? code : code2;
    const int k = e == 0 ? code & 0x7f : code & 0x3f;
    const bool second = (bit7_source & 0x80) != 0;
    ThrowDamage out{};
    if (k < kVitalityCodeBase) {
        // Codes 17 to 31 have no row: they count as the last one.
        const int row = k < kDamageCodes ? k : kDamageCodes - 1;
        const int level = thrower.cpu_level < 0 ? 0 : thrower.cpu_level >= kMashLevels ? kMashLevels - 1
                                                                                      : thrower.cpu_level;
        out.score = kThrowScore1[row];
        out.score2 = e != 0 && second ? kThrowScore2[row] : out.score;
        out.damage = kThrowDamage[e == 2 ? 1 : 0][row][level];
    } else {
        // Codes past 35 count as the last vitality code.
        const int j = k - kVitalityCodeBase < kVitalityCodes ? k - kVitalityCodeBase : kVitalityCodes - 1;
        out.score = kVitalityScore[j];
        out.score2 = e != 0 && second ? kThrowScore2[j] : out.score;
        out.damage = vitality_code_damage(kVitalityCodeTable[j], defender.vitality);
    }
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
    if (edition != 0 && score_off != 0) return;
    score_add(code, side);
    if (cheat_is_on(kScoreTwiceCheat)) score_add(code, side);
}

}  // namespace galvo
