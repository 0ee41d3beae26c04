// The creeping barrier's scripts (our own pictures), one block built as a
// constant: the body creeps a quarter pixel a frame to the left (relative to
// the map), the segments hold still, the runner moves 16 pixels up, 32 down
// and 16 up again at an eighth of a pixel a frame; the leaving and the
// destruction scripts remove the parts.
#pragma once
#include <cstdint>

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/scenery_ids.h"

namespace mira2 {

constexpr int kBarrierSprite = 340;  // body, upper, lower, runner, wreck 344-347
constexpr int kBarrierAttr = 0x3100;
constexpr int kBarrierCreepVx = -64;
constexpr int kRunnerVy[4] = {-32, 32, 32, -32};
constexpr int kRunnerFrames = 128;

struct BarrierScripts {
    ScriptWriter<160> block{scenery_block(kSceneryBlockBarrier)};
    ScriptPos body = 0;
    ScriptPos part[3]{};
    ScriptPos leaving = 0;
    ScriptPos destruction = 0;
};

constexpr BarrierScripts build_barrier_scripts() {
    BarrierScripts s;
    auto& w = s.block;
    s.body = w.frame(200, kBarrierSprite, kBarrierAttr, kBarrierCreepVx, 0);
    w.go(s.body);
    for (int p = 0; p < 2; ++p) {
        s.part[p] = w.frame(200, kBarrierSprite + 1 + p, kBarrierAttr, 0, 0);
        w.go(s.part[p]);
    }
    s.part[2] = w.frame(kRunnerFrames, kBarrierSprite + 3, 0x1100, 0, kRunnerVy[0]);
    for (int i = 1; i < 4; ++i) w.frame(kRunnerFrames, kBarrierSprite + 3, 0x1100, 0, kRunnerVy[i]);
    w.go(s.part[2]);
    s.leaving = w.call(scenery_call(kSceneryCallBarrierPartsOff));
    w.end();
    s.destruction = w.call(scenery_call(kSceneryCallBarrierPartsOff));
    for (int i = 0; i < 4; ++i) w.frame(6, kBarrierSprite + 4 + i, kBarrierAttr, 0, 0);
    w.end();
    return s;
}

inline constexpr BarrierScripts barrier_scripts = build_barrier_scripts();

}  // namespace mira2
