// The layout of GALVO's effect bank (SE.DAT): 200 effects of equal length,
// each behind its 48-byte header, every one played once at full volume at its
// recorded rate. The shell reads it through game_sound_tables()
// (sound_tables.cpp); the test disc's writer lays the file out by it.
#pragma once
#include <cstdint>

#include "shell/platform/sound/game_sound_tables.h"

namespace galvo {

constexpr int32_t kEffectCount = 200;
constexpr int32_t kEffectHeader = 48;
constexpr int32_t kEffectBytes = 1024;

constexpr SeBankEntry effect_entry(int32_t i) {
    return SeBankEntry{kEffectHeader + i * (kEffectHeader + kEffectBytes), kEffectBytes, 0, 128, 4096, -1};
}

}  // namespace galvo
