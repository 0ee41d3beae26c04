// The foot soldiers' scripts (one block a picture set: types A, B and C; D
// plays A's), the grenades' scripts, built as constants. The pictures are
// our own sprite numbers: a type's four pictures from its base, turned by
// flipping for the headings that face left.
#pragma once
#include <cstdint>

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/enemies.h"
#include "games/mira2/objects/soldiers/soldier_work.h"

namespace mira2 {

constexpr int kSoldierAttr = 0x1100;  // 32 x 32
constexpr int kAttrFlipX = 0x20;
constexpr int kThrowFrames = 2;       // frames of the throw before the release
constexpr int kThrowFrameLength = 6;
constexpr int kDeathFrameLength = 6;
constexpr int kGrenadeRanges = 6;
constexpr int kGrenadeArcs = kSoldierHeadings * kGrenadeRanges;
constexpr int kGrenadeHeldFrames = 60;  // a grenade not thrown by then ends
constexpr int kSpriteGrenade = 56;      // 56-58: small, middle, large (higher in its arc)
constexpr int kSpriteBlast = 59;        // 59-62

struct SoldierScripts {
    ScriptWriter<3072> block;
    SoldierScriptSet set{};
    constexpr explicit SoldierScripts(uint32_t id) : block(id) {}
};

constexpr int soldier_attr(int h) { return kSoldierAttr | (h >= 5 && h <= 11 ? kAttrFlipX : 0); }

// A type's scripts over its four pictures from `base`.
constexpr SoldierScripts build_soldier_scripts(uint32_t block_id, int base) {
    SoldierScripts s(block_id);
    auto& w = s.block;
    for (int h = 0; h < kSoldierHeadings; ++h) {
        const int a = soldier_attr(h);
        for (int wading = 0; wading < 2; ++wading) {
            const int pic = base + wading * 2;
            // Walk: two pictures in turn, moving as the soldier's velocity says.
            ScriptPos p = s.set.poses[kSetWalk + wading][h] = w.frame_cmd(8, pic, a, kVelocityKeep);
            w.frame_cmd(8, pic + 1, a, kVelocityKeep);
            w.go(p);
            p = s.set.poses[kSetBurst + wading][h] = w.frame_cmd(6, pic + 1, a, kVelocityKeep);
            w.frame_cmd(6, pic, a, kVelocityKeep);
            w.go(p);
            s.set.poses[kSetThrow + 2 * wading][h] = w.frame_cmd(kThrowFrameLength, pic, a, kVelocityKeep);
            for (int i = 1; i < kThrowFrames; ++i) w.frame_cmd(kThrowFrameLength, pic + 1, a, kVelocityKeep);
            w.call(enemy_call(kCallSoldierThrowRelease));
            s.set.poses[kSetAfterThrow + 2 * wading][h] = w.frame_cmd(8, pic + 1, a, kVelocityKeep);
            w.call(enemy_call(kCallSoldierThrowDone));
            p = w.frame_cmd(8, pic, a, kVelocityKeep);
            w.go(p);
        }
    }
    // Deaths: the body falls where it stands, then is gone.
    for (int set = 0; set < 6; ++set)
        for (int side = 0; side < kSoldierSides; ++side) {
            s.set.deaths[set][side] = w.frame(kDeathFrameLength, base + set % 4, soldier_attr(side * 2), 0, 0);
            w.frame(kDeathFrameLength, base + (set + 1) % 4, soldier_attr(side * 2), 0, 0);
            w.frame(kDeathFrameLength * 2, base + (set + 2) % 4, soldier_attr(side * 2), 0, 0);
            w.end();
        }
    for (int wading = 0; wading < 2; ++wading) {
        const ScriptPos p = w.frame(kDeathFrameLength, base + 3, kSoldierAttr, 0, 0);
        (wading ? s.set.flame_death_wading : s.set.flame_death) = p;
        w.frame(kDeathFrameLength * 3, base + 2, kSoldierAttr, 0, 0);
        w.end();
    }
    // Thrown up: up and down again on the way of its direction (0, 4, 8, 12),
    // then down on the ground (layer 4) for a moment.
    constexpr int16_t kThrownVx[kSoldierThrownDeaths] = {192, 136, 0, -136};
    for (int i = 0; i < kSoldierThrownDeaths; ++i) {
        s.set.thrown_deaths[i] = w.frame(6, base, kSoldierAttr, kThrownVx[i], -512);
        w.frame(6, base + 1, kSoldierAttr, kThrownVx[i], -256);
        w.frame(6, base + 2, kSoldierAttr, kThrownVx[i], 256);
        w.frame(6, base + 3, kSoldierAttr, kThrownVx[i], 512);
        w.call(enemy_call(kCallSoldierLanded));
        w.frame(12, base + 3, kSoldierAttr, 0, 0);
        w.end();
    }
    return s;
}

inline constexpr SoldierScripts soldier_scripts_a = build_soldier_scripts(enemy_block(kBlockSoldierA), 1);
inline constexpr SoldierScripts soldier_scripts_b = build_soldier_scripts(enemy_block(kBlockSoldierB), 5);
inline constexpr SoldierScripts soldier_scripts_c = build_soldier_scripts(enemy_block(kBlockSoldierC), 9);

struct GrenadeScripts {
    ScriptWriter<3200> block{enemy_block(kBlockGrenades)};
    ScriptPos held = 0;
    ScriptPos arcs[kGrenadeArcs]{};
    ScriptPos blast = 0;
};

// Frames of each of the five stages of an arc of range r.
constexpr int grenade_arc_stage(int range) { return 4 + range; }

constexpr GrenadeScripts build_grenade_scripts() {
    GrenadeScripts s;
    auto& w = s.block;
    s.held = w.frame_cmd(kGrenadeHeldFrames, kSpriteGrenade, 0, kVelocityStill);
    w.end();
    // An arc: along the ground in the heading's direction, the picture
    // growing to the top of the throw and shrinking again; the blast at its end.
    constexpr int kArcPictures[5] = {0, 1, 2, 1, 0};
    for (int h = 0; h < kSoldierHeadings; ++h)
        for (int r = 0; r < kGrenadeRanges; ++r) {
            const int n = grenade_arc_stage(r);
            s.arcs[h * kGrenadeRanges + r] = w.frame_cmd(n, kSpriteGrenade, 0, h * 2);
            for (int i = 1; i < 5; ++i) w.frame_cmd(n, kSpriteGrenade + kArcPictures[i], 0, kVelocityKeep);
            w.call(enemy_call(kCallGrenadeBlast));
        }
    // The blast: 2 + 2 + 2 frames, contact on for 4 + 4, then off for the rest.
    s.blast = w.frame(2, kSpriteBlast, kSoldierAttr, 0, 0);
    w.frame(2, kSpriteBlast + 1, kSoldierAttr, 0, 0);
    w.frame(2, kSpriteBlast + 2, kSoldierAttr, 0, 0);
    w.call(enemy_call(kCallGrenadeBlastOn));
    w.frame(4, kSpriteBlast + 3, kSoldierAttr, 0, 0);
    w.frame(4, kSpriteBlast + 2, kSoldierAttr, 0, 0);
    w.call(enemy_call(kCallGrenadeBlastOff));
    w.frame(4, kSpriteBlast + 1, kSoldierAttr, 0, 0);
    w.frame(4, kSpriteBlast, kSoldierAttr, 0, 0);
    w.end();
    return s;
}

inline constexpr GrenadeScripts grenade_scripts = build_grenade_scripts();

}  // namespace mira2
