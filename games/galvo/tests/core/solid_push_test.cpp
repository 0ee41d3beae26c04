// A fighter against the running solid object: stands on it, is pushed out,
// or is left alone.
#include "games/galvo/engine/core/solid_push.h"

#include <gtest/gtest.h>

#include "games/galvo/tests/core/core_guard.h"

namespace galvo {
namespace {

using SolidPushTest = CoreGuard;

// The pixel goes into the high 16 bits and the fraction into the low 16: fixed(200, 0x1234) is
// 0x00C81234. The shift is done unsigned because shifting a negative signed value left is
// undefined before C++20.
int32_t fixed(int32_t px, uint16_t fraction = 0) { return int32_t(uint32_t(px) << 16 | fraction); }

// In the rows, object_contact is 1 after a push to the right, 2 after a push to the left and 0
// without one; result is 1 only where the fighter ends up standing.
struct Case {
    const char* what;
    int16_t half_width;
    int32_t fx, fy;
    int16_t vy;
    int32_t result;
    int32_t x_after, y_after;  // pixels
    uint8_t object_contact, over_solid, on_solid;
};

// Here d = 200 - fx and h = 148 - fy, 148 being the y of a standing fighter. At (156, 120), d = 44
// and w = 72, so the depth is 72 - 44 = 28; h is also 28, and the fighter is lifted to 148. At y
// 40, h is 108, so it goes out to the nearer side instead: x 150 to 200 - 72 = 128, x 250 to 272.
TEST_F(SolidPushTest, StandsOnPushesOutOrLeavesAlone) {
    // The object at pixel (200, 100); w = half width + 72.
    const Case cases[] = {
        {"clear to the left: d + w = 2w", 0, 128, 40, 0, 0, 128, 40, 0, 0, 0},
        {"at the limit: d + w = 0", 0, 272, 40, 0, 0, 272, 40, 0, 0, 0},
        {"just inside on the right: d = -71", 0, 271, 40, 0, 0, 272, 40, 1, 0, 0},
        {"left side, low: pushed left", 0, 150, 40, 0, 0, 128, 40, 2, 0, 0},
        {"right side, low: pushed right", 0, 250, 40, 0, 0, 272, 40, 1, 0, 0},
        {"wider fighter overlaps sooner", 8, 125, 40, 0, 0, 120, 40, 2, 0, 0},
        {"on top: h = 28, depth 67", 0, 195, 120, 0, 1, 195, 148, 0, 1, 1},
        {"on top, depth equal to h = 28", 0, 156, 120, 0, 1, 156, 148, 0, 1, 1},
        {"on top but rising", 0, 195, 120, 0x100, 0, 128, 120, 2, 0, 0},
        {"falling onto it", 0, 195, 120, -0x200, 1, 195, 148, 0, 1, 1},
        {"h = 38 is too deep to stand", 0, 195, 110, 0, 0, 128, 110, 2, 0, 0},
        {"above it: h < 0 only touches", 0, 195, 200, 0, 0, 195, 200, 0, 1, 0},
    };
    static EffectObject solid;  // the running object's address is kept in 32 bits
    solid = EffectObject{};
    solid.x = fixed(200);
    solid.y = fixed(100);
    hot_state().current_effect = &solid;
    for (const Case& c : cases) {
        EffectObject f{};
        f.half_width = c.half_width;
        // Nonzero fractions make a write to the whole coordinate, instead of its pixel half, show
        // up below.
        f.x = fixed(c.fx, 0x1234);
        f.y = fixed(c.fy, 0x5678);
        f.vy = c.vy;
        f.object_contact = 3;  // cleared by every call
        f.on_solid = 1;
        EXPECT_EQ(solid_object_push(&f), c.result) << c.what;
        EXPECT_EQ(f.x >> 16, c.x_after) << c.what;
        EXPECT_EQ(f.y >> 16, c.y_after) << c.what;
        EXPECT_EQ(f.x & 0xFFFF, 0x1234) << c.what;  // only the pixel moves
        EXPECT_EQ(f.y & 0xFFFF, 0x5678) << c.what;
        EXPECT_EQ(f.object_contact, c.object_contact) << c.what;
        EXPECT_EQ(f.over_solid, c.over_solid) << c.what;
        EXPECT_EQ(f.on_solid, c.on_solid) << c.what;
    }
}

TEST_F(SolidPushTest, NoSolidObjectLeavesTheFighterWhereItIs) {
    hot_state().current_effect = nullptr;
    EffectObject f{};
    f.x = fixed(150);
    f.y = fixed(40);
    // Both flags start set, so the test proves they are cleared even when there is no object to
    // measure against.
    f.on_solid = 1;
    f.object_contact = 1;
    EXPECT_EQ(solid_object_push(&f), 0);
    EXPECT_EQ(f.x, fixed(150));
    EXPECT_EQ(f.on_solid, 0);
    EXPECT_EQ(f.object_contact, 0);
}

}  // namespace
}  // namespace galvo
