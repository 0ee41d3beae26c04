// The missile battery's scripts: the body's stand and entrance (the palette
// steps, the seven jumps, the wake and the arming), its volley and death, the
// barrier, the missile's launch flight and its four re-entries, the trail.
// One script block of the stage bosses' segment, built as a constant; the
// pictures are our own sprite numbers.
#pragma once
#include <array>
#include <cstdint>

#include "games/mira2/objects/bosses/missile_battery.h"
#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/stage_bosses_ids.h"

namespace mira2 {

constexpr int kSpriteBoss5 = 1220;  // 1220-1227: the parked picture, then one a jump
constexpr int kSpriteBoss5Barrier = 1228, kSpriteBoss5Missile = 1229, kSpriteBoss5Trail = 1231;
constexpr int kAttrBoss5 = 0x3300, kAttrBoss5Small = 0x1100;
constexpr int kBoss5Jumps = 7;
constexpr int kBoss5StepVx = 128, kBoss5JumpVx = -1920;
constexpr int kBoss5PaletteGap = 8;
constexpr int kBoss5PaletteStretches[4] = {4, 4, 3, 3};  // palette steps a stretch: 14 in all
constexpr int kBoss5LateStretch = 31;
constexpr int kBoss5WakeStand = 60;
constexpr int kBoss5LaunchGap = 8;

struct Boss5Scripts {
    ScriptWriter<600> block{stage_bosses_id(kSbBlockBattery)};
    ScriptPos stand = 0, entrance = 0, awake = 0, volley = 0, death = 0;
    ScriptPos barrier = 0, launch = 0, trail = 0;
    std::array<ScriptPos, 4> reentry{};
};

constexpr Boss5Scripts build_boss5_scripts() {
    Boss5Scripts s;
    auto& w = s.block;
    auto call = [](uint32_t index) { return stage_bosses_id(index); };
    s.stand = w.frame(60, kSpriteBoss5, kAttrBoss5, 0, 0);
    w.go(s.stand);
    s.entrance = w.here();
    for (int j = 0; j < kBoss5Jumps; ++j) {
        if (j < 4) {
            for (int k = 0; k < kBoss5PaletteStretches[j]; ++k) {
                w.call(call(kSbBoss5PaletteStep));
                w.frame(kBoss5PaletteGap, kSpriteBoss5 + j, kAttrBoss5, kBoss5StepVx, 0);
            }
        } else {
            w.frame(kBoss5LateStretch, kSpriteBoss5 + j, kAttrBoss5, kBoss5StepVx, 0);
        }
        w.frame(1, kSpriteBoss5 + j + 1, kAttrBoss5, kBoss5JumpVx, 0);
    }
    w.call(call(kSbBoss5Wake));
    w.frame(kBoss5WakeStand, kSpriteBoss5 + kBoss5Jumps, kAttrBoss5, 0, 0);
    w.call(call(kSbBoss5Arm));
    s.awake = w.frame(60, kSpriteBoss5 + kBoss5Jumps, kAttrBoss5, 0, 0);
    w.go(s.awake);
    s.volley = w.call(call(kSbBoss5Launch));
    for (int k = 1; k < kBoss5VolleyMissiles; ++k) {
        w.frame(kBoss5LaunchGap, kSpriteBoss5 + kBoss5Jumps, kAttrBoss5, 0, 0);
        w.call(call(kSbBoss5Launch));
    }
    w.call(call(kSbBoss5VolleyDone));
    w.go(s.awake);
    s.death = w.frame(60, kSpriteBoss5, kAttrBoss5, 0, 0);
    w.go(s.death);
    s.barrier = w.frame(60, kSpriteBoss5Barrier, kAttrBoss5Small, 0, 0);
    w.go(s.barrier);
    s.launch = w.frame_cmd(60, kSpriteBoss5Missile, kAttrBoss5Small, 0);
    w.go(s.launch);
    for (int r = 0; r < 4; ++r) {
        s.reentry[r] = w.call(call(kSbMissileAim));
        const ScriptPos fly = w.frame_cmd(60, kSpriteBoss5Missile + 1, kAttrBoss5Small, kVelocityKeep);
        w.go(fly);
    }
    s.trail = w.frame(4, kSpriteBoss5Trail, kAttrBoss5Small, 0, 0);
    w.frame(4, kSpriteBoss5Trail + 1, kAttrBoss5Small, 0, 0);
    w.end();
    return s;
}

inline constexpr Boss5Scripts boss5_scripts = build_boss5_scripts();

}  // namespace mira2
