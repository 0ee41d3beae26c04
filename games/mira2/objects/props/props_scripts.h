// The scripts of the props, the troop truck and its paratroopers, the shell
// barrage and the shell explosion (shared with the families whose shells end
// in the same blast): one script block of the troops segment, built as a
// constant. The pictures are our own sprite numbers.
#pragma once
#include <array>

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/enemies.h"
#include "games/mira2/objects/segments/troops_ids.h"

namespace mira2 {

enum TroopPropSprite : int16_t {
    kSpriteProp = 300,         // 300-303, the four props
    kSpriteTruck = 304,        // and the next: driving
    kSpriteTruckWreck = 306,
    kSpriteTrooper = 307,      // and the next
    kSpriteTrooperShadow = 309,  // and the next
    kSpriteShellBarrage = 311,   // 311-313
    kSpriteShellBlast = 314,     // 314-317
};
constexpr int kAttrProps[4] = {0x1100, 0x1300, 0x3100, 0x3300};
constexpr int kAttrTruck = 0x3700;  // 128 x 64
constexpr int kAttrTrooper = 0x1100;
constexpr int kAttrShell = 0x0000;
constexpr int kAttrShellBlast = 0x1100;

constexpr int kTruckDriveVx = -384;
constexpr int kTrooperVy = 384;
constexpr int kBarrageShellVx = -2048;
constexpr int kShellBlastFrames = 12, kShellBlastFrameLength = 4, kShellBlastHurtingFrames = 3;
constexpr int kTruckWreckFrames = 30;

struct TroopPropScripts {
    ScriptWriter<640> block{troop_id(kTroopPropScripts)};
    std::array<ScriptPos, 4> prop{};
    ScriptPos truck_drive = 0, truck_halt = 0, truck_leave = 0, truck_wreck = 0;
    std::array<ScriptPos, 2> trooper{};       // down, up
    std::array<ScriptPos, 2> trooper_shadow{};
    ScriptPos trooper_shadow_stand = 0;
    ScriptPos barrage = 0, barrage_shell = 0;
    ScriptPos shell_blast = 0;
};

constexpr TroopPropScripts build_troop_prop_scripts() {
    TroopPropScripts s;
    auto& w = s.block;
    for (int i = 0; i < 4; ++i) {
        s.prop[i] = w.frame(255, kSpriteProp + i, kAttrProps[i], 0, 0);
        w.go(s.prop[i]);
    }
    // Driving: two pictures of 3 frames, the tick once a cycle.
    s.truck_drive = w.frame(3, kSpriteTruck, kAttrTruck, kTruckDriveVx, 0);
    w.frame(3, kSpriteTruck + 1, kAttrTruck, kTruckDriveVx, 0);
    w.call(troop_id(kTroopTruckTick));
    w.go(s.truck_drive);
    // The halt: slowing down, the bigger box, a stop, then drops for ever.
    s.truck_halt = w.frame(3, kSpriteTruck, kAttrTruck, -256, 0);
    w.frame(3, kSpriteTruck + 1, kAttrTruck, -192, 0);
    w.frame(3, kSpriteTruck, kAttrTruck, -128, 0);
    w.call(troop_id(kTroopGrowBox4));
    w.frame(20, kSpriteTruck, kAttrTruck, 0, 0);
    const ScriptPos drops = w.frame(6, kSpriteTruck, kAttrTruck, 0, 0);
    w.call(troop_id(kTroopTruckTick));
    for (int i = 1; i < 5; ++i) {
        w.frame(6, kSpriteTruck, kAttrTruck, 0, 0);
        w.call(troop_id(kTroopTruckTick));
    }
    w.call(troop_id(kTroopTruckDrop));
    w.go(drops);
    s.truck_leave = w.end();
    s.truck_wreck = w.frame(kTruckWreckFrames, kSpriteTruckWreck, kAttrTruck, 0, 0);
    w.end();
    // Paratroopers: out of the truck, drifting left, landing, then a soldier.
    for (int side = 0; side < 2; ++side) {
        const int vy = side == 0 ? kTrooperVy : -kTrooperVy;
        s.trooper[side] = w.frame(10, kSpriteTrooper, kAttrTrooper, 0, vy);
        w.frame(6, kSpriteTrooper + 1, kAttrTrooper, -192, vy);
        w.frame(6, kSpriteTrooper, kAttrTrooper, -384, vy);
        w.frame(6, kSpriteTrooper + 1, kAttrTrooper, -576, vy);
        w.call(troop_id(kTroopTrooperLandShadow));
        w.frame(1, kSpriteTrooper, kAttrTrooper, -8 * 256, 0);  // the jump: 8 pixels back
        w.frame(12, kSpriteTrooper, kAttrTrooper, 0, 0);
        w.call(troop_id(kTroopTrooperBecomeSoldier));
        w.end();
        s.trooper_shadow[side] = w.frame(255, kSpriteTrooperShadow, kAttrTrooper, 0, vy);
        w.go(s.trooper_shadow[side]);
    }
    s.trooper_shadow_stand = w.frame(4, kSpriteTrooperShadow, kAttrTrooper, 0, 0);
    w.frame(4, kSpriteTrooperShadow + 1, kAttrTrooper, 0, 0);
    w.go(s.trooper_shadow_stand);
    // The barrage controller is a blank frame; its shells fly 8 pixels a frame.
    s.barrage = w.frame(200, 0, 0, 0, 0);
    w.go(s.barrage);
    s.barrage_shell = w.frame(4, kSpriteShellBarrage, kAttrShell, kBarrageShellVx, 0);
    w.frame(4, kSpriteShellBarrage + 1, kAttrShell, kBarrageShellVx, 0);
    w.frame(4, kSpriteShellBarrage + 2, kAttrShell, kBarrageShellVx, 0);
    w.go(s.barrage_shell);
    // The shell explosion: its sound, twelve still frames; harmless after the third.
    s.shell_blast = w.call(enemy_call(kCallExplosionSound));
    for (int i = 0; i < kShellBlastFrames; ++i) {
        if (i == kShellBlastHurtingFrames) w.call(troop_id(kTroopSetIntangible));
        w.frame(kShellBlastFrameLength, kSpriteShellBlast + i % 4, kAttrShellBlast, 0, 0);
    }
    w.end();
    return s;
}

inline constexpr TroopPropScripts troop_prop_scripts = build_troop_prop_scripts();

}  // namespace mira2
