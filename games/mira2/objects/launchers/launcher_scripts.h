// The scripts of the rocket launcher pit and its rockets, the homing missile,
// the four-part projectile, the back-blast puff and the flame segments: one
// script block of the missiles-and-tanks segment, built as a constant. The
// pictures are our own sprite numbers.
#pragma once
#include <array>
#include <cstdint>

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/missiles_tanks_ids.h"

namespace mira2 {

constexpr int kLauncherOpeningPictures = 5;
constexpr int kLauncherOpeningFrames = 6;
constexpr int kLauncherSalvoGap = 6;      // frames between two rockets of a salvo
constexpr int kLauncherRockets = 3;
constexpr int16_t kRocketVy = -5 * 256;   // straight up, 5 pixels a frame
constexpr int kProjectileParts = 4;
constexpr int kProjectileReleaseFirst = 2;  // frames the first part stays at the muzzle
constexpr int kProjectileReleaseGap = 3;    // and each further part longer
constexpr int kFlameSegmentsMax = 9;

enum LauncherSprite : int16_t {
    kSpritePitClosed = 700,
    kSpritePitOpening = 701,  // 701-705
    kSpritePitOpen = 706,
    kSpritePitFiring = 707,   // and 708
    kSpriteRocket = 710,      // and 711
    kSpriteHomingMissile = 712,  // and 713
    kSpriteProjectilePart = 714,  // 714-717, one a part
    kSpriteBackblast = 718,       // and 719
    kSpriteFlame = 720,           // 720-722
    kSpriteFlameEnd = 723,        // and 724
};
constexpr int kAttrLauncherSmall = 0x0000;  // 16 x 16
constexpr int kAttrLauncherPit = 0x1100;    // 32 x 32

struct LauncherScripts {
    ScriptWriter<1024> block{missiles_tanks_id(kMtLauncherScripts)};
    ScriptPos pit_closed = 0;
    ScriptPos pit_opening = 0;
    ScriptPos pit_open = 0;
    ScriptPos pit_salvo = 0;
    ScriptPos rocket = 0;
    std::array<ScriptPos, 32> missile_flight{};
    std::array<ScriptPos, kProjectileParts> projectile_part{};
    ScriptPos backblast = 0;
    std::array<ScriptPos, kFlameSegmentsMax> flame_segment{};
    std::array<ScriptPos, kFlameSegmentsMax> flame_end{};
};

constexpr LauncherScripts build_launcher_scripts() {
    LauncherScripts s;
    auto& w = s.block;
    // The closed hatch, still.
    s.pit_closed = w.frame(8, kSpritePitClosed, kAttrLauncherPit, 0, 0);
    w.go(s.pit_closed);
    // The opening: five pictures of 6 frames, then the pit is armed.
    s.pit_opening = w.frame(kLauncherOpeningFrames, kSpritePitOpening, kAttrLauncherPit, 0, 0);
    for (int i = 1; i < kLauncherOpeningPictures; ++i)
        w.frame(kLauncherOpeningFrames, kSpritePitOpening + i, kAttrLauncherPit, 0, 0);
    w.call(missiles_tanks_id(kMtLauncherOpenCall));
    s.pit_open = w.frame(8, kSpritePitOpen, kAttrLauncherPit, 0, 0);
    w.go(s.pit_open);
    // A salvo: three rockets 6 frames apart, two more pictures, the hatch open again.
    s.pit_salvo = w.call(missiles_tanks_id(kMtLauncherFireCall));
    for (int i = 1; i < kLauncherRockets; ++i) {
        w.frame(kLauncherSalvoGap, kSpritePitFiring, kAttrLauncherPit, 0, 0);
        w.call(missiles_tanks_id(kMtLauncherFireCall));
    }
    w.frame(kLauncherSalvoGap, kSpritePitFiring, kAttrLauncherPit, 0, 0);
    w.frame(kLauncherSalvoGap, kSpritePitFiring + 1, kAttrLauncherPit, 0, 0);
    w.call(missiles_tanks_id(kMtLauncherSalvoEndCall));
    w.go(s.pit_open);
    // The rocket flies straight up.
    s.rocket = w.frame(4, kSpriteRocket, kAttrLauncherSmall, 0, kRocketVy);
    w.frame(4, kSpriteRocket + 1, kAttrLauncherSmall, 0, kRocketVy);
    w.go(s.rocket);
    // The homing missile's flight in each direction.
    for (int d = 0; d < 32; ++d) {
        s.missile_flight[d] = w.frame_cmd(4, kSpriteHomingMissile, kAttrLauncherSmall, d);
        w.frame_cmd(4, kSpriteHomingMissile + 1, kAttrLauncherSmall, kVelocityKeep);
        w.go(s.missile_flight[d]);
    }
    // The projectile's parts wait at the muzzle, each a little longer, then fly.
    for (int k = 0; k < kProjectileParts; ++k) {
        s.projectile_part[k] =
            w.frame(kProjectileReleaseFirst + kProjectileReleaseGap * k, kSpriteProjectilePart + k, kAttrLauncherSmall, 0, 0);
        w.call(missiles_tanks_id(kMtProjectileReleaseCall));
        const ScriptPos fly = w.frame_cmd(8, kSpriteProjectilePart + k, kAttrLauncherSmall, kVelocityKeep);
        w.go(fly);
    }
    // The back-blast puff drifts with its own velocity and fades.
    s.backblast = w.frame_cmd(4, kSpriteBackblast, kAttrLauncherSmall, kVelocityKeep);
    w.frame_cmd(4, kSpriteBackblast + 1, kAttrLauncherSmall, kVelocityKeep);
    w.frame_cmd(4, kSpriteBackblast + 1, kAttrLauncherSmall, kVelocityKeep);
    w.end();
    // A flame segment grows the next one after its first frame, then flickers.
    for (int k = 0; k < kFlameSegmentsMax; ++k) {
        s.flame_segment[k] = w.frame(1, kSpriteFlame, kAttrLauncherSmall, 0, 0);
        w.call(missiles_tanks_id(kMtFlameGrowCall));
        const ScriptPos loop = w.frame(3, kSpriteFlame + 1 + k % 2, kAttrLauncherSmall, 0, 0);
        w.frame(3, kSpriteFlame + 2 - k % 2, kAttrLauncherSmall, 0, 0);
        w.go(loop);
        s.flame_end[k] = w.frame(3, kSpriteFlameEnd, kAttrLauncherSmall, 0, 0);
        w.frame(3, kSpriteFlameEnd + 1, kAttrLauncherSmall, 0, 0);
        w.end();
    }
    return s;
}

inline constexpr LauncherScripts launcher_scripts = build_launcher_scripts();

}  // namespace mira2
