// The tile background: tile counts of both orientations, scrolling and its
// wrap, the grid it draws and the slot and group it owns.
#include <gtest/gtest.h>

#include "shell/graphics/sprites/texture_manager.h"
#include "shell/graphics/windows/tests/window_test_support.h"
#include "shell/graphics/windows/tile_background.h"
#include "tools/testdisc/test_images.h"

namespace {

using namespace window_test;

// One square image and one whose sides differ, so that a count taken from the wrong side shows up.
std::vector<testdisc::PackMember> tiles() {
    using F = testdisc::AimFormat;
    return {{"DATA/WALL/USA/LOGO.AIM", testdisc::checker_aim(F::k8888, 64, 64, 0xFF204080, 0xFF402010, 16)},
            {"DATA/TEST/TALL.AIM", testdisc::checker_aim(F::k8888, 60, 68, 0xFF204080, 0xFF402010, 4)}};
}

// The counts are the screen size divided by the tile size, rounded up, plus one tile that covers
// the gap opened by scrolling. For 64 x 64: 480 / 64 = 7.5 gives 8 + 1 = 9 across, and 272 / 64 =
// 4.25 gives 5 + 1 = 6 down.
TEST(TileBackground, TileCountsOfBothOrientations) {
    gtest_support::with_pack(tiles(), [] {
        CTileBackground square("DATA/WALL/USA/LOGO.AIM", 1, 0, 0, 0.4f, 0.3f);
        EXPECT_EQ((std::vector<int32_t>{square.tile_width, square.tile_height}), (std::vector<int32_t>{64, 64}));
        EXPECT_EQ((std::vector<int32_t>{square.tiles_across, square.tiles_down}), (std::vector<int32_t>{9, 6}));
        square.SetOrientation(1);
        EXPECT_EQ((std::vector<int32_t>{square.tiles_across, square.tiles_down}), (std::vector<int32_t>{6, 9}));
        square.SetOrientation(5);  // stored; the counts stay
        EXPECT_EQ(square.orientation, 5);
        EXPECT_EQ(square.tiles_across, 6);
        CTileBackground tall("DATA/TEST/TALL.AIM", 1, 0, 0, 0, 0);
        // An exact fit still gets the extra tile: 480 / 60 = 8 gives 9, and 272 / 68 = 4 gives 5.
        EXPECT_EQ((std::vector<int32_t>{tall.tiles_across, tall.tiles_down}), (std::vector<int32_t>{9, 5}));
    });
}

TEST(TileBackground, ScrollsAndWrapsAfterOneTile) {
    gtest_support::with_pack(tiles(), [] {
        CTileBackground b("DATA/WALL/USA/LOGO.AIM", 1, 0, 0, 0.4f, 0.3f);
        b.Update();
        EXPECT_FLOAT_EQ(b.scroll_x, -0.4f);
        b.Update();
        EXPECT_FLOAT_EQ(b.scroll_x, -0.8f);
        int updates = 2;
        while (b.scroll_x >= -64.0f) b.Update(), ++updates;
        // The sum of many 0.4f steps is not exact, so the crossing may come one update early or
        // late.
        EXPECT_NEAR(updates, 160, 1);  // about 64 / 0.4 steps to pass below minus the tile width
        b.Update();
        // The wrap comes on the update after the limit was passed, and it goes back to exactly 0:
        // the part beyond the tile width is dropped, not carried over.
        EXPECT_EQ(b.scroll_x, 0.0f);
        // Turned, the scroll grows and wraps once past the tile width.
        CTileBackground r("DATA/WALL/USA/LOGO.AIM", 1, 1, 0, 0.4f, 0.0f);
        while (r.scroll_x <= 64.0f) r.Update();
        EXPECT_GT(r.scroll_x, 64.0f);
        r.Update();
        EXPECT_EQ(r.scroll_x, 0.0f);
    });
}

TEST(TileBackground, DrawsTheGridInItsGroupAndGivesItsSlotBack) {
    gtest_support::with_pack(tiles(), [] {
        CSharedRef<CTextureMng> tm;
        CSharedRef<CSpriteMng> sm;
        int32_t slot = -1, group = -1;
        {
            // The inner scope ends the background's life before the checks below, which is why
            // slot and group are kept outside it.
            CTileBackground b("DATA/WALL/USA/LOGO.AIM", 1, 1, 0, 0.4f, 0.3f);
            slot = b.texture, group = b.group;
            // The texture must be given a slot above the fixed ones, or it would take the place of
            // an image the shell keeps there.
            ASSERT_GE(slot, kTextureFixedSlots);
            b.scroll_x = 2.7f, b.scroll_y = -0.6f;
            const auto recs = records_of([&] { b.Draw(); });
            // One record for each tile: 9 * 6 = 54 in either orientation.
            ASSERT_EQ(recs.size(), 54u);
            // Tile (0, 1) turned: rotate_point_90(0, 128) = (352, 0).
            const SprRectTex& t = tex(recs[1]);
            // The tile spans rows 64 to 128 before turning. Its lower edge becomes the left one,
            // at 480 - 128 = 352.
            EXPECT_EQ((std::vector<int32_t>{t.x, t.y, t.w, t.h}), (std::vector<int32_t>{352, 0, 64, 64}));
            EXPECT_EQ(t.head.uv_flags & kUvTurnRight, kUvTurnRight);
            EXPECT_EQ(t.head.group, group);
            // The group moves by whole pixels: 2.7 + 0.5 = 3.2 is cut to 3. The tile records
            // themselves do not contain the scroll.
            EXPECT_EQ(sm->Group(group)->x, 3.0f);
            EXPECT_EQ(sm->Group(group)->y, 0.0f);  // (-0.6 + 0.5) cut towards zero
        }
        EXPECT_EQ(tm->Slot(slot)->format, -1);
        EXPECT_FALSE(sm->Group(group)->in_use);
        // A missing image draws nothing and holds no slot.
        CTileBackground none("DATA/WALL/USA/NONE.AIM", 1, 0, 0, 0, 0);
        EXPECT_EQ(none.texture, -1);
        EXPECT_TRUE(records_of([&] { none.Draw(); }).empty());
    });
}

}  // namespace
