// The item list: selection and its cursor bar, the bars' pieces and sizes,
// styles, out-of-range indices, and where its texts go.
#include <gtest/gtest.h>

#include "shell/graphics/windows/item_list.h"
#include "shell/graphics/windows/tests/window_test_support.h"
#include "shell/graphics/windows/window_pieces.h"

namespace {

using namespace window_test;

// GetSelected does two jobs: its return value is the number of items, 3 here whatever is selected,
// and its two outputs give the text of the selected item. With nothing selected the outputs are
// -1, so a caller has to look at them and not at the return value.
TEST(ItemList, SelectMovesTheCursorAndMinusOneDeselects) {
    CItemList list(3);
    for (int i = 0; i < 3; ++i) {
        list.SetItem(i, 100, 50 + 20 * i, 200);
        // Each item gets its own message number, so the message read back tells which item is
        // selected: 11 can only be item 1.
        list.SetText(i, 0, 10 + i);
    }
    int32_t slot = 0, message = 0;
    EXPECT_EQ(list.GetSelected(&slot, &message), 3);
    EXPECT_EQ(slot, -1);
    list.Select(1);
    list.GetSelected(&slot, &message);
    EXPECT_EQ(message, 11);
    list.Select(2);  // the cursor moves: one selected item at a time
    // Selecting item 2 puts item 1 back to plain shown, so the caller need not deselect first.
    EXPECT_EQ(list.items[1].state, kItemShown);
    EXPECT_EQ(list.items[2].state, kItemSelected);
    list.Select(-1);
    list.GetSelected(&slot, &message);
    EXPECT_EQ(slot, -1);
    EXPECT_EQ(message, -1);
    // Indices past the count are ignored.
    list.SetItem(3, 0, 0, 10);
    list.Select(7);
    list.GetSelected(&slot, &message);
    EXPECT_EQ(message, -1);
    int32_t x = 0, y = 0, w = 0;
    list.GetTextArea(0, &x, &y, &w);
    // The text area lies between the two 12 pixel caps: x is 100 + 12, the width 200 - 2 * 12 =
    // 176, and y is the item's own.
    EXPECT_EQ((std::vector<int32_t>{x, y, w}), (std::vector<int32_t>{112, 50, 176}));
}

TEST(ItemList, BarsAreThreePiecesAndTheSelectedOneIsTheCursor) {
    with_windows(3, [](CWindowMng& wm) {
        CItemList list(4);
        wm.Add(&list, 0);
        list.SetItem(0, 100, 50, 200);
        list.SetItem(1, 100, 70, 20);  // narrower than its caps
        list.SetItem(2, 100, 90, 200);
        list.SetItem(3, 100, 110, 200);
        list.items[3].no_bar = 1;
        list.Select(2);
        const auto recs = records_of([&] { list.Draw(); });
        // Three items with three pieces each. Item 3 has no_bar set and adds no record, so records
        // 0-2, 3-5 and 6-8 belong to items 0, 1 and 2.
        ASSERT_EQ(recs.size(), 9u);
        auto uv0 = [&](int i) { return tex(recs[i]).uv[0].u; };
        EXPECT_EQ(tex(recs[0]).x, 100);
        EXPECT_EQ(tex(recs[1]).x, 112);
        EXPECT_EQ(tex(recs[1]).w, 176);
        EXPECT_EQ(tex(recs[2]).x, 288);
        EXPECT_EQ(uv0(0), window_piece(kPieceItemLeft).u0);
        // 20 wide: two caps and a middle of width 0.
        EXPECT_EQ(tex(recs[4]).w, 0);
        // The middle would be 20 - 24 = -4 wide and is held at 0. The right cap follows the left
        // one at 100 + 12, so this bar covers 24 pixels, 4 more than its item.
        EXPECT_EQ(tex(recs[5]).x, 112);
        // The selected item uses the selected bar.
        EXPECT_EQ(uv0(6), window_piece(kPieceItemSelectedLeft).u0);
        EXPECT_EQ(uv0(7), window_piece(kPieceItemSelectedLeft + 1).u0);
        EXPECT_EQ(tex(recs[6]).y, 90);
        EXPECT_EQ(tex(recs[6]).h, 12);
        // Style 1 changes the bars of items not selected.
        list.style = 1;
        const auto styled = records_of([&] { list.Draw(); });
        EXPECT_EQ(tex(styled[0]).uv[0].u, window_piece(kPieceItemStyle1Left).u0);
        EXPECT_EQ(tex(styled[0]).uv[0].v, 116);
        // The cursor bar has priority over the style: item 2 is still selected and keeps its
        // pieces.
        EXPECT_EQ(tex(styled[6]).uv[0].u, window_piece(kPieceItemSelectedLeft).u0);
    });
}

TEST(ItemList, TextIsPlacedByItsAlignments) {
    with_windows(3, [](CWindowMng& wm) {
        CItemList list(1);
        wm.Add(&list, 0);
        list.SetItem(0, 100, 50, 200);
        list.SetText(0, 0, 0);  // "Resume"
        CSharedRef<CMessageManager> mm;
        int32_t tw = 0, th = 0;
        // The expected places are worked out from the measured size, so they hold for whatever
        // width the font gives this text.
        mm->Measure(0, 0, &tw, &th, -1);
        ASSERT_GT(tw, 0);
        // Horizontally 0, 1 and 2 mean left, centre and right, with the 12 pixel cap kept free at
        // both sides. Vertically they mean top, middle and bottom of the 12 pixel bar; top and
        // middle sit one pixel higher (50 - 1 = 49), bottom does not (50 + 12 - th).
        const struct { int32_t h, v, x, y; } cases[] = {
            {0, 0, 112, 49},
            {1, 1, 100 + 100 - tw / 2, 50 + 6 - th / 2 - 1},
            {2, 2, 300 - tw - 12, 62 - th},
        };
        for (const auto& c : cases) {
            const auto recs = records_of([&] { list.DrawText(0, 0xFFFFFFFF, c.h, c.v); });
            ASSERT_FALSE(recs.empty());
            EXPECT_EQ(tex(recs[0]).x, c.x) << c.h;
            EXPECT_EQ(tex(recs[0]).y, c.y) << c.v;
            EXPECT_EQ(recs[0]->group, wm.Resources().group);
        }
        // No message: nothing.
        list.SetText(0, -1, -1);
        EXPECT_TRUE(records_of([&] { list.DrawText(0, 0xFFFFFFFF, 0, 0); }).empty());
    });
}

}  // namespace
