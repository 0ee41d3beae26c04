/*
 * Recognises charge commands and rapid presses one frame at a time, keeping all progress in fields
 * the caller hands in. A charge goes from holding to letting go, to the release direction, to a
 * button; a window or allowance that runs out sends it back to step 0. The rapid counter instead
 * keeps a timer and a count for each punch button.
 */
#include "games/galvo/engine/characters/charge_commands.h"

#include "games/galvo/engine/core/random.h"

namespace galvo {

namespace {

constexpr uint16_t kPunchBits[3] = {0x80, 0x10, 0x04};
constexpr int8_t kPressReload[3] = {15, 12, 9};

// The button timer: when it runs out the allowance drops by a step; at 0
// the recogniser starts again, else the timer is 2.
void button_tick(const ChargeRule& rule, ChargeFields& w) {
    if (--w.button_timer > 0) return;
    w.allow = int16_t(w.allow - rule.allow_step);
    if (w.allow <= 0) {
        w.step = 0;
    } else {
        w.button_timer = 2;
    }
}

// A button of the rule newly pressed, else one released, completes the
// command; true when the move started.
bool buttons_complete(FighterRecord& f, const ChargeRule& rule, ChargeFields& w, uint8_t& strength_seen,
                      bool (*complete)(FighterRecord&, uint8_t), bool tick_without) {
    // A new press outranks a release in the same frame.
    uint16_t bits = f.buttons_new & rule.buttons;
    if (bits == 0) bits = f.buttons_released & rule.buttons;
    if (bits == 0) {
        if (tick_without) button_tick(rule, w);
        return false;
    }
    const uint8_t s = button_strength(bits, rule.buttons == kKickButtons);
    strength_seen = s;
    // With allow_start 3 and allow_step 1, heavy needs 3, medium 2 and light 1. The timer runs 8,
    // 2 and 2 frames, and the test comes before the tick, so heavy passes up to frame 8 after the
    // release direction, medium 10, light 12.
    if (w.allow >= rule.allow_step * (s + 1) && complete(f, s)) return true;
    button_tick(rule, w);
    return false;
}

}  // namespace

// The lightest button wins when several bits are set. No matching bit also gives 2, so callers
// test for zero first.
uint8_t button_strength(uint16_t bits, bool kick) {
    if (kick) return bits & 0x40 ? 0 : bits & 0x20 ? 1 : 2;
    return bits & 0x80 ? 0 : bits & 0x10 ? 1 : 2;
}

bool charge_step(FighterRecord& f, const ChargeRule& rule, ChargeFields& w, uint8_t& strength_seen,
                 bool (*complete)(FighterRecord& f, uint8_t strength)) {
    const bool holding = (f.pad_rel & rule.held) != 0;
    switch (w.step) {
    case 0:
        w.step = 1;
        // The counter is a signed byte, so a rule can ask for at most 127 frames.
        w.charge = int8_t(rule.charge_frames);
        w.window = 0;
        return false;
    case 1:
        if (!holding) {
            // Letting go early loses all the charge; the frames must be consecutive.
            w.charge = int8_t(rule.charge_frames);
        } else if (--w.charge <= 0) {
            w.step = 2;
        }
        return false;
    case 2:
        if (!holding) {
            w.step = 3;
            w.window = rule.windows[random_byte() & 31];
        }
        return false;
    case 3: {
        // The count drops before the direction is tested, so a window of 10 gives nine frames to
        // reach it.
        if (--w.window <= 0) {
            w.step = 0;
            return false;
        }
        const bool released = rule.release_alone ? (f.pad_rel & 0xf000) == rule.release : (f.pad_rel & rule.release) != 0;
        if (!released) return false;
        w.step = 4;
        w.button_timer = kChargeButtonTimer;
        w.allow = rule.allow_start;
        return buttons_complete(f, rule, w, strength_seen, complete, false);
    }
    default:
        return buttons_complete(f, rule, w, strength_seen, complete, true);
    }
}

int rapid_new_punch(uint16_t new_bits) {
    for (int s = 0; s < 3; ++s)
        if (new_bits & kPunchBits[s]) return s;
    return -1;
}

int rapid_presses_step(FighterRecord& f, RapidFields& w, int presses) {
    if (w.step == 0) {
        w.step = 1;
        for (auto& p : w.press) p[0] = 1, p[1] = 0;
        return -1;
    }
    w.new_bits = uint16_t(f.pad_rel & ~f.pad_rel_prev);
    for (int s = 0; s < 3; ++s) {
        int8_t& timer = w.press[s][0];
        int8_t& count = w.press[s][1];
        if (w.new_bits & kPunchBits[s]) {
            ++count;
            // The press is tested before the timer, so a light press 15 frames after the last one
            // still adds to the count; without it the count clears on that frame.
            timer = kPressReload[s];
        } else if (--timer <= 0) {
            count = 0;
            timer = kPressReload[s];
        }
    }
    // A separate pass, so that returning early skips no button's timer. The count is kept on
    // success, and a further quick press answers again.
    for (int s = 0; s < 3; ++s)
        if ((w.new_bits & kPunchBits[s]) && w.press[s][1] >= presses) return s;
    return -1;
}

}  // namespace galvo
