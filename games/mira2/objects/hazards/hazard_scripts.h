// The hazards' scripts (our own pictures), one block built as a constant: the
// beam emitters' watch and firing, the tower's idle loop (its rearm point 18
// bytes in), its drop and wreck, the falling object and its shadow, the
// up-cannon's nine aims and its shells' nine flights, the block's hold.
#pragma once
#include <array>
#include <cstdint>

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/scenery_ids.h"

namespace mira2 {

constexpr int kHazardSprite = 380;  // beam 380-381, tower 382-385, falling 386-387, cannon 388-396, shell 397
constexpr int kBeamFiringFrames = 48;
constexpr uint32_t kTowerRearmBytes = 18;
constexpr int kFallFrames = 10;  // 8 pixels a frame: 80 pixels
constexpr int kCannonAimFrames = 4;
constexpr int kCannonAims = 9;

struct HazardScripts {
    ScriptWriter<512> block{scenery_block(kSceneryBlockHazards)};
    ScriptPos hold = 0;
    ScriptPos beam_watch = 0;
    ScriptPos beam_firing = 0;
    ScriptPos tower_idle = 0;
    ScriptPos tower_drop = 0;
    ScriptPos tower_wreck = 0;
    ScriptPos falling = 0;
    ScriptPos falling_shadow = 0;
    std::array<ScriptPos, kCannonAims> cannon{};
    std::array<ScriptPos, kCannonAims> shell{};
};

constexpr HazardScripts build_hazard_scripts() {
    HazardScripts s;
    auto& w = s.block;
    s.hold = w.frame(255, 0, 0x1100, 0, 0);
    w.go(s.hold);
    s.beam_watch = w.frame(2, kHazardSprite, 0, 0, 0);
    w.call(scenery_call(kSceneryCallBeamNearCheck));
    w.go(s.beam_watch);
    s.beam_firing = w.call(scenery_call(kSceneryCallBeamOn));
    w.frame(kBeamFiringFrames, kHazardSprite + 1, 0x3000, 0, 0);
    w.call(scenery_call(kSceneryCallBeamOff));
    w.go(s.beam_watch);
    // The idle loop: a settling picture, then the standing loop 18 bytes in
    // (the 2-byte end between them is never reached).
    s.tower_idle = w.frame(4, kHazardSprite + 2, 0x3100, 0, 0);
    const uint32_t idle_offset = s.tower_idle & 0xFFFF;
    w.go(script_pos(scenery_block(kSceneryBlockHazards), idle_offset + kTowerRearmBytes));
    w.end();
    const ScriptPos standing = w.frame(255, kHazardSprite + 2, 0x3100, 0, 0);
    w.go(standing);
    s.tower_drop = w.frame(20, kHazardSprite + 3, 0x3100, 0, 0);
    w.frame(120, kHazardSprite + 2, 0x3100, 0, 0);
    w.call(scenery_call(kSceneryCallDropTowerRearm));
    w.end();  // not reached: the rearm goes on in the idle loop
    s.tower_wreck = w.frame(255, kHazardSprite + 4, 0x3100, 0, 0);
    w.go(s.tower_wreck);
    s.falling = w.frame(kFallFrames, kHazardSprite + 6, 0, 0, 8 * 256);
    w.frame(6, kHazardSprite + 7, 0x1100, 0, 0);
    w.end();
    s.falling_shadow = w.frame(kFallFrames + 6, kHazardSprite + 5, 0, 0, 0);
    w.end();
    for (int i = 0; i < kCannonAims; ++i) {
        s.cannon[i] = w.frame(kCannonAimFrames, kHazardSprite + 8 + i, 0x1100, 0, 0);
        w.call(scenery_call(kSceneryCallUpCannonAim));
    }
    for (int i = 0; i < kCannonAims; ++i) {
        s.shell[i] = w.frame_cmd(60, kHazardSprite + 17, 0, 20 + i);
        w.end();
    }
    return s;
}

inline constexpr HazardScripts hazard_scripts = build_hazard_scripts();

}  // namespace mira2
