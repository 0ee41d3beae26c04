// The constant tables the sprite-table builder reads besides the frame
// descriptors: the anchor offsets of a frame's first tile (entries 0-4 as the
// program has them, 5-7 our own) and the shadow table (sizes 1-16: a row of n
// tiles centred under the object; the tile codes are our own).
#pragma once
#include <cstdint>

namespace tallowmere {

struct AnchorOffset {
    int16_t dx, dy;
};
constexpr int32_t kAnchorOffsets = 8;
extern const AnchorOffset kAnchorOffsetTable[kAnchorOffsets];

struct ShadowShape {
    uint16_t entries;  // counted against the pieces budget
    uint16_t code;
    int16_t x_offset;
    uint16_t attribute;
};
constexpr int32_t kShadowSizes = 17;  // entry 0 unused
extern const ShadowShape kShadowTable[kShadowSizes];

}  // namespace tallowmere
