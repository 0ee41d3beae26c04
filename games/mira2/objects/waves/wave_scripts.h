// The controllers' scripts: each looks at its child words once an interval
// (a still frame, the step call, back to the frame), and the short loops of
// waiting for the gunners to go and of destroying them. One script block of
// the waves-and-bosses segment, built as a constant; nothing is drawn.
#pragma once
#include <cstdint>

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/waves_bosses_ids.h"

namespace mira2 {

constexpr int kWaveLookFrames = 20;
constexpr int kWaveBossLookFrames = 60;
constexpr int kWaveWaitFrames = 1;
constexpr int kWaveReleaseFrames = 3;

struct WaveScripts {
    ScriptWriter<160> block{waves_bosses_id(kWbBlockWaves)};
    ScriptPos hatch = 0, edge = 0, boss_idle = 0, boss_release = 0, column_a = 0, column_b = 0;
    ScriptPos wait = 0, release = 0, release_below = 0, release_above = 0;
};

constexpr ScriptPos wave_loop(ScriptWriter<160>& w, int frames, WavesBossesCall step) {
    const ScriptPos p = w.frame(frames, 0, 0, 0, 0);
    w.call(waves_bosses_id(step));
    w.go(p);
    return p;
}

constexpr WaveScripts build_wave_scripts() {
    WaveScripts s;
    auto& w = s.block;
    s.hatch = wave_loop(w, kWaveLookFrames, kWbWaveStepWait);
    s.edge = wave_loop(w, kWaveLookFrames, kWbWaveStepAhead);
    s.boss_idle = w.frame(kWaveBossLookFrames, 0, 0, 0, 0);
    w.go(s.boss_idle);
    s.boss_release = wave_loop(w, kWaveBossLookFrames, kWbWaveStepRelease);
    s.column_a = wave_loop(w, kWaveLookFrames, kWbWaveStepPair);
    s.column_b = wave_loop(w, kWaveLookFrames, kWbWaveStepTable);
    s.wait = wave_loop(w, kWaveWaitFrames, kWbWaveWaitEmpty);
    s.release = wave_loop(w, kWaveReleaseFrames, kWbWaveRelease);
    s.release_below = wave_loop(w, kWaveReleaseFrames, kWbWaveReleaseBelow);
    s.release_above = wave_loop(w, kWaveReleaseFrames, kWbWaveReleaseAbove);
    return s;
}

inline constexpr WaveScripts wave_scripts = build_wave_scripts();

}  // namespace mira2
