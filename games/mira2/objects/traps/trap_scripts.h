// The trap posts' scripts (our own pictures), one block built as a constant:
// the post's idle and active pictures by side, the pillar's watch and its
// sweep by side (up 8 pixels every third frame while its picture grows,
// armed for a while, then back down to the watch).
#pragma once
#include <cstdint>

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/scenery_ids.h"

namespace mira2 {

constexpr int kTrapAttr = 0x1100;
constexpr int kTrapSprite = 300;        // post: idle R, idle L, active R, active L
constexpr int kTrapPillarSprite = 304;  // pillar: four growing pictures
constexpr int kTrapRiseSteps = 4;
constexpr int kTrapRisePixels = 8;
constexpr int kTrapArmedFrames = 40;

struct TrapScripts {
    ScriptWriter<256> block{scenery_block(kSceneryBlockTraps)};
    ScriptPos idle[2]{};    // [0] 'R', [1] 'L'
    ScriptPos active[2]{};
    ScriptPos watch = 0;
    ScriptPos sweep[2]{};
};

constexpr TrapScripts build_trap_scripts() {
    TrapScripts s;
    auto& w = s.block;
    for (int side = 0; side < 2; ++side) {
        s.idle[side] = w.frame(200, kTrapSprite + side, kTrapAttr, 0, 0);
        w.go(s.idle[side]);
        s.active[side] = w.frame(8, kTrapSprite + 2 + side, kTrapAttr, 0, 0);
        w.frame(8, kTrapSprite + side, kTrapAttr, 0, 0);
        w.go(s.active[side]);
    }
    s.watch = w.frame(2, 0, 0, 0, 0);
    w.call(scenery_call(kSceneryCallTrapWatch));
    w.go(s.watch);
    for (int side = 0; side < 2; ++side) {
        const int attr = kTrapAttr | (side ? 0x20 : 0);
        s.sweep[side] = w.here();
        for (int i = 0; i < kTrapRiseSteps; ++i) {
            w.frame(1, kTrapPillarSprite + i, attr, 0, -kTrapRisePixels * 256);
            w.frame(2, kTrapPillarSprite + i, attr, 0, 0);
        }
        w.call(scenery_call(kSceneryCallTrapPillarArm));
        w.frame(kTrapArmedFrames, kTrapPillarSprite + kTrapRiseSteps - 1, attr, 0, 0);
        w.call(scenery_call(kSceneryCallTrapPillarDisarm));
        for (int i = kTrapRiseSteps - 1; i >= 0; --i) {
            w.frame(1, kTrapPillarSprite + i, attr, 0, kTrapRisePixels * 256);
            w.frame(2, kTrapPillarSprite + i, attr, 0, 0);
        }
        w.go(s.watch);
    }
    return s;
}

inline constexpr TrapScripts trap_scripts = build_trap_scripts();

}  // namespace mira2
