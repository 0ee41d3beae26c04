// The heavy tank's scripts: the eight front-hull variants (their entries,
// approaches and the vertical steps of their tracking), the rear hull, the
// drive section's forward, backward and standing pictures, the turret's and
// the barrel's pictures with their aim calls, the death and the leaving. One
// script block of the missiles-and-tanks segment; our own pictures and paths.
#pragma once
#include <array>
#include <cstdint>

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/missiles_tanks_ids.h"

namespace mira2 {

constexpr int kHeavyTankVariants = 8;
constexpr int kHeavyTankStepFrames = 16;  // a vertical step: 16 frames at a pixel a frame
constexpr int kHeavyTankApproachFrames = 64;

enum HeavyTankSprite : int16_t {
    kSpriteHeavyDriveForward = 920,   // 920-927 by direction / 4
    kSpriteHeavyDriveBackward = 928,  // 928-935
    kSpriteHeavyDriveStanding = 936,  // 936-943
    kSpriteHeavyTurret = 944,         // 944-959 by direction / 2
    kSpriteHeavyBarrel = 960,         // 960-975
    kSpriteHeavyWreck = 976,          // and 977
};
constexpr int kAttrHeavyTank = 0x2200;  // 64 x 64
constexpr int kAttrHeavyPart = 0x1100;  // 32 x 32

struct HeavyTankScripts {
    ScriptWriter<1536> block{missiles_tanks_id(kMtHeavyTankScripts)};
    std::array<ScriptPos, kHeavyTankVariants> variant{};
    ScriptPos approach_a = 0, approach_b = 0;
    ScriptPos step_down = 0, step_up = 0, idle = 0;
    ScriptPos rear = 0;
    std::array<ScriptPos, 8> forward{}, backward{}, standing{};
    std::array<ScriptPos, 16> turret{}, barrel{};
    ScriptPos death = 0;
    ScriptPos leave = 0;  // the leaving script: the object ends
};

constexpr HeavyTankScripts build_heavy_tank_scripts() {
    HeavyTankScripts s;
    auto& w = s.block;
    auto id = [](uint32_t call) { return missiles_tanks_id(call); };
    // The vertical steps and the pause of the tracking, each asking again.
    s.step_down = w.frame(kHeavyTankStepFrames, 0, 0, 0, 256);
    w.call(id(kMtHeavyTankTrack));
    s.step_up = w.frame(kHeavyTankStepFrames, 0, 0, 0, -256);
    w.call(id(kMtHeavyTankTrack));
    s.idle = w.frame(30, 0, 0, 0, 0);
    w.call(id(kMtHeavyTankTrack));
    // The approaches: in from the right, then face down or up and track.
    s.approach_a = w.frame_cmd(kHeavyTankApproachFrames, 0, 0, 16);
    w.call(id(kMtHeavyTankFaceDown));
    s.approach_b = w.frame_cmd(kHeavyTankApproachFrames, 0, 0, 16);
    w.call(id(kMtHeavyTankFaceUp));
    // Variants 1-3 break through walls: armed, then the approach.
    for (int v = 0; v < 3; ++v) {
        s.variant[v] = w.frame(1, 0, 0, 0, 0);
        w.call(id(kMtHeavyTankArm));
        w.go(v == 1 ? s.approach_b : s.approach_a);
    }
    // Variants 4 and 5 wait off the screen's right until they come within 448.
    for (int v = 3; v < 5; ++v) {
        s.variant[v] = w.frame(1, 0, 0, 0, 0);
        w.call(id(v == 3 ? kMtHeavyTankWaitA : kMtHeavyTankWaitB));
        w.frame(1, 0, 0, 0, 0);
        w.go(s.variant[v]);
    }
    // Variants 6 and 7 come out of a blast, their parts hidden at first.
    s.variant[5] = w.frame(1, 0, 0, 0, 0);
    w.call(id(kMtHeavyTankPartsHide));
    w.call(id(kMtHeavyTankBlastHigh));
    w.call(id(kMtHeavyTankBlastHuge));
    w.frame(30, 0, 0, 0, 0);
    w.call(id(kMtHeavyTankPartsShow));
    w.call(id(kMtHeavyTankFaceDown));
    s.variant[6] = w.frame(1, 0, 0, 0, 0);
    w.call(id(kMtHeavyTankBlastHighB));
    w.frame(20, 0, 0, 0, 0);
    w.call(id(kMtHeavyTankFaceUp));
    // Variant 8 tracks where it stands.
    s.variant[7] = w.frame(1, 0, 0, 0, 0);
    w.call(id(kMtHeavyTankFaceDown));
    s.rear = w.frame(8, 0, 0, 0, 0);
    w.go(s.rear);
    for (int i = 0; i < 8; ++i) {
        s.forward[i] = w.frame(4, kSpriteHeavyDriveForward + i, kAttrHeavyTank, 0, 0);
        w.go(s.forward[i]);
        s.backward[i] = w.frame(4, kSpriteHeavyDriveBackward + i, kAttrHeavyTank, 0, 0);
        w.go(s.backward[i]);
        s.standing[i] = w.frame(8, kSpriteHeavyDriveStanding + i, kAttrHeavyTank, 0, 0);
        w.go(s.standing[i]);
    }
    // Turret and barrel: a 6-frame picture, then their aim, which starts the
    // picture of their direction again.
    for (int i = 0; i < 16; ++i) {
        s.turret[i] = w.frame(6, kSpriteHeavyTurret + i, kAttrHeavyPart, 0, 0);
        w.call(id(kMtHeavyTankTurretAim));
        s.barrel[i] = w.frame(6, kSpriteHeavyBarrel + i, kAttrHeavyPart, 0, 0);
        w.call(id(kMtHeavyTankGunAim));
    }
    s.death = w.frame(8, kSpriteHeavyWreck, kAttrHeavyTank, 0, 0);
    w.frame(8, kSpriteHeavyWreck + 1, kAttrHeavyTank, 0, 0);
    w.frame(8, kSpriteHeavyWreck, kAttrHeavyTank, 0, 0);
    s.leave = w.end();
    return s;
}

inline constexpr HeavyTankScripts heavy_tank_scripts = build_heavy_tank_scripts();

}  // namespace mira2
