// The stand-alone guide plate and windows: the plate's states, the framed
// window's opening, rows and title, the band's and the box's heights and
// places in both orientations.
#include <gtest/gtest.h>

#include "shell/graphics/windows/band_window.h"
#include "shell/graphics/windows/guide_plate.h"
#include "shell/graphics/windows/normal_window.h"
#include "shell/graphics/windows/rect_window.h"
#include "shell/graphics/windows/tests/window_test_support.h"

namespace {

using namespace window_test;

// Flat and textured records are different structs, so the type has to be checked before the
// rectangle is read.
std::vector<int32_t> box(const SprPrimHeader* h) {
    if (h->type == kSprRectFlat) return {flat(h).x, flat(h).y, flat(h).w, flat(h).h};
    return {tex(h).x, tex(h).y, tex(h).w, tex(h).h};
}

// Follows one plate through create, open, close, open again and destroy, counting the records it
// draws at each stage.
TEST(GuidePlate, DrawsOnlyWhileOpenAndKeepsItsLayout) {
    with_windows(3, [](CWindowMng&) {
        CGuidePlate plate;
        // Set before Create, which lays the guide out: type 3 has two icons, and two cells are
        // expected below.
        plate.guide_type = 3;
        EXPECT_EQ(plate.Create(4, 5), 1);
        ASSERT_NE(plate.window, nullptr);
        EXPECT_EQ(plate.window->resources, &plate.resources);
        EXPECT_EQ(plate.resources.window_texture, kTexWindow);
        EXPECT_EQ(plate.window->cells.count, 2);
        EXPECT_TRUE(records_of([&] { plate.Draw(); }).empty());  // created, not open
        plate.Open();
        const size_t open = records_of([&] { plate.Draw(); }).size();
        // Three bar pieces and two icons make five records, so anything above that comes from the
        // captions.
        EXPECT_GT(open, 5u);
        plate.Close();
        EXPECT_TRUE(records_of([&] { plate.Draw(); }).empty());
        plate.Open();
        // An equal count after closing and reopening shows that the layout survived, since no
        // guide type was set in between.
        EXPECT_EQ(records_of([&] { plate.Draw(); }).size(), open);
        plate.Destroy();
        EXPECT_EQ(plate.window, nullptr);
        EXPECT_EQ(plate.state, kGuidePlateNone);
    });
}

// Checks the frame's rectangles halfway and fully open, then a window whose title is hidden.
TEST(NormalWindow, OpensOverTenUpdatesAndShowsItsTitleWhenFullyOpen) {
    with_windows(3, [](CWindowMng&) {
        CNormalWindow w;
        EXPECT_EQ(w.Create(100, 40, 108, 3, true), 1);
        EXPECT_EQ(w.width, 242);
        EXPECT_TRUE(records_of([&] { w.Draw(); }).empty());  // closed
        w.Open();
        for (int i = 0; i < 5; ++i) w.Update();
        auto half = records_of([&] { w.Draw(); });
        ASSERT_EQ(half.size(), 4u);  // caps and two rows, no title
        // At ratio 0.5 the 242 by 108 frame is 121 by 54. It moves in by half of what is missing,
        // 60.5 cut to 60 across and 27 down, and its cap is 25 high.
        EXPECT_EQ(box(half[0]), (std::vector<int32_t>{100 + 60, 40 + 27, 121, 25}));
        for (int i = 0; i < 5; ++i) w.Update();
        auto full = records_of([&] { w.Draw(); });
        ASSERT_EQ(full.size(), 6u);  // and the plate with its caption
        EXPECT_EQ(box(full[0]), (std::vector<int32_t>{100, 40, 242, 50}));
        EXPECT_EQ(box(full[1]), (std::vector<int32_t>{100, 90, 242, 4}));
        // The bottom cap follows the top cap and two rows: 40 + 50 + 2 * 4 = 98.
        EXPECT_EQ(box(full[3]), (std::vector<int32_t>{100, 98, 242, 50}));
        EXPECT_EQ(full[0]->group, -1);
        EXPECT_EQ(full[4]->group, w.resources.group);  // the title at the window's place
        CSharedRef<CSpriteMng> sm;
        // The frame carries its own screen position, but the title relies on the group standing at
        // the window's x.
        EXPECT_EQ(sm->Group(w.resources.group)->x, 100.0f);
        // A window created with the title hidden.
        CNormalWindow plain;
        // Height 100 is just the two caps with no rows between them, hence two records once it is
        // open.
        plain.Create(0, 0, 100, 1, false);
        plain.Open();
        for (int i = 0; i < 10; ++i) plain.Update();
        EXPECT_EQ(records_of([&] { plain.Draw(); }).size(), 2u);
    });
}

TEST(BandWindow, OpensInFiveStepsAcrossOrDownTheScreen) {
    with_windows(3, [](CWindowMng&) {
        CBandWindow band;
        band.Setup(2, 0);
        band.Open();
        std::vector<int32_t> heights;
        for (int i = 0; i < 5; ++i) band.Update(), heights.push_back(band.height.value);
        // A fifth of 272 is 54.4, so the steps are cut to whole pixels. Five steps of 54 would
        // stop at 270, so the last one has to land on the target itself.
        EXPECT_EQ(heights, (std::vector<int32_t>{54, 108, 162, 216, 272}));
        band.Setup(2, 1);
        EXPECT_EQ(band.full, 480);
        // The height is set directly to get a half-open band without stepping it; 100 wide on a
        // 480 screen puts it at (480 - 100) / 2 = 190.
        band.height.value = 100;
        const auto recs = records_of([&] { band.Draw(); });
        ASSERT_EQ(recs.size(), 1u);
        EXPECT_EQ(box(recs[0]), (std::vector<int32_t>{190, 0, 100, 272}));
        EXPECT_EQ(recs[0]->texture, kTexWhite);
        EXPECT_EQ(recs[0]->uv_flags & kUvTurnRight, kUvTurnRight);
    });
}

TEST(RectWindow, ABoxWithAnInvertedInnerBorder) {
    EXPECT_EQ(CRectWindow::Inverted(0xFF000000), 0xFFFFFFFFu);
    EXPECT_EQ(CRectWindow::Inverted(0x800000FF), 0xFFFFFF00u);  // half-transparent red: opaque cyan lines
    with_windows(3, [](CWindowMng&) {
        CRectWindow r;
        r.Setup(100, 50, 120, 60, 1, 0xFF000000);
        EXPECT_TRUE(records_of([&] { r.Draw(); }).empty());
        r.Open();
        for (int i = 0; i < 5; ++i) r.Update();
        auto recs = records_of([&] { r.Draw(); });
        ASSERT_EQ(recs.size(), 5u);
        EXPECT_EQ(box(recs[0]), (std::vector<int32_t>{100, 50, 120, 60}));
        // Record 2 is the right-hand line: x is 100 + 120 - 3 = 217, y is 50 + 2 = 52 and its
        // height is 60 - 5 = 55.
        EXPECT_EQ(box(recs[2]), (std::vector<int32_t>{217, 52, 1, 55}));
        EXPECT_EQ(flat(recs[1]).color, 0xFFFFFFFFu);
        r.SetOrientation(1);
        recs = records_of([&] { r.Draw(); });
        EXPECT_EQ(box(recs[0]), (std::vector<int32_t>{100 + 60 - 30, 136 - 60, 60, 120}));
        // The common Create does nothing for this class and returns 0; Setup is what prepares the
        // box.
        EXPECT_EQ(r.Create(0, 0, 0, 0, 0), 0);
    });
}

}  // namespace
