// Stage 0's fight in the scripted boss game: the coil guardian. RIGHT held
// at the pad, the player walks into the arena (whose left edge the head's
// set-up puts at x 0x1400) against the head, which holds him back at its x;
// the scroll reaches 0x1440, the head rises and goes through a whole cycle
// of its phases (1 pause, 2 vertical sweep firing its shots, 3 pause, 4
// horizontal sweep, 1 again). A hit that leaves it one point makes it pause
// 8 frames and go on in the phase it was in; then, emptied of hit points,
// its twelve segments burst (0-5 twice and once more, 6-11 once) and go, and
// 200 frames after its end animation the goal token comes and lands.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "games/morevant/program/bosses/coil/coil_guardian.h"
#include "games/morevant/tests/program/boss_game_slots.h"

namespace morevant::test::boss_game {

struct CoilFight {
    bool head = false;       // the head stood when the fight began
    bool in_arena = false;   // the play area's left edge at 0x1400, the player past it
    bool held_back = true;   // after every frame the player's x at most the head's
    bool risen = false;      // $1EB9 raised, the head at y 0x0280
    std::vector<int> phases; // the head's phase byte +0x3A at each change
    int shots = 0, shots_outside_sweep = 0;
    // The hit that leaves one point: the phase and its count then, the
    // phase and count 8 frames later and after them, the segments' copy.
    int hurt_phase = -1, phase_after_hurt = -1, left_at_hurt = 0, left_after_pause = 0, left_after = 0;
    uint8_t copy_after_hurt = 0;
    // The defeat: the segments then, those seen in their bursts (0xEC) and
    // last bursts (0xE6), the frames to the last segment's end, to the end
    // of the head's animation (drawn no more) and to the token's start,
    // $1ED7 when the token came.
    int segments = 0, bursts = 0, last_bursts = 0, gone_after = 0, dark_after = 0, token_after = 0;
    uint8_t defeated_at_token = 0;
    bool head_gone = false, token = false;
    std::string log;
};

namespace coil {

constexpr uint32_t kPlayerX = 0x045B, kPhase = 0x3A, kPhaseLeft = 0x3B, kScriptLow = obj::kScriptTableLo;
constexpr uint8_t kBurst = 0xEC, kLastBurst = 0xE6, kLanded = 7, kGoalToken = 89;

// One frame; the phases looked at after it and, while the head fights (its
// hook on), the barrier. True when a phase began.
inline bool step(CoilFight& f, uint32_t head) {
    frame();
    if (wram(head) == 0 || wram(head + obj::kType) != kCoilHeadType) return false;
    if ((wram(head + obj::kRunFlags) & 0x80) != 0) f.held_back = f.held_back && word(kPlayerX) <= word(head + obj::kX);
    const int phase = wram(head + kPhase);
    if (!f.phases.empty() && f.phases.back() == phase) return false;
    f.phases.push_back(phase);
    f.log += " " + std::to_string(phase);
    return true;
}

}  // namespace coil

// Returns true when the goal token has landed.
inline bool fight_the_coil_guardian(CoilFight& f) {
    using namespace coil;
    const uint32_t head = first_live(kCoilHeadType, 12);
    f.head = head != 0 && live(kCoilSegmentType).size() == kCoilSegments;
    if (!f.head) return false;
    f.log = " phases";
    console::test::pad_hold(console::ctrl::kRight, vcount() + 1);
    // Through a whole cycle and on to the start of a pause (phase 1) after
    // the first shot (a sweep may end before its first shot is due).
    std::set<uint32_t> shots;
    for (int n = 0; n < 3000; ++n) {
        // A shot seen after a frame was made in it, in the phase the frame
        // began with (the sweep's last frame starts the pause after it).
        const int phase = wram(head + kPhase);
        if (coil::step(f, head) && f.phases.back() == 1 && f.phases.size() >= 6 && f.shots > 0) break;
        for (uint32_t q : live(kCoilShotType)) {
            if (!shots.insert(q).second) continue;
            ++f.shots;
            f.shots_outside_sweep += phase != 2;
        }
        std::erase_if(shots, [](uint32_t q) { return wram(q) == 0 || wram(q + obj::kType) != kCoilShotType; });
    }
    f.in_arena = word(boss::kPlayAreaLeft) == kCoilPlayAreaLeft && word(kPlayerX) >= kCoilPlayAreaLeft;
    f.risen = wram(kCoilRisen) != 0 && word(head + obj::kY) <= kCoilTopY + 0x60;
    // A hit in the second cycle's pause that leaves one point.
    for (int n = 0; n < 8; ++n) coil::step(f, head);
    f.hurt_phase = wram(head + kPhase);
    f.left_at_hurt = wram(head + kPhaseLeft);
    *wram7e(head + obj::kHitPoints) = 1;
    *wram7e(head) = 0x8C;
    for (int n = 0; n < 1 + 8; ++n) coil::step(f, head);
    f.left_after_pause = wram(head + kPhaseLeft);
    for (int n = 0; n < 4; ++n) coil::step(f, head);
    f.phase_after_hurt = wram(head + kPhase);
    f.left_after = wram(head + kPhaseLeft);
    f.copy_after_hurt = wram(kCoilHitPoints);
    f.log += " hurt in " + std::to_string(f.hurt_phase) + ", defeated";
    console::test::pad_release(console::ctrl::kRight, vcount() + 1);
    // Emptied: the bursts, the end, the token.
    *wram7e(head + obj::kHitPoints) = 0;
    *wram7e(head) = 0x8C;
    const std::vector<uint32_t> segments = live(kCoilSegmentType);
    f.segments = static_cast<int>(segments.size());
    std::set<uint32_t> burst, last;
    uint32_t token = 0;
    for (int n = 1; n <= 600 && !(token != 0 && wram(token + obj::kHitCode) == kLanded); ++n) {
        coil::step(f, head);
        for (uint32_t q : segments) {
            if (wram(q) == 0 || wram(q + obj::kType) != kCoilSegmentType) continue;
            if (wram(q + kScriptLow) == kBurst) burst.insert(q);
            if (wram(q + kScriptLow) == kLastBurst) last.insert(q);
        }
        if (f.gone_after == 0 && live(kCoilSegmentType).empty()) f.gone_after = n;
        if (f.dark_after == 0 && wram(head + obj::kType) == kCoilHeadType && wram(head + obj::kDrawFlags) == 0)
            f.dark_after = n;
        if (token == 0 && (token = first_live(kGoalToken)) != 0) {
            f.token_after = n;
            f.defeated_at_token = wram(boss::kBossesDefeated);
        }
    }
    f.bursts = static_cast<int>(burst.size());
    f.last_bursts = static_cast<int>(last.size());
    f.head_gone = wram(head) == 0 || wram(head + obj::kType) != kCoilHeadType;
    f.token = token != 0 && wram(token + obj::kHitCode) == kLanded;
    return f.token;
}

}  // namespace morevant::test::boss_game
