// The hatch boss's scripts (our own pictures): the core's invisible idle
// loop and its main script (open, seven launches after their waits, shut),
// the sections' held, opening, closing and wreck scripts, the troop doors'
// release loops, and the backdrop pieces' drift.
#pragma once
#include <array>

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/shelters_ids.h"

namespace mira2 {

constexpr int kHatchLaunches = 7;
constexpr int kHatchLaunchWaits[kHatchLaunches] = {70, 70, 100, 100, 60, 80, 100};
constexpr int kHatchShutWait = 120;
constexpr int kHatchSectionPictureFrames = 10;
constexpr int kHatchWreckFrames = 24;
constexpr int kTroopDoorPeriod = 60;
constexpr int kBackdropPieces = 7;
constexpr int kBackdropDriftY = 64;  // 1/256 pixel a frame along +y
constexpr int kSpriteHatchSection = 0x780, kSpriteTroopDoor = 0x790, kSpriteBackdrop = 0x7A0;
constexpr int kAttrHatch = 0x3300, kAttrDoor = 0x1300, kAttrBackdrop = 0x3300;

struct HatchScripts {
    ScriptWriter<400> block{shelters_id(kHatchBlock)};
    ScriptPos core_idle = 0;
    ScriptPos core_main = 0;
    // By section: 0 section A (lower), 1 section B (upper).
    std::array<ScriptPos, 2> closed{}, opening{}, closing{}, wreck{};
    std::array<ScriptPos, 2> door{};  // 0 the lower door, 1 the upper
    ScriptPos door_end = 0;
    std::array<ScriptPos, kBackdropPieces> backdrop{};
};

constexpr HatchScripts build_hatch_scripts() {
    HatchScripts s;
    auto& w = s.block;
    s.core_idle = w.frame(255, 0, 0, 0, 0);
    w.go(s.core_idle);
    s.core_main = w.frame(1, 0, 0, 0, 0);
    w.call(shelters_id(kHatchCmdOpen));
    for (int wait : kHatchLaunchWaits) {
        w.frame(wait, 0, 0, 0, 0);
        w.call(shelters_id(kHatchCmdLaunch));
    }
    w.frame(kHatchShutWait, 0, 0, 0, 0);
    w.call(shelters_id(kHatchCmdShut));
    w.go(s.core_idle);
    for (int k = 0; k < 2; ++k) {
        const int pic = kSpriteHatchSection + k * 4;  // closed, half, nearly open, open
        s.closed[k] = w.frame(255, pic, kAttrHatch, 0, 0);
        w.go(s.closed[k]);
        s.opening[k] = w.frame(kHatchSectionPictureFrames, pic + 1, kAttrHatch, 0, 0);
        w.frame(kHatchSectionPictureFrames, pic + 2, kAttrHatch, 0, 0);
        const ScriptPos open = w.frame(255, pic + 3, kAttrHatch, 0, 0);
        w.go(open);
        s.closing[k] = w.frame(kHatchSectionPictureFrames, pic + 2, kAttrHatch, 0, 0);
        w.frame(kHatchSectionPictureFrames, pic + 1, kAttrHatch, 0, 0);
        w.go(s.closed[k]);
        s.wreck[k] = w.call(shelters_id(kHatchCmdBlast));
        w.frame(kHatchWreckFrames, pic, kAttrHatch, 0, 0);
        w.call(shelters_id(kHatchCmdUnlock));
        w.end();
    }
    for (int k = 0; k < 2; ++k) {
        s.door[k] = w.frame(kTroopDoorPeriod, kSpriteTroopDoor + k, kAttrDoor, 0, 0);
        w.call(shelters_id(k == 0 ? kTroopDoorReleaseUp : kTroopDoorReleaseDown));
        w.go(s.door[k]);
    }
    s.door_end = w.end();
    for (int i = 0; i < kBackdropPieces; ++i) {
        s.backdrop[i] = w.frame(255, kSpriteBackdrop + i, kAttrBackdrop, 0, kBackdropDriftY);
        w.go(s.backdrop[i]);
    }
    return s;
}

inline constexpr HatchScripts hatch_scripts = build_hatch_scripts();

}  // namespace mira2
