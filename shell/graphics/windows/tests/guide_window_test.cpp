// Button icons and the guide bar: icon columns and sizes, the rotated
// display's placing, the guide layouts (the stick option's direction icons
// included) and the bar's pieces.
#include <gtest/gtest.h>

#include "shell/graphics/windows/cell_list.h"
#include "shell/graphics/windows/guide_window.h"
#include "shell/graphics/windows/tests/window_test_support.h"
#include "shell/platform/game_interface.h"
#include "shell/save/system_data.h"
#include "testing/fake_game/fake_game.h"

namespace {

using namespace window_test;

// Checks where icons lie in the button image, then how scale, dimming and visibility reach the
// drawn records.
TEST(CellList, IconColumnsAndDimmedCells) {
    EXPECT_EQ(CCellList::IconRect(3).u0, 60);
    EXPECT_EQ(CCellList::IconRect(4).u0, 80);
    EXPECT_EQ(CCellList::IconRect(5).u1, 132);
    EXPECT_EQ(CCellList::IconRect(6).u0, 140);
    with_windows(3, [](CWindowMng& wm) {
        CCellList cells;
        wm.Add(&cells, 0);
        cells.Resize(3);
        cells.SetCell(0, 4);
        cells.SetPosition(0, 10, 20);
        cells.SetCell(1, 1);
        cells.cells[1].bright = 0;
        cells.SetScale(2.0f);
        cells.SetCell(5, 1);  // ignored
        const auto recs = records_of([&] { cells.Draw(); });
        ASSERT_EQ(recs.size(), 2u);  // cell 2 stays invisible
        // Icon 4 is 26 by 15 in the image, so scale 2 draws it 52 by 30. The position is not
        // scaled and stays at (10, 20).
        EXPECT_EQ((std::vector<int32_t>{tex(recs[0]).x, tex(recs[0]).y, tex(recs[0]).w, tex(recs[0]).h}),
                  (std::vector<int32_t>{10, 20, 52, 30}));
        EXPECT_EQ(recs[0]->texture, kTexPspButton);
        EXPECT_EQ(tex(recs[0]).color, 0xFFFFFFFFu);
        // A cell with bright 0 is still drawn; it stays white and only its alpha drops to 0x40.
        EXPECT_EQ(tex(recs[1]).color, 0x40FFFFFFu);
        // Cells draw with no group, in screen coordinates, until UseWindowGroup gives them the
        // window manager's.
        EXPECT_EQ(recs[0]->group, -1);
        cells.UseWindowGroup();
        EXPECT_EQ(cells.group, wm.Resources().group);
    });
}

TEST(CellList, OnTheRotatedDisplayACellIsTurnedAboutItsCorner) {
    with_windows(2, [](CWindowMng& wm) {
        CCellList cells;
        wm.Add(&cells, 0);
        cells.Resize(1);
        cells.SetCell(0, 0);
        cells.SetPosition(0, 100, 50);
        const auto recs = records_of([&] { cells.Draw(); });
        ASSERT_EQ(recs.size(), 1u);
        const SprRectTex& r = tex(recs[0]);
        // The 20 by 15 icon becomes 15 by 20. Its y of 50 is measured from the right edge, so x is
        // 480 - (50 + 15) = 415, and its old x of 100 becomes y.
        EXPECT_EQ((std::vector<int32_t>{r.x, r.y, r.w, r.h}), (std::vector<int32_t>{480 - 65, 100, 15, 20}));
        EXPECT_EQ(r.head.uv_flags & kUvTurnRight, kUvTurnRight);
        EXPECT_EQ(r.uv[1].u, 20);  // texture coordinates of the unrotated image
    });
}

// Icons (number, x) and captions (slot, message, x) of a laid-out guide.
struct Layout {
    std::vector<std::pair<int32_t, int32_t>> icons;
    std::vector<std::vector<int32_t>> captions;
};
// Takes every cell in list order but only the captions in use, and leaves y out, so the table
// below compares numbers, messages and x positions.
Layout layout_of(const CGuideWindow& g) {
    Layout l;
    for (int32_t i = 0; i < g.cells.count; ++i) l.icons.push_back({g.cells.cells[i].cell, g.cells.cells[i].x});
    for (const GuideCaption& c : g.captions)
        if (c.used) l.captions.push_back({c.message_slot, c.message, c.x});
    return l;
}

// Runs each guide type through the real settings lookup and compares the whole layout. In the rows
// with direction icons, these come last in the list but stand 20 pixels left of their button, as
// 18 does beside 38.
TEST(GuideWindow, LayoutsOnTheNormalAndTheRotatedDisplay) {
    const struct {
        int32_t mode, type, stick;
        Layout want;
    } cases[] = {
        {3, 1, 0, {{{2, 210}}, {{0, 14, 234}}}},
        {3, 6, 0, {{{2, 20}, {1, 130}, {3, 230}, {5, 334}}, {{0, 14, 40}, {0, 118, 150}, {0, 53, 250}, {0, 54, 360}}}},
        {3, 15, 0, {{{2, 210}}, {{1, 30, 234}}}},
        {2, 1, 1, {{{2, 106}, {9, 86}}, {{0, 14, 130}}}},
        {2, 3, 0, {{{2, 60}, {1, 150}}, {{0, 14, 84}, {0, 15, 174}}}},
        {2, 3, 1, {{{2, 38}, {1, 168}, {9, 18}, {8, 148}}, {{0, 14, 62}, {0, 15, 192}}}},
        {3, 3, 1, {{{2, 130}, {1, 290}}, {{0, 14, 154}, {0, 15, 314}}}},  // the option needs the rotated display
        {2, 12, 0, {{{2, 20}, {3, 130}, {0, 230}, {1, 334}}, {{0, 120, 40}, {0, 121, 150}, {0, 123, 250}, {0, 118, 360}}}},
    };
    for (const auto& c : cases) {
        with_windows(c.mode, [&](CWindowMng& wm) {
            CSharedRef<CSystemData> sd;
            const int32_t player = sd->localPlayer;
            // The key layout with the stick option is set in every case, so only the display mode
            // and the stick value decide whether direction icons appear.
            fake_game::set_key_layout(5, kKeyLayoutStickOption);
            settings_block()->Player(player)[GameSettings::kStickDirection] = c.stick;
            CGuideWindow g;
            wm.Add(&g, 0);
            g.SetGuide(c.type);
            const Layout got = layout_of(g);
            EXPECT_EQ(got.icons, c.want.icons) << "mode " << c.mode << " type " << c.type;
            EXPECT_EQ(got.captions, c.want.captions) << "mode " << c.mode << " type " << c.type;
            EXPECT_EQ(g.cells.group, g.group);
            // The checks above are EXPECTs, which do not leave the lambda, so the setting goes
            // back to 0 even after a mismatch.
            settings_block()->Player(player)[GameSettings::kStickDirection] = 0;
        });
    }
}

// Covers both ends of the type range, in an order that matters: type 3 has to come first, so that
// there are two icons for type 25 to keep.
TEST(GuideWindow, TypeZeroClearsAndAnUnknownTypeKeepsTheIconsWithoutCaptions) {
    with_windows(3, [](CWindowMng& wm) {
        CGuideWindow g;
        wm.Add(&g, 0);
        g.SetGuide(3);
        g.SetGuide(25);
        EXPECT_EQ(g.cells.count, 2);
        EXPECT_TRUE(layout_of(g).captions.empty());
        g.SetGuide(0);
        EXPECT_EQ(g.cells.count, 0);
        // Captions are numbered 0 to 3, so 4 is the first index past the end and must change
        // nothing.
        g.SetButton(4, 0, 1, 0, 0);  // ignored
        EXPECT_TRUE(layout_of(g).captions.empty());
    });
}

// Draws the same guide in both display modes and checks the group's place together with the middle
// piece, since only the two combined give the position on screen.
TEST(GuideWindow, TheBarRunsAlongTheBottomOrTheRotatedLeftEdge) {
    for (int32_t mode : {3, 2}) {
        with_windows(mode, [&](CWindowMng& wm) {
            CGuideWindow g;
            wm.Add(&g, 0);
            g.SetGuide(1);
            const auto recs = records_of([&] { g.Draw(); });
            // Three bar pieces, one icon, the caption's glyphs.
            ASSERT_GT(recs.size(), 4u);
            CSharedRef<CSpriteMng> sm;
            const CSprGroup* grp = sm->Group(g.group);
            const SprRectTex& mid = tex(recs[1]);
            if (mode == 3) {
                // The bar is 24 high, so on a 272-line screen it starts at 248. Its middle piece
                // fills the 480 width less 24 at each end, which is 432.
                EXPECT_EQ(grp->y, 248.0f);
                EXPECT_EQ((std::vector<int32_t>{mid.x, mid.y, mid.w, mid.h}), (std::vector<int32_t>{24, 0, 432, 24}));
            } else {
                // The group stands at -456 and the piece at 456 inside it, which puts the bar at
                // screen column 0. The middle is 272 less 24 at each end, so 224 long.
                EXPECT_EQ(grp->x, -456.0f);
                EXPECT_EQ((std::vector<int32_t>{mid.x, mid.y, mid.w, mid.h}), (std::vector<int32_t>{456, 24, 24, 224}));
            }
            EXPECT_EQ(recs[3]->texture, kTexPspButton);
            EXPECT_EQ(tex(recs[4]).color, 0xFF000000u);  // the caption, black
            EXPECT_EQ(recs[4]->group, g.group);
        });
    }
}

}  // namespace
