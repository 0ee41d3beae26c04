// The grenadier's scripts: the legs' wait, advance, throw and leave of each
// variant, the upper body's pose pictures (two sets), throwing pictures and
// death scripts by side, the debris, the mark and the smoke puff. One
// script block of the troops segment; our own pictures.
#pragma once
#include <array>

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/grenadier/grenadier.h"
#include "games/mira2/objects/segments/troops_ids.h"

namespace mira2 {

constexpr int kSpriteGrenadierLegs = 330;  // 330-337: variant 0, 340-347: variant 4
constexpr int kSpriteGrenadierBody = 350;  // 350-367: by set and pose
constexpr int kSpriteGrenadierThrow = 370;
constexpr int kSpriteGrenadierDeath = 374;
constexpr int kSpriteGrenadierDebris = 378;
constexpr int kSpriteGrenadierMark = 382;
constexpr int kSpriteGrenadierSmoke = 383;
constexpr int kAttrGrenadier = 0x1100;
constexpr int kGrenadierWaitFrames = 2;
constexpr int kGrenadierThrowFrames = 16;  // the legs' stand while the body throws

// The pose call ids in the order of grenadier_pose_calls.
constexpr uint32_t grenadier_pose_id(int call) { return troop_id(kTroopPoseLie0 + static_cast<uint32_t>(call)); }

struct GrenadierScripts {
    ScriptWriter<1024> block{troop_id(kTroopGrenadierScripts)};
    std::array<ScriptPos, 2> wait{}, advance{}, throw_{}, leave{};
    std::array<std::array<ScriptPos, kGrenadierPoses>, 2> body{};
    std::array<ScriptPos, 2> body_throw{};
    std::array<ScriptPos, 4> death{};
    std::array<ScriptPos, 4> debris{};
    ScriptPos mark = 0, smoke = 0;
};

constexpr GrenadierScripts build_grenadier_scripts() {
    GrenadierScripts s;
    auto& w = s.block;
    for (int v = 0; v < 2; ++v) {
        const int legs = kSpriteGrenadierLegs + v * 10;
        // Waiting: lying still until the advance call lets it go.
        s.wait[v] = w.frame(kGrenadierWaitFrames, legs, kAttrGrenadier, 0, 0);
        w.call(troop_id(kTroopGrenadierAdvance));
        w.go(s.wait[v]);
        // The advance: up, a few steps left, down on one knee, the throw.
        s.advance[v] = w.call(grenadier_pose_id(v == 0 ? 4 : 5));
        for (int i = 0; i < 4; ++i) w.frame_cmd(8, legs + 1 + i % 2, kAttrGrenadier, 16);
        w.call(grenadier_pose_id(v == 0 ? 2 : 3));
        w.frame(8, legs + 3, kAttrGrenadier, 0, 0);
        w.call(troop_id(kTroopGrenadierThrow));
        w.end();
        // The throw: the legs stand while the body throws; again or leave.
        s.throw_[v] = w.frame(kGrenadierThrowFrames, legs + 3, kAttrGrenadier, 0, 0);
        w.call(troop_id(kTroopGrenadierAgain));
        w.end();
        // Leaving: up and on to the left until the edge takes it.
        s.leave[v] = w.call(grenadier_pose_id(v == 0 ? 4 : 5));
        const ScriptPos walk = w.frame_cmd(8, legs + 1, kAttrGrenadier, 16);
        w.frame_cmd(8, legs + 2, kAttrGrenadier, kVelocityKeep);
        w.go(walk);
    }
    for (int set = 0; set < 2; ++set)
        for (int p = 0; p < kGrenadierPoses; ++p)
            s.body[set][p] = w.frame(1, kSpriteGrenadierBody + set * 9 + p, kAttrGrenadier, 0, 0);
    for (int v = 0; v < 2; ++v) {
        s.body_throw[v] = w.frame(6, kSpriteGrenadierThrow + v * 2, kAttrGrenadier, 0, 0);
        w.frame(4, kSpriteGrenadierThrow + v * 2 + 1, kAttrGrenadier, 0, 0);
        w.call(troop_id(kTroopGrenadeRelease));
        w.frame(6, kSpriteGrenadierThrow + v * 2, kAttrGrenadier, 0, 0);
        w.end();  // not read: the release lets the pose picture take over
    }
    // Deaths by side: thrown back away from the shot, lying, the mark cleared.
    constexpr int kSideVx[4] = {-256, 256, -256, 256}, kSideVy[4] = {-256, -256, 256, 256};
    for (int side = 0; side < 4; ++side) {
        s.death[side] = w.frame(8, kSpriteGrenadierDeath + side, kAttrGrenadier, kSideVx[side], kSideVy[side]);
        w.frame(24, kSpriteGrenadierDeath + side, kAttrGrenadier, 0, 0);
        w.call(troop_id(kTroopDebrisClear));
        w.frame(16, kSpriteGrenadierDeath + side, kAttrGrenadier, 0, 0);
        w.end();
    }
    for (int i = 0; i < 4; ++i) {
        s.debris[i] = w.frame_cmd(12, kSpriteGrenadierDebris + i, 0, 4 + i * 8);
        w.frame_cmd(12, kSpriteGrenadierDebris + i, 0, kVelocityKeep);
        w.end();
    }
    s.mark = w.frame(255, kSpriteGrenadierMark, kAttrGrenadier, 0, 0);
    w.go(s.mark);
    s.smoke = w.frame(4, kSpriteGrenadierSmoke, 0, 0, -128);
    w.frame(4, kSpriteGrenadierSmoke + 1, 0, 0, -128);
    w.end();
    return s;
}

inline constexpr GrenadierScripts grenadier_scripts = build_grenadier_scripts();

}  // namespace mira2
