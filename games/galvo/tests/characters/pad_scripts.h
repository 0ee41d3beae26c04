// Pad scripts for the characters' tests through the round step: the pad's
// bits, holds of bits for a number of passes, presses and charges, one
// game pass a fight frame, and the special a character runs in action 6.
#pragma once
#include <cstdint>
#include <vector>

#include "games/galvo/engine/characters/char0/char0.h"
#include "games/galvo/engine/characters/char1/char1.h"
#include "games/galvo/engine/characters/char10/char10.h"
#include "games/galvo/engine/characters/char11/char11.h"
#include "games/galvo/engine/characters/char2/char2.h"
#include "games/galvo/engine/characters/char3/char3.h"
#include "games/galvo/engine/characters/char4/char4.h"
#include "games/galvo/engine/characters/char5/char5.h"
#include "games/galvo/engine/characters/char6/char6.h"
#include "games/galvo/engine/characters/char7/char7.h"
#include "games/galvo/engine/characters/char8/char8.h"
#include "games/galvo/engine/characters/char9/char9.h"
#include "games/galvo/tests/fight/bout_fixture.h"

namespace galvo {

// Pad bits: directions as the pad gives them, buttons.
constexpr uint16_t kUp = 0x1000, kDown = 0x4000, kFwd = 0x2000, kBack = 0x8000;
constexpr uint16_t kLP = 0x80, kMP = 0x10, kHP = 0x04, kLK = 0x40, kMK = 0x20, kHK = 0x08;
constexpr uint8_t kQz3 = 0, kGalvo = 2;

// Held bits for a number of frames.
struct Hold {
    uint16_t bits;
    int frames;
};

// A script: holds one after the other.
using Script = std::vector<Hold>;

// `count` presses of `button`, `gap` frames from one to the next.
inline Script presses(uint16_t button, int count, int gap) {
    Script s;
    for (int i = 0; i < count; ++i) {
        s.push_back({button, 1});
        if (i + 1 < count) s.push_back({0, gap - 1});
    }
    return s;
}
inline Script operator+(Script a, const Script& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A charge: `held` for `frames`, then `release` for one frame (the charge
// lets go), then `release` for `after` frames more, then `release` with
// `button`. With after 0 the button comes the frame after the release
// frame, the first the recogniser sees the release direction in.
inline Script charge(uint16_t held, int frames, uint16_t release, int after, uint16_t button) {
    Script s = {{held, frames}, {release, 1}};
    if (after > 0) s.push_back({release, after});
    s.push_back({uint16_t(release | button), 1});
    return s;
}

// The special a character runs in action 6 and its strength.
struct Running {
    int kind, strength;
};
inline Running running(FighterRecord& f) {
    switch (f.character) {
    case 0: return {char0_work(f).special_kind, f.strength};
    case 1: {
        const Char1Work& w = char1_work(f);
        const int s[3] = {w.dive_strength, w.rapid_strength, w.rising_strength};
        return {w.special_kind, s[w.special_kind % 3]};
    }
    case 2: {
        const Char2Work& w = char2_work(f);
        const int s[3] = {w.dive_strength, w.rapid_strength, w.rising_strength};
        return {w.special_kind, s[w.special_kind % 3]};
    }
    case 3: {
        const Char3Work& w = char3_work(f);
        return {w.special_kind, w.special_kind == 0 ? w.projectile_strength : w.leap_strength};
    }
    case 4: return {char4_work(f).special_kind, f.strength};
    // Character 5: 0 the spinning kick, 1 the kick flurry, 2 the projectile.
    case 5: {
        const Char5Work& w = char5_work(f);
        const int s[3] = {w.spin_strength, w.flurry_strength, w.projectile_strength};
        return {w.special_kind, s[w.special_kind % 3]};
    }
    // Character 6: 0 the command throw (its strength), 1 the long spin, 2
    // the short spin.
    case 6: {
        const Char6Work& w = char6_work(f);
        return {w.special_kind, w.special_kind == 0 ? w.throw_strength : 0};
    }
    case 7: return {char7_work(f).special_kind, f.strength};
    case 8: {
        const Char8Work& w = char8_work(f);
        const int s[3] = {w.rush_strength, w.lunge_strength, w.leap_strength};
        return {w.special_kind, s[w.special_kind % 3]};
    }
    case 9: return {char9_work(f).special_command, f.strength};
    case 10: {
        const Char10Work& w = char10_work(f);
        const int s[3] = {w.rush_strength_punch, w.rush_strength_kick, w.burst_level};
        return {w.special_kind, s[w.special_kind % 3]};
    }
    case 11: {
        const Char11Work& w = char11_work(f);
        const int s[3] = {w.hop_strength, w.dive_strength, 0};
        return {w.special_kind, s[w.special_kind % 3]};
    }
    default: return {-2, -2};
    }
}

// One fight frame of one game pass: the frame's pass of the speed pattern
// is the one without a second pass, so that a script's frame is a pass.
inline void one_pass() {
    extra_pass = 0;
    speed_pattern_pos = 0;
    fight_frame();
}


// Plays `script` on side 0's pad, a hold's bits for its passes.
template <class Each>
void script_play(const Script& script, Each each) {
    for (const Hold& h : script) {
        for (int n = 0; n < h.frames; ++n) {
            pad_states[0].held = h.bits;
            one_pass();
            if (!each()) return;
        }
    }
}

}  // namespace galvo
