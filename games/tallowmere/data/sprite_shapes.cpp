/*
 * Defines two constant lookup tables; the zero entry heading the shadow table keeps its index
 * equal to the size.
 */
#include "games/tallowmere/data/sprite_shapes.h"

namespace tallowmere {

const AnchorOffset kAnchorOffsetTable[kAnchorOffsets] = {
    {-8, 8}, {-16, 16}, {-24, 24}, {-32, 32}, {-32, 40}, {-16, 32}, {-24, 40}, {-48, 48},
};

namespace {
// Size 3 gives 3 entries, code 0x0F03, offset -24 (half of three 16-pixel tiles) and attribute
// 0x0200, the count less one in the high byte.
constexpr ShadowShape shadow(int n) {
    return {static_cast<uint16_t>(n), static_cast<uint16_t>(0x0F00 + n), static_cast<int16_t>(-8 * n),
            static_cast<uint16_t>((n - 1) * 256)};
}
}  // namespace

const ShadowShape kShadowTable[kShadowSizes] = {
    {0, 0, 0, 0}, shadow(1),  shadow(2),  shadow(3),  shadow(4),  shadow(5),  shadow(6),  shadow(7),  shadow(8),
    shadow(9),    shadow(10), shadow(11), shadow(12), shadow(13), shadow(14), shadow(15), shadow(16),
};

}  // namespace tallowmere
