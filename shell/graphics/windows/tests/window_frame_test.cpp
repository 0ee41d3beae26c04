// The window frame and the popup frame: their movements, their size rounded
// to whole blocks at the end position, the corners cut to a low frame, and
// when each hides and reports closed.
#include <gtest/gtest.h>

#include "shell/graphics/windows/popup_frame.h"
#include "shell/graphics/windows/tests/window_test_support.h"
#include "shell/graphics/windows/window_frame.h"
#include "shell/shell_reset.h"

namespace {

using namespace window_test;

// Gives a textured record's place and size as one vector, so that a failed comparison prints all
// four numbers. The record must be a textured rectangle; flat_rect does the same for the
// untextured ones.
std::vector<int32_t> rect(const SprPrimHeader* h) {
    const SprRectTex& r = tex(h);
    return {r.x, r.y, r.w, r.h};
}
std::vector<int32_t> flat_rect(const SprPrimHeader* h) {
    const SprRectFlat& r = flat(h);
    return {r.x, r.y, r.w, r.h};
}

// Open takes the centre and the size. GetRect gives the size as asked, while Draw rounds it up to
// a multiple of four, so the height of 101 is drawn as 104.
TEST(WindowFrame, OpensToItsRectangleAndDrawsItRoundedUpToBlocksOfFour) {
    with_windows(3, [](CWindowMng& wm) {
        CWindowFrame f;
        wm.Add(&f, 0);
        f.Open(240, 136, 200, 101);
        // Starts at 1 because the call that ends the loop is not counted in its body.
        int updates = 1;
        while (f.Update() == 0) ++updates;
        EXPECT_EQ(updates, 10);
        int32_t x, y, w, h;
        f.GetRect(&x, &y, &w, &h);
        // The top left is the centre less half the size: 240 - 100 = 140 and 136 - 101 / 2 = 86,
        // with the half cut to 50.
        EXPECT_EQ((std::vector<int32_t>{x, y, w, h}), (std::vector<int32_t>{140, 86, 200, 101}));
        const auto recs = records_of([&] { f.Draw(); });
        // The order is fixed and the checks below rely on it: three fills, four corners, four edge
        // lines.
        ASSERT_EQ(recs.size(), 11u);
        CSharedRef<CSpriteMng> sm;
        const CSprGroup* g = sm->Group(wm.Resources().group);
        // The frame's position goes into the group, and the records hold places relative to it.
        // Other widgets drawing in this group therefore move along with the frame.
        EXPECT_EQ(g->x, 140.0f);
        EXPECT_EQ(g->y, 86.0f);
        // Fills from the pause tile, nearest, one texel a pixel.
        EXPECT_EQ(rect(recs[0]), (std::vector<int32_t>{14, 2, 172, 100}));
        EXPECT_EQ(recs[0]->texture, kTexPauseTile);
        EXPECT_EQ(recs[0]->min_filter, kSprFilterNearest);
        EXPECT_EQ(tex(recs[0]).uv[3].u, 172);
        // The right fill ends where the bottom-right corner starts: 54 + 36 = 90.
        EXPECT_EQ(rect(recs[2]), (std::vector<int32_t>{186, 54, 12, 36}));
        // Corners: top-left, bottom-right, bottom-left, top-right.
        EXPECT_EQ(rect(recs[3]), (std::vector<int32_t>{0, 0, 14, 14}));
        EXPECT_EQ(rect(recs[4]), (std::vector<int32_t>{186, 90, 14, 14}));
        // Placed from the rounded height: 104 - 54 = 50.
        EXPECT_EQ(rect(recs[5]), (std::vector<int32_t>{0, 50, 18, 54}));
        EXPECT_EQ(rect(recs[6]), (std::vector<int32_t>{182, 0, 18, 54}));
        for (int i = 3; i < 7; ++i) EXPECT_EQ(recs[i]->texture, kTexWindow);
        // Edge lines, grey.
        EXPECT_EQ(flat_rect(recs[8]), (std::vector<int32_t>{12, 102, 176, 2}));
        EXPECT_EQ(flat_rect(recs[10]), (std::vector<int32_t>{198, 12, 2, 80}));
        EXPECT_EQ(flat(recs[10]).color, 0xFF626262u);
        for (const auto* r : recs) EXPECT_EQ(r->group, wm.Resources().group);
    });
}

TEST(WindowFrame, ALowFrameCutsItsTallCorners) {
    with_windows(3, [](CWindowMng& wm) {
        CWindowFrame f;
        wm.Add(&f, 0);
        f.Open(100, 100, 80, 40);
        while (f.Update() == 0) {
        }
        const auto recs = records_of([&] { f.Draw(); });
        ASSERT_EQ(recs.size(), 11u);
        // The bottom-left keeps its bottom 40 rows, the top-right its top 40.
        EXPECT_EQ(rect(recs[5]), (std::vector<int32_t>{0, 0, 18, 40}));
        // A cut corner loses the rows away from its own edge of the frame. The bottom one starts
        // lower in the texture, at 153, and the top one stops earlier, at 179; cutting the other
        // ends would lose the outer border.
        EXPECT_EQ(tex(recs[5]).uv[0].v, 193 - 40);
        EXPECT_EQ(rect(recs[6]), (std::vector<int32_t>{62, 0, 18, 40}));
        EXPECT_EQ(tex(recs[6]).uv[2].v, 139 + 40);
        // Between the corners there would be 40 - 54 - 14 = -28 rows left.
        EXPECT_EQ(rect(recs[1]), (std::vector<int32_t>{2, 14, 12, 0}));  // fills never below 0
    });
}

TEST(WindowFrame, ClosingHidesOnTheEighthCallAndEndsOnTheTenth) {
    CWindowFrame f;
    f.Open(240, 136, 100, 100);
    while (f.Update() == 0) {
    }
    // Hidden and closed are different moments: on calls 8 and 9 the frame is already invisible but
    // Close still returns 0, so the caller goes on until it returns 1.
    for (int call = 1; call <= 10; ++call) {
        const int done = f.Close();
        EXPECT_EQ(f.visible, call < 8) << call;
        EXPECT_EQ(done, call == 10 ? 1 : 0) << call;
    }
    int32_t x, y, w, h;
    f.GetRect(&x, &y, &w, &h);
    // The frame has shrunk to a point at its centre, (240, 136).
    EXPECT_EQ((std::vector<int32_t>{x, y, w, h}), (std::vector<int32_t>{240, 240 - 104, 0, 0}));
    EXPECT_FALSE(f.closing);
}

TEST(WindowFrame, WithoutResourcesOrHiddenNothingIsDrawn) {
    gtest_support::with_pack({}, [] {
        CWindowFrame f;
        f.Open(240, 136, 100, 100);
        // The frame was never added to a manager, so its resources are null and Draw leaves
        // without a record.
        EXPECT_TRUE(records_of([&] { f.Draw(); }).empty());
        WindowResources res;
        f.resources = &res;
        f.visible = false;
        EXPECT_TRUE(records_of([&] { f.Draw(); }).empty());
    });
}

TEST(PopupFrame, OpensToWholeBlocksWithItsTallCornersCut) {
    with_windows(3, [](CWindowMng& wm) {
        CPopupFrame p;
        wm.Add(&p, 0);
        p.Open(240, 136, 150, 50);
        while (p.Update() == 0) {
        }
        const auto recs = records_of([&] { p.Draw(); });
        ASSERT_EQ(recs.size(), 11u);
        // The size is rounded in both directions, and the fill lies between the 18 pixel corners:
        // 152 - 36 = 116.
        EXPECT_EQ(rect(recs[0]), (std::vector<int32_t>{18, 2, 116, 48}));  // 152 x 52
        EXPECT_EQ(recs[0]->texture, kTexTitleTile);
        EXPECT_EQ(rect(recs[1]), (std::vector<int32_t>{2, 14, 16, 0}));
        EXPECT_EQ(rect(recs[3]), (std::vector<int32_t>{0, 0, 18, 14}));
        EXPECT_EQ(rect(recs[4]), (std::vector<int32_t>{134, 38, 18, 14}));
        EXPECT_EQ(rect(recs[5]), (std::vector<int32_t>{0, 0, 18, 52}));   // bottom 52 rows
        // As with the window frame, the bottom corner keeps its lower rows, from 284 - 52 = 232,
        // and the top one its upper rows, to 226 + 52 = 278.
        EXPECT_EQ(tex(recs[5]).uv[0].v, 284 - 52);
        EXPECT_EQ(rect(recs[6]), (std::vector<int32_t>{134, 0, 18, 52}));  // top 52 rows
        EXPECT_EQ(tex(recs[6]).uv[3].v, 226 + 52);
        EXPECT_EQ(flat(recs[7]).color, 0xFFFFFFFFu);
    });
}

TEST(PopupFrame, ClosingHidesFromTheNinthCallAndOnlyOneClosesAtATime) {
    // The closing state is shared by all popups, so it is cleared first; a closing left unfinished
    // elsewhere would otherwise upset the counts below.
    popup_frame_reset();
    CPopupFrame a, b;
    a.Open(240, 136, 100, 60);
    b.Open(100, 100, 40, 40);
    // While a still moves, the || skips b's update, so b starts only when a is done. From then on
    // a is updated again each time round and has to keep reporting that it is finished.
    while (a.Update() == 0 || b.Update() == 0) {
    }
    for (int call = 1; call <= 10; ++call) {
        const int done = a.Close();
        EXPECT_EQ(a.visible, call < 9) << call;
        EXPECT_EQ(done, call == 10 ? 1 : 0) << call;
    }
    // The shared flag is clear again: the next frame starts its own closing.
    for (int call = 1; call < 10; ++call) EXPECT_EQ(b.Close(), 0);
    EXPECT_EQ(b.Close(), 1);
}

}  // namespace
