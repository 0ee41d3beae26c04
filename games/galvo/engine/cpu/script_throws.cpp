/*
 * Decides whether a computer fighter may throw now and whether its repeating attack strikes again.
 * ai_throw_allowed turns an attack code into a throw box number from the character's permission
 * row and hands it to ai_throw_check, which tests the state of both sides before the boxes.
 */
#include "games/galvo/engine/cpu/script_throws.h"

#include <iterator>

#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/cpu/action_tables.h"
#include "games/galvo/engine/cpu/chance.h"
#include "games/galvo/engine/cpu/distance_tests.h"
#include "games/galvo/engine/cpu/interpreter_tables.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/throws/throws.h"

namespace galvo {
namespace {

FighterRecord& me() { return *hot_state().current_fighter; }

constexpr uint16_t kNoThrowStage = 14;

// A side whose vitality is gone or has just changed cannot take part.
bool unsettled(const FighterRecord& f) { return f.blocked || f.vitality < 0 || f.vitality != f.vitality_seen; }

}  // namespace

uint8_t ai_throw_check(int box) {
    if (!throw_box_load(box)) return 0;
    const FighterRecord& f = me();
    const FighterRecord& o = *f.opponent;
    const uint8_t frame8 = frame_byte(o, 8);
    // Action 7 rules out a throw unless the opponent is dizzy.
    if (f.throw_lock || run_state.stage == kNoThrowStage || unsettled(f) || unsettled(o) || !o.active() ||
        o.action() == 10 || (o.action() == 7 && !o.dizzy) || o.airborne || o.throw_protect || frame8 == 0 ||
        o.ground_invuln || o.ai_throw_shield)
        return 0;
    return throw_box_test(f, o) ? 1 : 0;
}

// The low nibble of the code, halved, gives the column, and action 12 uses the columns from 4 on:
// code 0x16 gives column 3, or 7 for action 12.
uint8_t ai_throw_allowed(uint8_t code, uint8_t action) {
    const FighterRecord& f = me();
    if (f.character >= kCpuCharacters) return 0;
    // A damaged script can name a column past the character's row: no throw.
    const unsigned column = unsigned((code & 15) >> 1) + (action == 12 ? 4u : 0u);
    if (column >= std::size(ai_throw_permissions[0])) return 0;
    const int8_t e = ai_throw_permissions[f.character][column];
    // A negative entry means no permission; any other value is the box number.
    return e < 0 ? 0 : ai_throw_check(e);
}

int attack_rehit_roll() {
    FighterRecord& f = me();
    if (!f.cpu_repeat || f.cpu_repeat_count == 0) {
        f.cpu_repeat = 0;
        return 0;
    }
    // A failed chance keeps the flag and the count, so a later call can roll again.
    if (!ai_chance(ai_repeat_chances.data())) return 0;
    --f.cpu_repeat_count;
    f.opponent->last_hit_id = 0;
    return 1;
}

}  // namespace galvo
