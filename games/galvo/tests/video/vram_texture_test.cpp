// A page slot is bound as a swizzled texture as it stands: read by the
// console's graphics engine as 256 x 256 4-bit or 128 x 256 8-bit texels, with
// its colours from the CLUT store.
#include <vector>

#include "console/graphics/tests/ge_test_util.h"
#include "games/galvo/tests/video/vram_fixture.h"

namespace galvo {
namespace {

namespace gu = console::gu;

// Keeps video memory as the test found it; the engine starts from power-on.
class VramTextureTest : public VramTest {
protected:
    void SetUp() override {
        VramTest::SetUp();
        console::map_console_memory();
        edram_.assign(console::edram(), console::edram() + console::kEdramSize);
        getest::fresh();
        gu::Enable(gu::kTexture2D);
        gu::TexFunc(gu::kTfxReplace, gu::kTccRgba);
    }
    void TearDown() override {
        std::memcpy(console::edram(), edram_.data(), edram_.size());
        VramTest::TearDown();
    }
    std::vector<uint8_t> edram_;
};

TEST_F(VramTextureTest, PageIsAFourBitTextureWithItsClutSlot) {
    // Page slot 1 (x 128-191); pixel (c 2, r 9) holds texels u 8-11, low nibble first.
    const uint16_t texels = 0x0021;
    const PsxRect rect{130, 9, 1, 1};
    vram_load_image(&rect, &texels);
    const uint16_t colours[16] = {0, 0x001F, 0x03E0};
    const uint16_t clut = clut_load16(colours, 32, 490);
    ASSERT_EQ(clut, 2);
    const uint16_t page = tpage_id(0, 0, 128, 0);
    ASSERT_EQ(page, 1);

    gu::ClutMode(gu::kPsm5551, 0, 0xFF, 0);
    gu::ClutLoad(1, clut_slot(clut));
    gu::TexMode(gu::kPsmT4, 0, 0, 1);
    gu::TexImage(0, 256, 256, 256, vram_page(page & 31));
    getest::sprite(0, 0, 256, 256, 0, 0, 256, 256);
    EXPECT_EQ(getest::pixel(8, 9), getest::kRed);
    EXPECT_EQ(getest::pixel(9, 9), getest::kGreen);
    EXPECT_EQ(getest::pixel(10, 9), 0);
    EXPECT_EQ(getest::pixel(8, 8), 0);
}

TEST_F(VramTextureTest, PageIsAnEightBitTextureWithSixteenClutSlots) {
    // Page slot 17 (x 128-191, y 256-511); pixel (c 5, r 3) holds texels u 10 and 11.
    const uint16_t texels = 0x1001;
    const PsxRect rect{133, 259, 1, 1};
    vram_load_image(&rect, &texels);
    std::vector<uint16_t> colours(256, 0);
    colours[0x01] = 0x7C00;
    colours[0x10] = 0x001F;
    const uint16_t clut = clut_load256(colours.data(), 0, 491);
    ASSERT_EQ(clut, 16);
    const uint16_t page = tpage_id(1, 0, 128, 256);
    ASSERT_EQ(page, 0x80 | 17);

    gu::ClutMode(gu::kPsm5551, 0, 0xFF, 0);
    gu::ClutLoad(16, clut_slot(clut));
    gu::TexMode(gu::kPsmT8, 0, 0, 1);
    gu::TexImage(0, 128, 256, 128, vram_page(page & 31));
    getest::sprite(0, 0, 128, 256, 0, 0, 128, 256);
    EXPECT_EQ(getest::pixel(10, 3), getest::kBlue);
    EXPECT_EQ(getest::pixel(11, 3), getest::kRed);
    EXPECT_EQ(getest::pixel(12, 3), 0);
}

}  // namespace
}  // namespace galvo
