// The fortress's scripts: the main object's eight patterns and its death,
// the parts' pictures with their position tables, the shells' arcs by
// direction and range class, the beam segments' show and retract scripts.
// One script block of the fortress segment, built as a constant; the
// pictures are our own sprite numbers.
#pragma once
#include <array>
#include <cstdint>

#include "games/mira2/objects/bosses/fortress.h"
#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/fortress_ids.h"

namespace mira2 {

constexpr int kFortressPatterns = 8;
constexpr int kGunPoses = 4;     // frame index 0 (stopped), 1-3 the firing cycle
constexpr int kTurretPoses = 6;  // frame index 0 (blank), 1-5 the aim poses
constexpr int kShellRangeClasses = 5;
constexpr int kSpriteFortressGun = 1100;     // 4 a gun
constexpr int kSpriteFortressTurret = 1108;  // 6
constexpr int kSpriteFortressShell = 1120;   // 32, by direction + 8
constexpr int kSpriteBeamSegment = 1160;     // 16, by number - 1
constexpr int kSpriteBeamRetract = 1176;
constexpr int kAttrFortressPart = 0x2200;
constexpr int kAttrFortressShot = 0x0000;
constexpr int kFortressIntroClimb = 258;  // frames at 1 px a frame
// A shell's arc: 16 frames a range class and one.
constexpr int shell_arc_frames(int range_class) { return 16 * (range_class + 1); }

struct FortressScripts {
    ScriptWriter<2400> block{fortress_id(kFtBlockFortress)};
    std::array<ScriptPos, kFortressPatterns> patterns{};
    ScriptPos death = 0;
    std::array<FortressPose, kGunPoses> gun1{}, gun2{};
    std::array<FortressPose, kTurretPoses> turret{};
    std::array<std::array<ScriptPos, kShellRangeClasses>, 32> arcs{};
    std::array<ScriptPos, kBeamSegments> segment{}, segment_retract{};
};

constexpr uint32_t fortress_call(FortressCall c) { return fortress_id(c); }

constexpr ScriptPos fortress_still(ScriptWriter<2400>& w, int sprite, int attr) {
    const ScriptPos p = w.frame(60, sprite, attr, 0, 0);
    w.go(p);
    return p;
}

constexpr FortressScripts build_fortress_scripts() {
    FortressScripts s;
    auto& w = s.block;
    const int keep = kVelocityKeep;
    // 0: the intro: the climb into view, braked, then the first phase.
    // A frame record lasts at most 255 frames: the climb takes two.
    s.patterns[0] = w.frame(60, 0, 0, 0, 0);
    w.frame_cmd(255, 0, 0, 24);
    w.frame_cmd(kFortressIntroClimb - 255, 0, 0, 24);
    w.call(fortress_call(kFtBoss3Brake));
    w.frame_cmd(100, 0, 0, keep);
    w.call(fortress_call(kFtBoss3Phase1Start));
    w.call(fortress_call(kFtBoss3NextPattern));
    // 1 and 2: wait, brake, wait, one step of sinking (1) or climbing (2).
    for (int k = 1; k <= 2; ++k) {
        s.patterns[k] = w.frame_cmd(100, 0, 0, keep);
        w.call(fortress_call(kFtBoss3Brake));
        w.frame_cmd(100, 0, 0, keep);
        w.call(fortress_call(k == 1 ? kFtBoss3Sink : kFtBoss3Climb));
        w.frame_cmd(10, 0, 0, keep);
        w.call(fortress_call(kFtBoss3SteerOff));
        w.call(fortress_call(kFtBoss3NextPattern));
    }
    // 3: a wait.
    s.patterns[3] = w.frame_cmd(100, 0, 0, keep);
    w.call(fortress_call(kFtBoss3NextPattern));
    // 4: brake, then a wait.
    s.patterns[4] = w.frame_cmd(1, 0, 0, keep);
    w.call(fortress_call(kFtBoss3Brake));
    w.frame_cmd(100, 0, 0, keep);
    w.call(fortress_call(kFtBoss3NextPattern));
    // 5: for the rest of the fight, the steering follows the target's y.
    s.patterns[5] = w.frame_cmd(1, 0, 0, keep);
    w.call(fortress_call(kFtBoss3SteerToTarget));
    w.frame_cmd(10, 0, 0, keep);
    w.go(s.patterns[5]);
    // 6 and 7: the next pattern at once.
    s.patterns[6] = w.call(fortress_call(kFtBoss3NextPattern));
    s.patterns[7] = w.call(fortress_call(kFtBoss3NextPattern));
    // The death: the main object stands (the explosions centre on it).
    s.death = w.frame(60, 0, 0, 0, 0);
    w.go(s.death);

    // The parts' position tables: guns left of the picture above and below
    // its middle, the turret and the beam's base in front.
    for (int i = 0; i < kGunPoses; ++i) {
        s.gun1[i] = {fortress_still(w, kSpriteFortressGun + i, kAttrFortressPart), -40, -64};
        s.gun2[i] = {fortress_still(w, kSpriteFortressGun + 4 + i, kAttrFortressPart), -40, 64};
    }
    s.turret[0] = {fortress_still(w, 0, 0), -48, 0};
    for (int i = 1; i < kTurretPoses; ++i)
        s.turret[i] = {fortress_still(w, kSpriteFortressTurret + i, kAttrFortressPart), -48, 0};

    // The shells' arcs.
    for (int d = 0; d < 32; ++d)
        for (int c = 0; c < kShellRangeClasses; ++c) {
            s.arcs[d][c] = w.frame_cmd(shell_arc_frames(c), kSpriteFortressShell + ((d + 8) & 31), kAttrFortressShot, d);
            w.call(fortress_call(kFtBoss3ShellLand));
        }

    // The beam segments: hidden for a frame, shown, then their picture; the
    // retract plays three frames and frees the segment.
    for (int n = 0; n < kBeamSegments; ++n) {
        s.segment[n] = w.frame(1, 0, 0, 0, 0);
        w.call(fortress_call(kFtBeamSegmentShow));
        const ScriptPos still = w.frame(60, kSpriteBeamSegment + n, kAttrFortressShot, 0, 0);
        w.go(still);
        s.segment_retract[n] = w.frame(3, kSpriteBeamRetract, kAttrFortressShot, 0, 0);
        w.end();
    }
    return s;
}

inline constexpr FortressScripts fortress_scripts = build_fortress_scripts();

}  // namespace mira2
