// The emitters' scripts (our own pictures and timings): the emitter's
// invisible loop, and the sprites it drops: the default puff, the large and
// the small burst, a debris piece and a falling fragment. Each sprite's
// script ends with the end command, which frees it.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/segments/vehicles.h"

namespace mira2 {

constexpr int16_t kSpriteBlank = 14;  // the blank sprite the puff flickers with
constexpr int16_t kSpritePuff = 0x200;
constexpr int16_t kSpriteLargeBurst = 0x210;
constexpr int16_t kSpriteSmallBurst = 0x220;
constexpr int16_t kSpriteDebris = 0x230;
constexpr int16_t kSpriteFragment = 0x238;
constexpr uint16_t kAttr16 = 0x0000, kAttr32 = 0x1100, kAttr48 = 0x2200;

// The puff's drift: 1.125 pixels right and 0.5 down a frame.
constexpr int16_t kPuffVx = 288, kPuffVy = 128;

inline constexpr int16_t emitter_idle_script[] = {
    1, 0, kAttr16, 0, 0,
    MIRA2_SCRIPT_GOTO(vehicles_script(kVsEmitterIdle, 0)),
};

inline constexpr int16_t puff_script[] = {
    1, kSpritePuff, kAttr16, kPuffVx, kPuffVy,     1, kSpriteBlank, kAttr16, kPuffVx, kPuffVy,
    1, kSpritePuff, kAttr16, kPuffVx, kPuffVy,     1, kSpriteBlank, kAttr16, kPuffVx, kPuffVy,
    1, kSpritePuff + 1, kAttr16, kPuffVx, kPuffVy, 1, kSpriteBlank, kAttr16, kPuffVx, kPuffVy,
    1, kSpritePuff + 1, kAttr16, kPuffVx, kPuffVy, 1, kSpriteBlank, kAttr16, kPuffVx, kPuffVy,
    1, kSpritePuff + 2, kAttr16, kPuffVx, kPuffVy, 1, kSpriteBlank, kAttr16, kPuffVx, kPuffVy,
    1, kSpritePuff + 2, kAttr16, kPuffVx, kPuffVy, 1, kSpriteBlank, kAttr16, kPuffVx, kPuffVy,
    kScriptEnd,
};

inline constexpr int16_t large_burst_script[] = {
    3, kSpriteLargeBurst, kAttr48, 0, 0,     3, kSpriteLargeBurst + 1, kAttr48, 0, 0,
    3, kSpriteLargeBurst + 2, kAttr48, 0, 0, 3, kSpriteLargeBurst + 3, kAttr48, 0, 0,
    3, kSpriteLargeBurst + 4, kAttr48, 0, 0, 3, kSpriteLargeBurst + 5, kAttr48, 0, 0,
    kScriptEnd,
};

inline constexpr int16_t small_burst_script[] = {
    3, kSpriteSmallBurst, kAttr32, 0, 0,     3, kSpriteSmallBurst + 1, kAttr32, 0, 0,
    3, kSpriteSmallBurst + 2, kAttr32, 0, 0, 3, kSpriteSmallBurst + 3, kAttr32, 0, 0,
    kScriptEnd,
};

inline constexpr int16_t debris_script[] = {
    4, kSpriteDebris, kAttr16, 0, 0,     4, kSpriteDebris + 1, kAttr16, 0, 0,
    4, kSpriteDebris + 2, kAttr16, 0, 0, 4, kSpriteDebris + 3, kAttr16, 0, 0,
    kScriptEnd,
};

// The fragment keeps the velocity its emitter gave it.
inline constexpr int16_t fragment_script[] = {
    6, kSpriteFragment, kAttr16, kScriptVelocityCommand, kVelocityKeep,
    6, kSpriteFragment + 1, kAttr16, kScriptVelocityCommand, kVelocityKeep,
    6, kSpriteFragment + 2, kAttr16, kScriptVelocityCommand, kVelocityKeep,
    6, kSpriteFragment + 3, kAttr16, kScriptVelocityCommand, kVelocityKeep,
    kScriptEnd,
};

}  // namespace mira2
