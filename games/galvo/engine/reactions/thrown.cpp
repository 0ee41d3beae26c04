// Action 10: a thrown fighter's flight, then down, rising and dizziness, or
// the knock-out when the throw took the last of its vitality.
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/reactions/reactions.h"

namespace galvo {

namespace {

constexpr int8_t kDownFrames = 10;
constexpr uint8_t kStepFlight = 1, kStepDown = 2, kStepRising = 3;

}  // namespace

void thrown_run() {
    FighterRecord& f = *hot_state().current_fighter.get();
    switch (f.step) {
    case 0:
        if (f.throw_kind != 0 && f.throw_kind != 4 && f.hit_stop > 0) {
            --f.hit_stop;
            return;
        }
        thrown_setup(uint8_t(f.throw_kind));
        f.substep() = 0;
        f.step = kStepFlight;
        [[fallthrough]];
    case kStepFlight:
        thrown_flight_step();
        if (f.flying) return;
        f.set_count(kDownFrames);
        if (f.vitality < 0) {
            // Knocked out by the throw: the knock-out sequence with the flight done.
            f.phase() = 2;
            f.action() = 1;
            f.step = f.substep() = 0;
            f.attacking = f.air_attacking = f.down_pose = f.dizzy = 0;
            return;
        }
        dizzy_check();
        f.step = kStepDown;
        return;
    case kStepDown: return down_step();
    case kStepRising: return rising_step();
    default: return dizzy_step();
    }
}

}  // namespace galvo
