// The stage spawn lists as our code writes them: entries packed into the
// 12-byte descriptors that effect_spawn_list_pools reads (pool, sub-type with
// bit 7 on the last, type, param, scroll layer, variant, then little-endian
// scroll row, x and y).
#pragma once
#include <cstddef>
#include <cstdint>

#include "games/galvo/engine/battle/planes/stage_spawn.h"

namespace galvo {

struct SpawnEntry {
    uint8_t pool, sub_type, type, param, scroll_layer;
    int8_t variant;
    int16_t row, x, y;
};

template <size_t N>
struct SpawnList {
    uint8_t bytes[N * kStageSpawnBytes];
    constexpr explicit SpawnList(const SpawnEntry (&entries)[N]) : bytes{} {
        for (size_t i = 0; i < N; ++i) {
            const SpawnEntry& e = entries[i];
            uint8_t* d = bytes + i * kStageSpawnBytes;
            d[0] = e.pool;
            d[1] = uint8_t((e.sub_type & 0x7F) | (i + 1 == N ? 0x80 : 0));
            d[2] = e.type;
            d[3] = e.param;
            d[4] = e.scroll_layer;
            d[5] = uint8_t(e.variant);
            const int16_t words[3] = {e.row, e.x, e.y};
            for (int w = 0; w < 3; ++w) {
                d[6 + 2 * w] = uint8_t(uint16_t(words[w]) & 0xFF);
                d[7 + 2 * w] = uint8_t(uint16_t(words[w]) >> 8);
            }
        }
    }
};

}  // namespace galvo
