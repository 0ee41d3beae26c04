/*
 * Answers the distance questions of the computer's scripts and threat detection, for the current
 * fighter against its opponent. Gaps are compared as unsigned 16-bit values, so a negative one
 * wraps to a large number: -5 becomes 65531, which fails a "less than" test and passes a "greater
 * than" one. Script conditions can use a gap shortened by an incoming projectile, while the opcode
 * tests use the plain gap.
 */
#include "games/galvo/engine/cpu/distance_tests.h"

#include <algorithm>
#include <cstdlib>

#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/cpu/interpreter_tables.h"
#include "games/galvo/engine/cpu/script_reader.h"
#include "games/galvo/engine/fighters/fighter_loop.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/flow/game_flow.h"

namespace galvo {
namespace {

FighterRecord& me() { return *hot_state().current_fighter; }
FighterRecord& opp() { return *me().opponent; }

uint16_t u16(int v) { return uint16_t(v); }

bool falling_near(uint16_t n) { return opp().airborne && me().opp_vmotion < 0 && u16(me().height_gap) < n; }
// Zero vertical motion counts as rising here, so the top of a jump belongs to this test and not to
// the falling one.
bool rising_far(uint16_t n) { return opp().airborne && me().opp_vmotion >= 0 && u16(me().height_gap) > n; }

}  // namespace

uint16_t ai_effective_gap() {
    FighterRecord& f = me();
    const uint16_t gap = u16(f.gap);
    const int kind = f.ai_threat_kind;
    const EffectObject* shot = opp().own_projectile.get();
    if (f.ai_level != 2 || !shot || kind < 0 || kind >= kAiThreatKinds || !ai_projectile_kinds[kind]) return gap;
    // The projectile can only shorten the gap: with the opponent 120 away and the shot 50 away the
    // result is 50.
    return std::min<uint16_t>(gap, u16(std::abs(shot->x_px() - f.x_px())));
}

bool ai_test_holds(uint8_t opcode, uint8_t n, uint8_t b) {
    FighterRecord& f = me();
    // The lowest bit is dropped, so 0x9E and 0x9F run the same test.
    switch (opcode & 0xFE) {
        case 0x9E: return u16(f.gap) < n;
        case 0xA2: return falling_near(n);
        case 0xA6: return u16(f.gap) > n;
        case 0xAA: return rising_far(n);
        // Holds when the gap is below n, or when a grounded opponent has negative vertical motion
        // and a height gap below b. With b 0 the second case cannot occur, so n 38 and b 0 mean
        // just a gap under 38.
        case 0xBA: return !(u16(f.gap) >= n && (opp().airborne || me().opp_vmotion >= 0 || u16(f.height_gap) >= b));
        default: return false;
    }
}

bool ai_condition(uint8_t c, uint16_t v, uint16_t u) {
    switch (c >> 1) {
        case 0: return ai_effective_gap() < v;
        case 1: return u16(me().gap) > v;
        case 2: return falling_near(v);
        case 3: return rising_far(v);
        case 4: return ai_effective_gap() < v || falling_near(u);
        case 5: {
            ai_target_from_opponent();
            // True when the fighter is more than 4 pixels off the target: offsets -4 to 4 become 0
            // to 8, 5 becomes 9, and -5 wraps to 65535.
            return u16(me().x_px() - me().ai_target_x + 4) >= 9;
        }
        default:
            ai_data_error(AiDataError::command);
            return false;
    }
}

uint8_t ai_target_from_opponent() {
    if (post_throw_holdoff) players_update_facing();
    FighterRecord& f = me();
    const FighterRecord& o = opp();
    const int s = o.facing_wanted == 1 ? 1 : -1;
    // With the opponent at 200, half width 20 and offset 30, the target is 250 when its
    // `facing_wanted` is 1, else 150.
    f.ai_target_x = int16_t(o.x_px() + s * (o.half_width + f.ai_target_offset));
    return u16(f.ai_target_x) >= u16(f.x_px()) ? 1 : 0;
}

bool ai_threat_kind_known(int kind) {
    if (kind < 0) return false;
    // A kind past the shared limit is reported as a data error, while one past only this
    // character's count is quietly refused.
    if (kind >= kAiThreatKinds) {
        ai_data_error(AiDataError::threat_kind);
        return false;
    }
    return kind < ai_threat_kind_count(me().character);
}

bool ai_threat_in_reach(int kind, const EffectObject& o) {
    if (!ai_threat_kind_known(kind)) return false;
    FighterRecord& f = me();
    // This close, neither the object's facing nor the reach table matters.
    if (std::abs(f.x_px() - o.x_px()) < f.half_width + 16) return true;
    const uint16_t* reach = console::Ref32<const uint16_t>::from_raw(
        hot_state().fighter_table[f.side & 1].words[kCpuDistancesWord]).get();
    if (!reach) return false;
    int front = o.x_px();
    if (o.draw_class == 0) front += o.facing == 1 ? o.half_width : -o.half_width;
    const int e = f.x_px() - front;
    // An object at 100 with facing 1, draw class 0 and half width 20 has its front at 120; a
    // fighter at 200 gives e 80, in reach if the table value is at least 80. Facing the other way
    // it fails at any reach.
    return std::abs(e) <= reach[kind] && (o.facing == 1) == (e >= 0);
}

}  // namespace galvo
