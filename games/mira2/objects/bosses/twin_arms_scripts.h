// The twin-arm boss's scripts: the body's entrance, hover, rush and death,
// the arms' pose, idle and firing, the decoration, the arm shots by side and
// place with their shared impact. One script block of the fortress segment,
// built as a constant; the pictures are our own sprite numbers.
#pragma once
#include <array>
#include <cstdint>

#include "games/mira2/objects/bosses/twin_arms.h"
#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/fortress_ids.h"

namespace mira2 {

constexpr int kSpriteBoss0Body = 1200;  // 10 entrance pictures, then the standing one
constexpr int kSpriteBoss0Arm = 1212;   // idle, then 3 firing pictures; +4 the left arm
constexpr int kSpriteBoss0Decoration = 1220;
constexpr int kSpriteBoss0Shot = 1222, kSpriteBoss0Impact = 1223;  // 3 impact pictures
constexpr int kAttrBoss0Body = 0x3300, kAttrBoss0Arm = 0x1100, kAttrBoss0Shot = 0x0000;
constexpr int kBoss0EntranceStretches = 10;
constexpr int kBoss0ArmsOutStretch = 6, kBoss0ArmsOutFrame = 7;
constexpr int kBoss0ShotScripts = 8;
constexpr int16_t kBoss0Step = 256, kBoss0Jump = -1792, kBoss0Hover = 64;

struct TwinArmsScripts {
    ScriptWriter<900> block{fortress_id(kFtBlockTwinArms)};
    ScriptPos entrance = 0, hover = 0, rush = 0, death = 0;
    ScriptPos arm_pose = 0, decoration = 0;
    std::array<ScriptPos, 2> arm_idle{}, arm_firing{};  // right, left
    std::array<std::array<ScriptPos, kBoss0ShotScripts>, 2> shots{};
};

constexpr TwinArmsScripts build_twin_arms_scripts() {
    TwinArmsScripts s;
    auto& w = s.block;
    const int a = kAttrBoss0Body;
    // The entrance: ten stretches right at 1 px a frame, the later nine after
    // a one-frame jump of 7 px left onto the next picture; the arms come out
    // 7 frames into the sixth.
    s.entrance = w.frame(16, kSpriteBoss0Body, a, kBoss0Step, 0);
    for (int k = 1; k < kBoss0EntranceStretches; ++k) {
        w.frame(1, kSpriteBoss0Body + k, a, kBoss0Jump, 0);
        if (k + 1 == kBoss0ArmsOutStretch) {
            w.frame(kBoss0ArmsOutFrame, kSpriteBoss0Body + k, a, kBoss0Step, 0);
            w.call(fortress_id(kFtBoss0ArmsOut));
            w.frame(15 - kBoss0ArmsOutFrame, kSpriteBoss0Body + k, a, kBoss0Step, 0);
        } else {
            w.frame(15, kSpriteBoss0Body + k, a, kBoss0Step, 0);
        }
    }
    w.call(fortress_id(kFtBoss0Armed));
    w.frame(60, kSpriteBoss0Body + 10, a, kBoss0Step, 0);
    w.frame(20, kSpriteBoss0Body + 10, a, 0, 0);
    w.call(fortress_id(kFtBoss0Start));
    // The hover: up and down about its place.
    s.hover = w.frame(8, kSpriteBoss0Body + 10, a, kBoss0Hover, 0);
    w.frame(16, kSpriteBoss0Body + 10, a, -kBoss0Hover, 0);
    w.frame(8, kSpriteBoss0Body + 10, a, kBoss0Hover, 0);
    w.go(s.hover);
    // The rush: the picture held, the velocity left as set.
    s.rush = w.frame_cmd(255, kSpriteBoss0Body + 10, a, kVelocityKeep);
    w.go(s.rush);
    s.death = w.frame(60, kSpriteBoss0Body + 10, a, 0, 0);
    w.go(s.death);
    // The arms' pose as they come out: 132 frames moving right, then standing.
    s.arm_pose = w.frame(132, kSpriteBoss0Arm, kAttrBoss0Arm, kBoss0Step, 0);
    const ScriptPos stand = w.frame(60, kSpriteBoss0Arm, kAttrBoss0Arm, 0, 0);
    w.go(stand);
    for (int side = 0; side < 2; ++side) {
        const int base = kSpriteBoss0Arm + 4 * side;
        s.arm_idle[side] = w.frame(60, base, kAttrBoss0Arm, 0, 0);
        w.go(s.arm_idle[side]);
        s.arm_firing[side] = w.frame(2, base + 1, kAttrBoss0Arm, 0, 0);
        w.frame(2, base + 2, kAttrBoss0Arm, 0, 0);
        w.frame(2, base + 3, kAttrBoss0Arm, 0, 0);
        w.go(s.arm_firing[side]);
    }
    s.decoration = w.frame(60, kSpriteBoss0Decoration, a, 0, 0);
    w.go(s.decoration);
    // The shots: left and a little toward the middle of the screen, farther
    // the farther left the body stands; each ends in the same impact.
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k < kBoss0ShotScripts; ++k) {
            const int vy = (side == 0 ? 1 : -1) * 32 * (k % 4);
            s.shots[side][k] = w.frame(24 + 4 * k, kSpriteBoss0Shot, kAttrBoss0Shot, -768, vy);
            w.call(fortress_id(kFtBoss0ShotImpact));
            for (int f = 0; f < 3; ++f) w.frame(4, kSpriteBoss0Impact + f, kAttrBoss0Shot, 0, 0);
            w.end();
        }
    return s;
}

inline constexpr TwinArmsScripts twin_arms_scripts = build_twin_arms_scripts();

}  // namespace mira2
