// Descriptors of the module's spawn lists, built in place: sub-type (bit 7
// the last of a list), type, index, scroll layer (0xff: fixed to the
// screen), param, a spare byte, row 0, x, y.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/scripts/spawn_lists.h"

namespace galvo {

using Descriptor = std::array<uint8_t, kSpawnDescriptorBytes>;

constexpr Descriptor descriptor(uint8_t sub_type, uint8_t type, uint8_t index, int16_t x, int16_t y,
                                bool last = true) {
    return {static_cast<uint8_t>(sub_type | (last ? kSpawnLast : 0)), type, index, 0xFF, 0, 0, 0, 0,
            static_cast<uint8_t>(x & 0xFF), static_cast<uint8_t>(static_cast<uint16_t>(x) >> 8),
            static_cast<uint8_t>(y & 0xFF), static_cast<uint8_t>(static_cast<uint16_t>(y) >> 8)};
}

// A list of descriptors, the last one marked.
template <size_t N>
constexpr std::array<uint8_t, N * kSpawnDescriptorBytes> descriptor_list(const Descriptor (&items)[N]) {
    std::array<uint8_t, N * kSpawnDescriptorBytes> list{};
    for (size_t i = 0; i < N; ++i)
        for (size_t b = 0; b < kSpawnDescriptorBytes; ++b) list[i * kSpawnDescriptorBytes + b] = items[i][b];
    list[(N - 1) * kSpawnDescriptorBytes] |= kSpawnLast;
    return list;
}

// Spawns one descriptor (effect_spawn_list) with byte 2 (the index) and,
// when `param` is not negative, byte 4 (param) replaced; null when the pool
// is full.
EffectObject* spawn_with(const Descriptor& d, uint8_t index, int32_t param = -1);
// Spawns one descriptor with its sub-type replaced and its variant (the
// effect fields' byte that names a side or a look) set; null when the pool
// is full.
EffectObject* spawn_variant(const Descriptor& d, uint8_t sub_type, int8_t variant);

}  // namespace galvo
