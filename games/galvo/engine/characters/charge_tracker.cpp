#include "games/galvo/engine/characters/charge_tracker.h"

#include "games/galvo/engine/characters/charge_commands.h"
#include "games/galvo/engine/core/random.h"

namespace galvo {

namespace {

constexpr uint16_t kDirections = 0xF000;

// One frame of the button window: when its part runs out the allowance
// drops, and the tracker starts again when none is left; else two frames
// more.
void tick(ChargeTracker& t) {
    if (--t.button_timer != 0) return;
    if (--t.allowance == 0) {
        t.track_stage = 0;
        return;
    }
    t.button_timer = 2;
}

// A button of the group newly pressed (else, when `released_ok`, one let
// go): its strength within the allowance fires; a fire too weak or refused
// ticks. Nothing found: false, no tick.
bool buttons(FighterRecord& f, ChargeTracker& t, const ChargeTrackRule& rule, ChargeFire fire, bool released_ok) {
    uint16_t bits = f.buttons_new & rule.buttons;
    if (bits == 0 && released_ok) bits = f.buttons_released & rule.buttons;
    if (bits == 0) return false;
    t.button_strength = int8_t(button_strength(bits, rule.buttons == kKickButtons));
    if (t.allowance <= t.button_strength || !fire(f, t.button_strength)) tick(t);
    return true;
}

}  // namespace

void charge_track(FighterRecord& f, ChargeTracker& t, const ChargeTrackRule& rule, ChargeFire fire) {
    const bool held = ((rule.held_relative ? f.pad_rel : f.buttons) & rule.held) != 0;
    switch (t.track_stage) {
    case 0:
        t.track_stage = 1;
        t.charge = rule.charge_frames;
        break;
    case 1:
        if (!held) {
            t.charge = rule.charge_frames;
        } else if (--t.charge == 0) {
            t.track_stage = 2;
        }
        break;
    case 2:
        if (!held) {
            t.track_stage = 3;
            t.window = rule.windows[random_byte() & 31];
        }
        break;
    case 3: {
        if (--t.window == 0) {
            t.track_stage = 0;
            break;
        }
        const bool reached =
            rule.release_alone ? (f.pad_rel & kDirections) == rule.release : (f.buttons & rule.release) != 0;
        if (!reached) break;
        t.track_stage = 4;
        t.button_timer = 8;
        t.allowance = 3;
        if (!buttons(f, t, rule, fire, true) && rule.reach_tick) tick(t);
        break;
    }
    default:
        if (!buttons(f, t, rule, fire, rule.released_later)) tick(t);
        break;
    }
}

}  // namespace galvo
