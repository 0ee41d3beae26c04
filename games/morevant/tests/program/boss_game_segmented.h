// The segmented boss's fight in the scripted boss game, on the stage our data
// gives it (writer::kSegmentedBossStage, widened for its arena): once its
// thirteen parts stand, the body comes down and lands, rises and flies; the
// first arm strike is followed frame by frame (each segment's start, its
// shake and how far it reaches out from the body); then the arm tip is
// emptied of hit points in the hit state its last hit leaves it in, and the
// end is followed down the chain (the frame each part takes state 0x8C) to
// the body's: its explosion burst, 119 frames later the goal token and the
// defeated-boss count, the front parts and the body gone; every part's slot
// back but the reserved entries the boss built nothing in; the token carried
// before the player and taken, and the stage's end.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "games/morevant/data/writer/objects/stage_end_tables.h"
#include "games/morevant/program/bosses/segmented/segmented_boss.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/tests/program/boss_game_slots.h"
#include "games/morevant/tests/program/program_fixture.h"

namespace morevant::test {

struct SegmentedFight {
    bool landed = false, struck = false, arm_home = false, body_ended = false, parts_gone = false;
    uint16_t landed_y = 0;
    // The strike, the arm's segments from the last (the arm tip's) to the
    // first: the frame (from the strike's order) each began its shake, the
    // frames it shook before moving out, its farthest reach from the body.
    std::vector<int> shake_start, shake_frames;
    std::vector<double> reach;
    // The end: the frames (from the arm tip's fall) at which the segments
    // (from the last), the arm base and the body began their end (state
    // 0x8C, which each gives the part its link names); the arm
    // tip's destroyed flag; the frames from the explosion burst to the goal
    // token; the defeated-boss count before and after.
    std::vector<int> dying_at;
    int base_dying_at = -1, body_dying_at = -1, burst_to_token = -1;
    uint8_t tip_destroyed = 0, defeated_before = 0, defeated_after = 0;
    int accounted_after_parts = 0;
    std::string log;
};

inline SegmentedFight& segmented_fight() {
    static SegmentedFight fight;
    return fight;
}

namespace segmented_game {

using boss_game::first_live;
using boss_game::set_word;
using boss_game::word;

// The arm's segments from the last (whose slot the work block keeps) along
// their links to the first, then the arm base.
inline std::vector<uint32_t> chain() {
    std::vector<uint32_t> v;
    uint32_t s = word(kLastSegmentSlot);
    for (uint32_t k = 0; k <= kArmSegments && s != 0; ++k) {
        v.push_back(s);
        s = word(s + 0x2D);
    }
    return v;
}

inline bool switched_off(uint32_t s) { return (wram(s + obj::kDrawFlags) & 0x10) != 0; }

inline double distance_to_body(uint32_t s) {
    const double dx = static_cast<int16_t>(word(s + obj::kX) - word(kPublishedX));
    const double dy = static_cast<int16_t>(word(s + obj::kY) - word(kPublishedY));
    return std::sqrt(dx * dx + dy * dy);
}

// Free entries of the general list (slots 19-49) and its slots in use.
inline int general_slots_accounted() {
    const uint8_t top = wram(kFreeSlotsTop);
    int n = (top & 0x80) != 0 ? 0 : top / 2 + 1;
    for (int k = 19; k <= 49; ++k) n += wram(obj::slot(k)) != 0;
    return n;
}

constexpr uint32_t kPlayerXCell = 0x045B, kGameMode = 0x0278, kTipDestroyed = 0x1EC8, kDefeated = 0x1ED7;
constexpr uint8_t kDying = 0x8C, kGoalToken = 89, kBurst = 112, kTokenLanded = 7, kBodyEndMode = 12;

}  // namespace segmented_game

// Plays the fight from its parts standing; `token`, `defeated` and `ended`
// as the scripted game keeps them for every boss, `log` its log.
inline void fight_segmented_boss(bool& token, uint8_t& defeated, bool& ended, std::string& log) {
    using namespace segmented_game;
    SegmentedFight& f = segmented_fight();
    f = SegmentedFight{};
    const uint32_t body = first_live(kBossBodyType);
    if (body == 0) return;
    // The body comes down once the player is near (or its approach time
    // is out), lands and switches its handler on.
    f.landed = until([body] { return (wram(body + obj::kRunFlags) & 0x80) != 0; }, 900);
    f.landed_y = word(body + obj::kY);
    f.log += " landed y " + std::to_string(f.landed_y);
    if (!f.landed) return;

    // The first strike, frame by frame until the arm is home.
    f.struck = until([] { return wram(kArmStrike) != 0; }, 3000);
    if (!f.struck) return;
    const std::vector<uint32_t> arm = chain();
    const size_t segments = arm.size() > kArmSegments ? kArmSegments : arm.size();
    f.shake_start.assign(segments, -1);
    f.shake_frames.assign(segments, -1);
    f.reach.assign(segments, 0);
    f.log += " strike dir " + std::to_string(wram(kStrikeDirection)) + ":";
    for (int t = 0; t < 400 && wram(kArmStrike) != 0; ++t) {
        for (size_t k = 0; k < segments; ++k) {
            const uint32_t s = arm[k];
            const uint8_t state = wram(s + obj::kHitCode);
            if (f.shake_start[k] < 0 && state == 1) f.shake_start[k] = t;
            if (f.shake_start[k] >= 0 && f.shake_frames[k] < 0 && (wram(s + obj::kDrawFlags) & 0x08) != 0)
                f.shake_frames[k] = t - f.shake_start[k];
            // Out (bit 3) or holding: how far from the body.
            if (state == 2 || state == 3 || state == 8) f.reach[k] = std::max(f.reach[k], distance_to_body(s));
        }
        frame();
    }
    f.arm_home = wram(kArmStrike) == 0;
    for (size_t k = 0; k < segments; ++k)
        f.log += " " + std::to_string(f.shake_start[k]) + "/" + std::to_string(f.shake_frames[k]) + "/" +
                 std::to_string(static_cast<int>(std::lround(f.reach[k])));

    // The arm tip's fall: emptied of hit points, in the hit state.
    until([] { return wram(kArmStrike) == 0; }, 600);
    const uint32_t tip = word(kArmTipSlot);
    f.defeated_before = wram(kDefeated);
    *wram7e(tip + obj::kHitPoints) = 0;
    *wram7e(tip + obj::kState) = kDying;
    const std::vector<uint32_t> dying_chain = chain();
    f.dying_at.assign(dying_chain.size() > 0 ? dying_chain.size() - 1 : 0, -1);
    int burst_at = -1;
    for (int t = 0; t < 400 && first_live(kGoalToken) == 0; ++t) {
        frame();
        // A part's end handler marks it switched off (+0x08 bit 4) as it
        // starts, the body's parks its mode machine at 12.
        for (size_t k = 0; k + 1 < dying_chain.size(); ++k)
            if (f.dying_at[k] < 0 && switched_off(dying_chain[k])) f.dying_at[k] = t;
        if (f.base_dying_at < 0 && switched_off(dying_chain.back())) f.base_dying_at = t;
        if (f.body_dying_at < 0 && wram(body + obj::kHitCode) == kBodyEndMode) f.body_dying_at = t;
        if (burst_at < 0 && first_live(kBurst) != 0) burst_at = t;
        if (first_live(kGoalToken) != 0 && burst_at >= 0) f.burst_to_token = t - burst_at;
    }
    f.tip_destroyed = wram(kTipDestroyed);
    f.defeated_after = wram(kDefeated);
    f.body_ended =
        first_live(kBossBodyType) == 0 && first_live(kBossGuardType) == 0 && first_live(kBossCoverType) == 0;
    f.log += " end:";
    for (int at : f.dying_at) f.log += " " + std::to_string(at);
    f.log += " base " + std::to_string(f.base_dying_at) + " body " + std::to_string(f.body_dying_at) +
             " burst to token " + std::to_string(f.burst_to_token);
    // The segments, the arm tip and the arm base leave 119 frames after their
    // own end began: then every slot the parts held is back.
    f.parts_gone = until(
        [] {
            for (uint8_t t : {kBossSegmentType, kBossArmTipType, kBossArmBaseType})
                if (first_live(t) != 0) return false;
            return true;
        },
        300);
    f.accounted_after_parts = general_slots_accounted();
    defeated = f.defeated_after;
    log += f.log;

    // The token lands; carried before the player, it is walked into.
    token = until(
        [] {
            const uint32_t t = first_live(kGoalToken);
            return t != 0 && wram(t + obj::kHitCode) == kTokenLanded;
        },
        600);
    if (!token) return;
    const uint32_t t = first_live(kGoalToken);
    set_word(t + obj::kX, static_cast<uint16_t>(word(kPlayerXCell) + 0x30));
    set_word(t + obj::kY, writer::kGoalTargetY);
    console::test::pad_press(console::ctrl::kRight, vcount() + 1, 120);
    ended = until([] { return wram(kGameMode) != 4; }, 900);
}

}  // namespace morevant::test
