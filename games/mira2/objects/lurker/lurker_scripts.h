// The lurker's scripts: the two watches, and by heading the leap, the bite
// and the swim; the deaths (common, by side, by heading), the landings and
// the sinking. One script block of the troops segment; our own pictures.
#pragma once
#include <array>

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/troops_ids.h"

namespace mira2 {

// The picture numbers run without gaps, so a run cannot grow without moving the next: the body
// takes 520-535 (one for each even direction), the bite 536-551, the deaths 552-559 and the
// sinking 560-562.
constexpr int kSpriteLurkerWatch = 15;
constexpr int kSpriteLurker = 520;        // + heading / 2
constexpr int kSpriteLurkerBite = 536;    // + heading / 2
constexpr int kSpriteLurkerDeath = 552;
constexpr int kSpriteLurkerSink = 560;
constexpr int kAttrLurker = 0x1100;
// The seven steps last 37 frames together; steps 2 and 4, one frame each, are the ones that move.
constexpr int kLurkerLeapFrames[7] = {4, 4, 1, 10, 1, 5, 12};
constexpr int kLurkerDropFrames[6] = {8, 8, 8, 6, 6, 6};

// The bite's lunge by heading / 2: right, down, left or up.
constexpr int lurker_lunge_direction(int h) { return h <= 3 || h >= 14 ? 0 : h <= 7 ? 8 : h <= 9 ? 16 : 24; }

struct LurkerScripts {
    ScriptWriter<2048> block{troop_id(kTroopLurkerScripts)};
    ScriptPos wide = 0, near = 0;
    std::array<ScriptPos, 16> leap{}, bite{}, swim{}, heading_death{};
    ScriptPos common_death = 0;
    std::array<ScriptPos, 4> side_death{}, landing{};
    ScriptPos submerge = 0, drop = 0;
};

constexpr LurkerScripts build_lurker_scripts() {
    LurkerScripts s;
    auto& w = s.block;
    // No jump or end is written after a watch's call, so what the lurker does next is left to the
    // called routine.
    s.wide = w.frame(2, kSpriteLurkerWatch, 0, 0, 0);
    w.call(troop_id(kTroopLurkerWatchWide));
    s.near = w.frame(2, kSpriteLurkerWatch, 0, 0, 0);
    w.call(troop_id(kTroopLurkerWatchNear));
    // Indexed by the lunge direction / 8: right, down, left, up.
    constexpr int kDx[4] = {2048, 0, -2048, 0}, kDy[4] = {0, 2048, 0, -2048};
    for (int h = 0; h < 16; ++h) {
        const int pic = kSpriteLurker + h;
        s.leap[h] = w.here();
        for (int i = 0; i < 7; ++i) {
            // One frame out and one frame back, with ten frames of rest between, so the two moves
            // cancel. The move is along x for every heading.
            const int vx = i == 2 ? 2048 : i == 4 ? -2048 : 0;
            w.frame(kLurkerLeapFrames[i], pic, kAttrLurker, vx, 0);
        }
        w.call(troop_id(kTroopLurkerResume));
        // For h = 5 the lunge direction is 8, so l is 1 and the bite goes down; for h = 8 it is
        // 16, l is 2, and it goes left.
        const int l = lurker_lunge_direction(h) / 8;
        s.bite[h] = w.frame(1, kSpriteLurkerBite + h, kAttrLurker, kDx[l], kDy[l]);
        w.frame(8, kSpriteLurkerBite + h, kAttrLurker, 0, 0);
        // The opposite velocity for the same single frame takes back the lunge.
        w.frame(1, kSpriteLurkerBite + h, kAttrLurker, -kDx[l], -kDy[l]);
        w.frame(6, kSpriteLurkerBite + h, kAttrLurker, 0, 0);
        w.call(troop_id(kTroopLurkerSink));
        // The swim carries no velocity of its own, so turning the picture does not disturb the
        // chase; it loops on one frame until another script is set.
        s.swim[h] = w.frame_cmd(6, pic, kAttrLurker, kVelocityKeep);
        w.go(s.swim[h]);
        // The same two pictures for all 16 headings.
        s.heading_death[h] = w.frame(12, kSpriteLurkerDeath, kAttrLurker, 0, 0);
        w.frame(12, kSpriteLurkerDeath + 1, kAttrLurker, 0, 0);
        w.end();
    }
    s.common_death = w.frame(8, kSpriteLurkerDeath + 2, kAttrLurker, 0, 0);
    w.frame(8, kSpriteLurkerDeath + 3, kAttrLurker, 0, 0);
    w.end();
    // Thrown away from the shot and down again.
    constexpr int kSideVx[4] = {512, -512, 512, -512}, kSideVy[4] = {512, 512, -512, -512};
    for (int c = 0; c < 4; ++c) {
        s.side_death[c] = w.frame(8, kSpriteLurkerDeath + 4 + c, kAttrLurker, kSideVx[c], kSideVy[c]);
        // The second half of the throw runs at half speed: for c = 1, (-512, 512) for 8 frames,
        // then (-256, 256) for 8 more.
        w.frame(8, kSpriteLurkerDeath + 4 + c, kAttrLurker, kSideVx[c] / 2, kSideVy[c] / 2);
        w.call(troop_id(kTroopLurkerSurface));
    }
    for (int c = 0; c < 4; ++c) {
        // For c = 1 both frames show picture 553.
        s.landing[c] = w.frame(16, kSpriteLurkerDeath + c, kAttrLurker, 0, 0);
        w.frame(16, kSpriteLurkerDeath + 1, kAttrLurker, 0, 0);
        w.end();
    }
    s.submerge = w.frame(8, kSpriteLurkerSink, kAttrLurker, 0, 0);
    w.frame(8, kSpriteLurkerSink + 1, kAttrLurker, 0, 0);
    w.end();
    s.drop = w.here();
    // The three sinking pictures are shown twice, 8 frames each and then 6 each, 42 frames in all.
    for (int i = 0; i < 6; ++i) w.frame(kLurkerDropFrames[i], kSpriteLurkerSink + i % 3, kAttrLurker, 0, 0);
    w.end();
    return s;
}

inline constexpr LurkerScripts lurker_scripts = build_lurker_scripts();

}  // namespace mira2
