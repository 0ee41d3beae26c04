// The shots' step lists (code data of ours: the sprites and frame counts are
// our own, the timings those the weapons and the mega crash keep) and where
// each list lies in its script block.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/shots/shot_ids.h"

namespace mira2 {

// A bullet's list: a still frame at the muzzle, the speed call, a frame of
// 200 frames that keeps the velocity and a jump back to it.
constexpr uint32_t kBulletListBytes = 32;
constexpr int kFlameKinds = 6;

// The blocks of the shots segment, by ShotBlockIndex.
extern const ScriptBlock shot_script_blocks[kShotBlockCount];

ScriptPos gun_list(int pattern, int aim);       // pattern 1-3, aim 0-31
ScriptPos spread_list(int pattern);             // pattern 1-3
ScriptPos launcher_list(int level, int direction);  // level 0-9, direction 0-31
ScriptPos muzzle_flash_list();
ScriptPos spark_list();
ScriptPos spark_list_b();
ScriptPos blast_list(int level);                // one list for levels 0-1, 2-4, 5-7, 8-9
ScriptPos flame_list(int kind);                 // kind 0-5
ScriptPos flame_end_list(int kind);
ScriptPos crash_list_a();
ScriptPos crash_list_b();

// The sprites of our lists.
constexpr int16_t kSpriteGunBullet = 0x300;     // + pattern x 8 + aim / 4
constexpr int16_t kSpriteSpreadBullet = 0x320;  // + pattern
constexpr int16_t kSpriteShell = 0x328;         // + direction / 4
constexpr int16_t kSpriteFlash = 0x330;
constexpr int16_t kSpriteSpark = 0x334;
constexpr int16_t kSpriteBlast = 0x338;
constexpr int16_t kSpriteFlame = 0x340;         // + kind x 2
constexpr int16_t kSpriteCrash = 0x350;

}  // namespace mira2
