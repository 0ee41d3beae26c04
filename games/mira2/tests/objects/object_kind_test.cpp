// The kind builder and the pixel conversions the families build their data
// and positions with: a kind starts active on its first script frame with
// every value it does not name 0, and a 16.16 position's whole part is a
// 16-bit screen word both ways.
#include <gtest/gtest.h>

#include <cstring>

#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/engine/object_kind.h"

namespace {

using namespace mira2;

// The record of a kind that names only its list, flags, handlers and script.
ObjectDescriptor plain_kind(uint8_t layer, uint8_t flags, uint32_t active, uint32_t other, ScriptPos script) {
    ObjectDescriptor d{};
    d.state = 128;  // active
    d.anim_timer = 1;  // its first frame record read on its first frame
    d.layer = layer;
    d.flags = flags;
    d.handler_active = active;
    d.handler_other = other;
    d.script = script;
    return d;
}

bool same(const ObjectDescriptor& a, const ObjectDescriptor& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(Mira2ObjectKind, StartsActiveOnItsFirstFrameWithEveryOtherValueZero) {
    EXPECT_TRUE(same(ObjectKind(3, 0x1E, 0x1234, 0x0805, 0x00020040), plain_kind(3, 0x1E, 0x1234, 0x0805, 0x00020040)));
    EXPECT_TRUE(same(ObjectKind(255, 0, 0, 0), plain_kind(255, 0, 0, 0, 0)));  // no script named
}

TEST(Mira2ObjectKind, EachNamedValueLandsInItsOwnField) {
    const ObjectDescriptor d = ObjectKind(1, 0x41, 7, 8)
                                   .attack(15)
                                   .score(12)
                                   .speed(40)
                                   .item(3)
                                   .hp(400)
                                   .touch(6, 7)
                                   .touch_at(-8, 2)
                                   .shot(12, 5)
                                   .class_b(2);
    ObjectDescriptor expected = plain_kind(1, 0x41, 7, 8, 0);
    expected.attack = 15;
    expected.score_kind = 12;
    expected.speed_class = 40;
    expected.is_item = 3;
    expected.hp = 400;
    expected.touch_w = 6;
    expected.touch_h = 7;
    expected.touch_dx = -8;
    expected.touch_dy = 2;
    expected.shot_w = 12;
    expected.shot_h = 5;
    expected.class_b = 2;
    EXPECT_TRUE(same(d, expected));

    const ObjectDescriptor both = ObjectKind(0, 0, 0, 0).boxes(20, 56);
    EXPECT_EQ(both.touch_w, 20);
    EXPECT_EQ(both.touch_h, 56);
    EXPECT_EQ(both.shot_w, 20);
    EXPECT_EQ(both.shot_h, 56);

    // A later value replaces an earlier one; state and timer can be named too.
    const ObjectDescriptor again =
        ObjectKind(2, 0, 1, 2).active(9).other(10).layer(5).flags(0x1F).state(64).anim_timer(0);
    EXPECT_EQ(again.handler_active, 9u);
    EXPECT_EQ(again.handler_other, 10u);
    EXPECT_EQ(again.layer, 5);
    EXPECT_EQ(again.flags, 0x1F);
    EXPECT_EQ(again.state, 64);
    EXPECT_EQ(again.anim_timer, 0);
}

TEST(Mira2Pixels, AWholePartIsASixteenBitWordBothWays) {
    struct Case {
        int pixels;
        uint32_t fixed;
    };
    const Case cases[] = {
        {0, 0x00000000u},
        {192, 0x00C00000u},
        {-1, 0xFFFF0000u},
        {-64, 0xFFC00000u},
        {0x7FFF, 0x7FFF0000u},
        {0x8000, 0x80000000u},
        {0x12345, 0x23450000u},  // above 16 bits: only the low word counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pixels);
        EXPECT_EQ(static_cast<uint32_t>(fixed_pixels(c.pixels)), c.fixed);
        EXPECT_EQ(whole_pixels(static_cast<int32_t>(c.fixed)), static_cast<int16_t>(c.pixels));
    }
    // The fraction never reaches the whole part.
    EXPECT_EQ(whole_pixels(static_cast<int32_t>(0x00C0FFFFu)), 192);
    EXPECT_EQ(whole_pixels(static_cast<int32_t>(0xFFFF8000u)), -1);
}

}  // namespace
