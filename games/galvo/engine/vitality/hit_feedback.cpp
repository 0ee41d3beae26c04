// Hit feedback: the vibration pattern of a blow and the side it goes to.
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/hits/hit_resolution.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/vitality/vitality_update.h"

namespace galvo {

// Only the low byte of `type` selects a case, so -2 and 254 meet in the same one. A type without a
// case falls through to the fighter's state, then to its strength capped at 2.
int32_t hit_feedback_pattern(const FighterRecord* f, int32_t type) {
    switch (type & 0xFF) {
    case 255: return 7;
    case 254: return 8;
    case 253: return 9;
    case 3:
    case 4: return 6;  // guarded
    case 7: return 4;  // trip
    case 10: return 3;
    case 12:
    case 13:
    case 17: return 5;
    default: break;
    }
    if ((f->phase() == 1 && f->action() == 6) || f->cpu_special_request) return 3;
    return f->strength <= 2 ? f->strength : 2;  // no valid move has another strength
}

void hit_feedback(FighterRecord* f, int32_t type, int32_t flag) {
    int32_t pattern = hit_feedback_pattern(f, type);
    // `f` is the fighter who was hit, so the feedback goes to the other side by default.
    int32_t side = f->side ^ 1;
    const bool effect_blow = f->effect_hit_flag != 0;
    if (run_state.special_stage) {
        // With both players in, a set flag turns the feedback back to the fighter's own side.
        if (players_byte == 3) {
            if (flag != 0) side = f->side;
            if (effect_blow && f->landed_on_solid && !f->on_solid) return;
        } else if (effect_blow || projectile_hit_marker) {
            return;
        }
    }
    // The marker serves one blow: pattern 2 goes out as 0x82, and clearing it keeps the next blow
    // plain.
    if (projectile_hit_marker) {
        pattern |= 0x80;
        projectile_hit_marker = 0;
    }
    vibration_hit(side, pattern, flag);
}

}  // namespace galvo
