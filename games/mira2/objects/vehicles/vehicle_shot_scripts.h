// The vehicles' shot step lists (our own pictures): 10-byte frame records
// (countdown, sprite, attribute, vx, vy; vx 255 keeps the velocity), calls of
// the vehicles' shot routines, gotos and ends.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/segments/vehicles.h"
#include "games/mira2/objects/shots/player_shot.h"
#include "games/mira2/objects/shots/shot_engine.h"

namespace mira2 {

constexpr int16_t kSpriteShell = 0x340, kSpriteBullet = 0x341, kSpriteRocket = 0x342, kSpriteTwin = 0x343;
constexpr int16_t kSpriteBlastBig = 0x348, kSpriteSpark = 0x350, kSpriteCloud = 0x354, kSpriteFlash = 0x358,
                  kSpriteWake = 0x35C;
constexpr int16_t kAttrShot = 0x0000, kAttrBlast = 0x2200;
constexpr int16_t K = kShotKeepVelocity;

inline constexpr int16_t shot_fly_script[] = {
    200, kSpriteBullet, kAttrShot, K, 0, MIRA2_SCRIPT_GOTO(vehicles_script(kVsShotFly, 0)),
};
inline constexpr int16_t shell_blast_script[] = {
    4, kSpriteBlastBig, kAttrBlast, 0, 0,     4, kSpriteBlastBig + 1, kAttrBlast, 0, 0,
    4, kSpriteBlastBig + 2, kAttrBlast, 0, 0, 4, kSpriteBlastBig + 3, kAttrBlast, 0, 0,
    kScriptEnd,
};
inline constexpr int16_t shot_spark_script[] = {
    2, kSpriteSpark, kAttrShot, 0, 0, 2, kSpriteSpark + 1, kAttrShot, 0, 0, kScriptEnd,
};
// 12 frames, the four blasts, 16 frames, the box off (28), 12 frames: 40.
inline constexpr int16_t rocket_blast_script[] = {
    12, kSpriteBlastBig, kAttrBlast, 0, 0,
    MIRA2_SCRIPT_CALL(routine_id(kSegmentVehicles, kVscRocketBlasts)),
    16, kSpriteBlastBig + 1, kAttrBlast, 0, 0,
    MIRA2_SCRIPT_CALL(routine_id(kSegmentVehicles, kVscBoxOff)),
    12, kSpriteBlastBig + 2, kAttrBlast, 0, 0,
    kScriptEnd,
};
// 24 frames, the box off, 16 frames: 40.
inline constexpr int16_t blast_script[] = {
    24, kSpriteBlastBig, kAttrBlast, 0, 0,
    MIRA2_SCRIPT_CALL(routine_id(kSegmentVehicles, kVscBoxOff)),
    16, kSpriteBlastBig + 3, kAttrBlast, 0, 0,
    kScriptEnd,
};
inline constexpr int16_t back_blast_script[] = {
    12, kSpriteCloud, kAttrBlast, 0, 0, 12, kSpriteCloud + 1, kAttrBlast, 0, 0,
    12, kSpriteCloud + 2, kAttrBlast, 0, 0, kScriptEnd,
};
inline constexpr int16_t rocket_flash_script[] = {
    7, kSpriteFlash, kAttrShot, 0, 0, 7, kSpriteFlash + 1, kAttrShot, 0, 0,
    7, kSpriteFlash + 2, kAttrShot, 0, 0, kScriptEnd,
};
inline constexpr int16_t wake_script[] = {
    4, kSpriteWake, kAttrShot, 0, 0, 4, kSpriteWake + 1, kAttrShot, 0, 0, kScriptEnd,
};

}  // namespace mira2
