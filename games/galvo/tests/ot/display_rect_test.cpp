// Where the picture lies on the 480 x 272 screen: the display rectangle by
// display mode and screen size, and the lines cut from the picture.
#include "games/galvo/tests/ot/ot_fixture.h"

namespace galvo {
namespace {

TEST_F(OtTest, DisplayRectangleByModeAndScreenSize) {
    struct Case {
        int32_t mode, size, width, height;
        PsxLayoutRect rect;
    };
    const Case cases[] = {
        // Fitted to the height: 362 x 272.
        {3, 0, 320, 240, {59, 0, 421, 272}},
        // As cut: 320 x 220.
        {3, 1, 320, 240, {80, 26, 400, 246}},
        {3, 2, 320, 240, {0, 0, 480, 272}},
        // Turned: (480 - 220) / 2 and (272 - 320) / 2.
        {2, 1, 320, 240, {130, -24, 350, 296}},
        {2, 0, 320, 240, {59, 0, 421, 272}},
        {2, 2, 320, 240, {0, 0, 480, 272}},
        // Display mode 1 cuts nothing and is 204 wide at size 0.
        {1, 0, 320, 240, {138, 0, 342, 272}},
        {1, 1, 320, 240, {80, 16, 400, 256}},
        // A picture narrower than high after the cut: 204 wide.
        {0, 0, 200, 240, {138, 0, 342, 272}},
        {0, 1, 640, 480, {-80, -94, 560, 366}},
    };
    harness::run_console([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "mode " << c.mode << " size " << c.size << " " << c.width << "x"
                                            << c.height);
            settings_set_display_mode(c.mode);
            settings_set_screen_size(c.size);
            psx_screen_layout(c.width, c.height);
            const PsxLayoutRect& r = psx_layout_rect();
            EXPECT_EQ(r.left, c.rect.left);
            EXPECT_EQ(r.top, c.rect.top);
            EXPECT_EQ(r.right, c.rect.right);
            EXPECT_EQ(r.bottom, c.rect.bottom);
            for (int i = 0; i < 4; ++i) EXPECT_EQ(display_screen_offsets()[i], 0);
        }
    });
}

TEST_F(OtTest, DisplayModeOneCutsNoLines) {
    struct Case {
        int32_t mode, left, top, right, bottom;
    };
    const Case cases[] = {{0, 0, 12, 0, 8}, {1, 0, 0, 0, 0}, {2, 0, 12, 0, 8}, {3, 0, 12, 0, 8}};
    for (const Case& c : cases) {
        int32_t left = -1, top = -1, right = -1, bottom = -1;
        psx_screen_crop(c.mode, &left, &top, &right, &bottom);
        EXPECT_EQ(left, c.left) << c.mode;
        EXPECT_EQ(top, c.top) << c.mode;
        EXPECT_EQ(right, c.right) << c.mode;
        EXPECT_EQ(bottom, c.bottom) << c.mode;
    }
}

}  // namespace
}  // namespace galvo
