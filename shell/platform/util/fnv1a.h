// FNV-1a of 32 bits: the digest of a game's state that the wireless frame
// lines print, so that two consoles in lockstep can be compared frame by
// frame. Start with kFnv1aStart and fold in each block of state in turn.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr uint32_t kFnv1aStart = 2166136261u;

inline uint32_t fnv1a(uint32_t h, const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 16777619u;
    }
    return h;
}
