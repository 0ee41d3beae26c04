// The scripts of the enemy bullets, pellets, shells and puffs, and the shared
// explosion script: one script block of the enemies' segment, built as a
// constant. The pictures are our own sprite numbers.
//
// A bullet's flight script for a direction is its step call followed by one
// frame that moves it in that direction: the step call runs the frame and
// puts the script back on itself, so the step is made every frame without a
// goto (a goto may only lead to a frame record).
#pragma once
#include <array>
#include <cstdint>

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/enemies.h"

namespace mira2 {

constexpr int kBulletDirections = 32;
constexpr int kExplosionFrames = 12;
constexpr int kExplosionFrameLength = 4;
constexpr int kSmallBurstFrames = 2;
constexpr int kSmallBurstFrameLength = 3;

// Our pictures.
enum BulletSprite : int16_t {
    kSpriteRifleBullet = 40,
    kSpriteTurretBullet,
    kSpritePellet,       // and the next: the pellet's two pictures
    kSpriteShell = 44,   // and the next
    kSpriteSmallBurst = 46,  // and the next
    kSpriteExplosion = 48,   // 48-51
    kSpriteShellPuff = 52,   // and the next
    kSpritePuff = 54,        // and the next
};
constexpr int kAttrSmall = 0x0000;   // 16 x 16
constexpr int kAttrBlast = 0x1100;   // 32 x 32

struct BulletScripts {
    ScriptWriter<1280> block{enemy_block(kBlockBullets)};
    std::array<ScriptPos, kBulletDirections> rifle_flight{};
    std::array<ScriptPos, kBulletDirections> turret_flight{};
    std::array<ScriptPos, kBulletDirections> shell_flight{};
    ScriptPos small_burst = 0;
    ScriptPos pellet = 0;
    ScriptPos shell_start = 0;
    ScriptPos explosion = 0;
    ScriptPos shell_puff = 0;
    ScriptPos puff = 0;
};

constexpr BulletScripts build_bullet_scripts() {
    BulletScripts s;
    auto& w = s.block;
    for (int d = 0; d < kBulletDirections; ++d) {
        s.rifle_flight[d] = w.call(enemy_call(kCallRifleBulletStep));
        w.frame_cmd(1, kSpriteRifleBullet, kAttrSmall, d);
    }
    for (int d = 0; d < kBulletDirections; ++d) {
        s.turret_flight[d] = w.call(enemy_call(kCallBulletStep));
        w.frame_cmd(1, kSpriteTurretBullet, kAttrSmall, d);
    }
    s.small_burst = w.here();
    for (int i = 0; i < kSmallBurstFrames; ++i) w.frame(kSmallBurstFrameLength, kSpriteSmallBurst + i, kAttrSmall, 0, 0);
    w.end();
    // The pellet: one still frame, the launch, then two pictures in turn.
    s.pellet = w.frame(1, kSpritePellet, kAttrSmall, 0, 0);
    w.call(enemy_call(kCallPelletLaunch));
    const ScriptPos pellet_loop = w.frame_cmd(4, kSpritePellet, kAttrSmall, kVelocityKeep);
    w.frame_cmd(4, kSpritePellet + 1, kAttrSmall, kVelocityKeep);
    w.go(pellet_loop);
    // The shell: one still frame, then the flight of its direction.
    s.shell_start = w.frame(1, kSpriteShell, kAttrSmall, 0, 0);
    w.call(enemy_call(kCallShellLaunch));
    for (int d = 0; d < kBulletDirections; ++d) {
        s.shell_flight[d] = w.frame_cmd(4, kSpriteShell, kAttrSmall, d);
        w.frame_cmd(4, kSpriteShell + 1, kAttrSmall, kVelocityKeep);
        w.go(s.shell_flight[d]);
    }
    // The shared explosion: its sound, then twelve still frames of 4; it hurts
    // to its end (the props' shell explosion is the one that turns harmless).
    s.explosion = w.call(enemy_call(kCallExplosionSound));
    for (int i = 0; i < kExplosionFrames; ++i) w.frame(kExplosionFrameLength, kSpriteExplosion + i % 4, kAttrBlast, 0, 0);
    w.end();
    s.shell_puff = w.frame(4, kSpriteShellPuff, kAttrSmall, 0, 0);
    w.frame(4, kSpriteShellPuff + 1, kAttrSmall, 0, 0);
    w.frame(4, kSpriteShellPuff, kAttrSmall, 0, 0);
    w.end();
    // The puff drifts in direction 0.
    s.puff = w.frame_cmd(6, kSpritePuff, kAttrSmall, 0);
    w.frame_cmd(6, kSpritePuff + 1, kAttrSmall, kVelocityKeep);
    w.frame_cmd(6, kSpritePuff, kAttrSmall, kVelocityKeep);
    w.end();
    return s;
}

inline constexpr BulletScripts bullet_scripts = build_bullet_scripts();

}  // namespace mira2
