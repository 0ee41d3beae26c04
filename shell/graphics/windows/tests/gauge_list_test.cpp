// Gauges and title plates: the fill's width for a value, the frame's colour,
// the plate and caption strip a title draws, and the caption read back off
// the drawn plate.
#include <gtest/gtest.h>

#include "shell/graphics/windows/gauge_list.h"
#include "shell/graphics/windows/tests/window_test_support.h"
#include "shell/graphics/windows/title_plate.h"
#include "testing/disc_text/disc_shapes.h"
#include "tools/testdisc/disc_windows.h"

namespace {

using namespace window_test;

TEST(GaugeList, TheFillFollowsTheValueUnderAnOrangeFrame) {
    EXPECT_EQ(CGaugeList::FillWidth(50), 92);
    EXPECT_EQ(CGaugeList::FillWidth(100), 184);
    EXPECT_EQ(CGaugeList::FillWidth(0), 0);
    with_windows(3, [](CWindowMng& wm) {
        CGaugeList gauges(2);
        wm.Add(&gauges, 0);
        gauges.SetPosition(0, 100, 60);
        gauges.SetValue(0, 50);
        gauges.SetPosition(1, 100, 90);
        gauges.SetValue(1, 33);
        gauges.SetValue(2, 70);  // ignored
        const auto recs = records_of([&] { gauges.Draw(); });
        ASSERT_EQ(recs.size(), 4u);
        const SprRectTex& fill = tex(recs[0]);
        EXPECT_EQ((std::vector<int32_t>{fill.x, fill.y, fill.w, fill.h}), (std::vector<int32_t>{107, 63, 92, 4}));
        const SprRectTex& frame = tex(recs[1]);
        EXPECT_EQ((std::vector<int32_t>{frame.x, frame.y, frame.w, frame.h}), (std::vector<int32_t>{100, 60, 198, 10}));
        EXPECT_EQ(frame.color, 0xFF0080F0u);
        EXPECT_EQ(tex(recs[2]).w, 60);
    });
}

TEST(TitlePlate, PlateAndCaptionStripCentredInThePlateWidth) {
    with_windows(3, [](CWindowMng& wm) {
        CTitlePlate plate;
        wm.Add(&plate, 0);
        plate.width = 242;
        plate.title = 6;
        auto recs = records_of([&] { plate.Draw(); });
        ASSERT_EQ(recs.size(), 2u);
        EXPECT_EQ(tex(recs[0]).x, 121 - 72);
        EXPECT_EQ(tex(recs[0]).y, 2);
        EXPECT_EQ(tex(recs[0]).w, 145);
        EXPECT_EQ(recs[1]->texture, kTexKyaramoji);
        EXPECT_EQ((std::vector<int32_t>{tex(recs[1]).x, tex(recs[1]).y, tex(recs[1]).uv[0].v, tex(recs[1]).uv[3].v}),
                  (std::vector<int32_t>{121 - 72 + 32, 21 / 2 - 3, 60, 70}));
        plate.title = 3;  // a plate of its own
        recs = records_of([&] { plate.Draw(); });
        EXPECT_EQ(tex(recs[0]).uv[0].v, 193);
        EXPECT_EQ(tex(recs[0]).w, 144);
        plate.title = 999;
        recs = records_of([&] { plate.Draw(); });
        EXPECT_EQ(tex(recs[1]).uv[0].v, 30);
        plate.title = -1;
        EXPECT_EQ(records_of([&] { plate.Draw(); }).size(), 1u);
        plate.visible = 0;
        EXPECT_TRUE(records_of([&] { plate.Draw(); }).empty());
    });
}

// Each menu's title plate shows its name: the caption drawn over the plate
// reads, white on the plate's colour, as the screen's name.
TEST(TitlePlate, EachMenusCaptionReadsAsItsName) {
    const struct {
        int32_t title;
        const char* name;
    } menus[] = {{3, "PLAY MODE"}, {6, "PAUSE"}, {7, "DISPLAY"}, {8, "SOUND"}, {9, "CONTROLS"}, {999, "PLAY MODE"}};
    const std::vector<harness::Shape> words = disc_text::caption_shapes(testdisc::title_captions(), 84, 10);
    for (const auto& m : menus) {
        SCOPED_TRACE(m.name);
        with_windows(3, [&](CWindowMng& wm) {
            CTitlePlate plate;
            wm.Add(&plate, 0);
            plate.width = 242;
            plate.title = m.title;
            plate.Draw();
            const console::Rgba pic = draw_picture("title_plate");
            // The caption's box: 32 right of the plate's left edge (121 - 72),
            // 3 above the middle of the plate (21 high; title 3's 18).
            const int32_t y = (m.title == 3 ? 18 : 21) / 2 - 3;
            const uint32_t under = m.title == 3 ? testdisc::kWinPlate3 : testdisc::kWinPlate;
            const harness::InkMask seen =
                harness::ink_of(pic, 49 + 32, y, 84, 10, harness::nearer_to(testdisc::kCaptionInk, under));
            EXPECT_EQ(harness::read_shape(seen, words, 30), m.name);
        });
    }
}

}  // namespace
