// The widgets in pictures: a window frame holding an item list with its
// cursor and a gauge, a popup frame and a guide plate, drawn from the test
// disc's window images at known places on the normal display (mode 3) and on
// the rotated one (mode 2), checked by pixels and by the checked-in hash of
// each picture.
#include <gtest/gtest.h>

#include "shell/graphics/windows/gauge_list.h"
#include "shell/graphics/windows/guide_plate.h"
#include "shell/graphics/windows/item_list.h"
#include "shell/graphics/windows/popup_frame.h"
#include "shell/graphics/windows/tests/window_test_support.h"
#include "shell/graphics/windows/window_frame.h"
#include "tools/testdisc/disc_windows.h"

namespace {

using namespace window_test;
using gtest_support::as5551;

struct Scene {
    int32_t mode;
    int32_t frame_x, frame_y;  // the frame's centre (260 x 150)
    int32_t popup_x, popup_y;  // the popup's centre (120 x 100)
    uint64_t hash;             // the checked-in picture
};
// The rotated display lays the menus out in a turned 272 x 480 space.
const Scene kScenes[] = {
    {3, 170, 110, 390, 100, 0x037006a111f823cbull},
    {2, 136, 120, 136, 330, 0x4142120643b89a0bull},
};

// Where a point of the (unturned) menu space shows on the screen.
void screen_of(int32_t mode, int32_t ux, int32_t uy, int32_t* sx, int32_t* sy) {
    if (mode == 2) {
        *sx = 479 - uy, *sy = ux;
    } else {
        *sx = ux, *sy = uy;
    }
}

TEST(WidgetPictures, FrameItemsCursorGaugePopupAndGuideInBothDisplayModes) {
    for (const Scene& s : kScenes) {
        SCOPED_TRACE(s.mode);
        with_windows(s.mode, [&](CWindowMng& wm) {
            CWindowFrame frame;
            CItemList items(2);
            CGaugeList gauge(1);
            CPopupFrame popup;
            for (CWidget* w : std::initializer_list<CWidget*>{&frame, &items, &gauge}) wm.Add(w, 1);
            // A frame moves the group its widgets draw in: the popup, a
            // window of its own, draws in a group of its own.
            WindowResources popup_resources = wm.Resources();
            CSharedRef<CSpriteMng> sm;
            popup_resources.group = sm->CreateGroup();
            popup.resources = &popup_resources;
            frame.Open(s.frame_x, s.frame_y, 260, 150);
            popup.Open(s.popup_x, s.popup_y, 120, 100);
            while (frame.Update() == 0 || popup.Update() == 0) {
            }
            // Items and gauge are placed in the frame.
            const int32_t left = s.frame_x - 130, top = s.frame_y - 75;
            items.SetItem(0, 20, 25, 200);
            items.SetItem(1, 20, 45, 200);
            items.SetText(0, 0, 0);
            items.SetText(1, 0, 1);
            items.Select(1);  // the cursor on the second item
            gauge.SetPosition(0, 20, 85);
            gauge.SetValue(0, 50);
            CGuidePlate guide;
            guide.guide_type = 3;
            guide.Create(1, 2);
            guide.Open();

            wm.DrawAll();
            popup.Draw();
            // Black, as the menus write on their bars.
            items.DrawText(0, 0xFF000000, 0, 0);
            items.DrawText(1, 0xFF000000, 0, 0);
            guide.Draw();
            const console::Rgba pic = draw_picture(s.mode == 3 ? "widgets_mode3" : "widgets_mode2");

            const int32_t pl = s.popup_x - 60, pt = s.popup_y - 50;
            const struct { const char* what; int32_t ux, uy; uint32_t colour; } points[] = {
                {"frame corner", left + 4, top + 4, testdisc::kWinCorner},
                {"frame edge", left + 100, top, 0xFF626262},
                {"frame fill", left + 20, top + 133, testdisc::kWinFillA},
                {"item bar", left + 150, top + 31, testdisc::kWinItem},
                {"item cap", left + 24, top + 31, testdisc::kWinItemCap},
                {"cursor bar", left + 150, top + 51, testdisc::kWinItemSelected},
                {"gauge fill", left + 40, top + 89, testdisc::kWinGaugeFill},
                {"gauge frame", left + 100, top + 85, 0xFF0080F0},
                {"gauge frame, clear inside", left + 150, top + 89, testdisc::kWinFillB},
                {"popup corner", pl + 4, pt + 4, testdisc::kWinPopupCorner},
                {"popup edge", pl + 60, pt + 1, 0xFFFFFFFF},
                {"popup fill", pl + 30, pt + 30, 0xFF006666},
            };
            for (const auto& p : points) {
                int32_t x = 0, y = 0;
                screen_of(s.mode, p.ux, p.uy, &x, &y);
                EXPECT_EQ(at(pic, x, y), as5551(p.colour)) << p.what << " at " << x << ", " << y;
            }
            // The plate's own resources are never turned: the bar and its
            // icons stay along the bottom of the screen.
            EXPECT_EQ(at(pic, 240, 252), as5551(testdisc::kWinGuide));
            EXPECT_EQ(at(pic, 140, 258), as5551(testdisc::button_icon_colour(2)));
            EXPECT_EQ(at(pic, 300, 258), as5551(testdisc::button_icon_colour(1)));
            EXPECT_EQ(console::rgba_hash(pic), s.hash) << std::hex << "0x" << console::rgba_hash(pic);
            sm->ReleaseGroup(popup_resources.group);
        });
    }
}

}  // namespace
