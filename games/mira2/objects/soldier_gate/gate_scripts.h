// The soldier gate's scripts: the idle gate, its three release scripts, the
// runners' rush by facing and type, the runner's death, the companion, the
// dust by facing, the nine props and the two stills. One script block of the
// troops segment; our own pictures.
#pragma once
#include <array>

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/troops_ids.h"

namespace mira2 {

constexpr int kSpriteRunner = 480;  // by type: 480, 484, 488
constexpr int kSpriteRunnerDeath = 492;
constexpr int kSpriteRunnerCompanion = 495;
constexpr int kSpriteGateDust = 496;
constexpr int kSpriteGateProp = 500;   // 500-508
constexpr int kSpriteGateStill = 510;  // and the next
constexpr int kAttrRunner = 0x1100;
constexpr int kGateReleases = 3;
constexpr int kGateReleaseSoldiers[kGateReleases] = {2, 3, 4};
constexpr int kGateReleaseGap = 12;  // frames between two soldiers of a wave

struct GateScripts {
    ScriptWriter<1024> block{troop_id(kTroopGateScripts)};
    ScriptPos idle = 0;
    std::array<ScriptPos, kGateReleases> release{};
    std::array<std::array<ScriptPos, 3>, 2> rush{};  // by facing ('R', 'L') and type
    ScriptPos runner_death = 0, companion = 0;
    std::array<ScriptPos, 2> dust{};
    std::array<ScriptPos, 9> prop{};
    std::array<ScriptPos, 2> still{};
};

constexpr GateScripts build_gate_scripts() {
    GateScripts s;
    auto& w = s.block;
    s.idle = w.frame(255, 0, 0, 0, 0);
    w.go(s.idle);
    for (int r = 0; r < kGateReleases; ++r) {
        s.release[r] = w.frame(1, 0, 0, 0, 0);
        for (int i = 0; i < kGateReleaseSoldiers[r]; ++i) {
            w.call(troop_id(kTroopGateRelease));
            w.frame(kGateReleaseGap, 0, 0, 0, 0);
        }
        w.call(troop_id(kTroopGateWaveEnd));
    }
    constexpr uint32_t kBecome[3] = {kTroopRunnerBecomeA, kTroopRunnerBecomeB, kTroopRunnerBecomeC};
    for (int f = 0; f < 2; ++f)
        for (int t = 0; t < 3; ++t) {
            // The rush: the call, then one running frame, again each frame.
            s.rush[f][t] = w.call(troop_id(kTroopRunnerRush));
            w.frame_cmd(1, kSpriteRunner + t * 4 + f, kAttrRunner, f == 0 ? 0 : 16);
            w.frame(4, kSpriteRunner + t * 4 + 2, kAttrRunner, 0, 0);  // the next part: a stop
            w.call(troop_id(kBecome[t]));
            w.end();
        }
    s.runner_death = w.frame(8, kSpriteRunnerDeath, kAttrRunner, 0, 0);
    w.frame(8, kSpriteRunnerDeath + 1, kAttrRunner, 0, 0);
    w.frame(20, kSpriteRunnerDeath + 2, kAttrRunner, 0, 0);
    w.end();
    s.companion = w.frame(255, kSpriteRunnerCompanion, kAttrRunner, 0, 0);
    w.go(s.companion);
    for (int f = 0; f < 2; ++f) {
        s.dust[f] = w.frame_cmd(6, kSpriteGateDust, 0, f == 0 ? 16 : 0);
        w.frame_cmd(6, kSpriteGateDust + 1, 0, kVelocityKeep);
        w.end();
    }
    for (int i = 0; i < 9; ++i) {
        s.prop[i] = w.frame(255, kSpriteGateProp + i, 0x1100, 0, 0);
        w.go(s.prop[i]);
    }
    for (int i = 0; i < 2; ++i) {
        s.still[i] = w.frame(255, kSpriteGateStill + i, 0x3300, 0, 0);
        w.go(s.still[i]);
    }
    return s;
}

inline constexpr GateScripts gate_scripts = build_gate_scripts();

}  // namespace mira2
