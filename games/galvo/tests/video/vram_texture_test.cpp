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
        start_case();
    }
    // Empty stores, video memory cleared, the engine from power-on.
    static void start_case() {
        std::memset(vram_page(0), 0, kPageSlots * kPageBytes);
        std::memset(clut_slot(0), 0, kClutSlots * kClutSlotColours * 2);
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

// 4-bit: page slot 1 (x 128-191), pixel (c 2, r 9) holds texels u 8-11, low
// nibble first, coloured by CLUT slot 2. 8-bit: page slot 17 (x 128-191,
// y 256-511), pixel (c 5, r 3) holds texels u 10 and 11, coloured by the
// 256-colour table in slots 16-31.
TEST_F(VramTextureTest, PageIsASwizzledTextureWithItsClutSlots) {
    struct Texel { int u, v; uint16_t want; };
    struct Case {
        const char* what;
        int mode, x, y;
        uint16_t pixel;
        int clut_x, clut_y, clut_colours;
        uint16_t want_clut, want_page;
        int width;
        Texel texels[4];
    };
    const Case cases[] = {
        {"4-bit", 0, 130, 9, 0x0021, 32, 490, 16, 2, 1, 256,
         {{8, 9, getest::kRed}, {9, 9, getest::kGreen}, {10, 9, 0}, {8, 8, 0}}},
        {"8-bit", 1, 133, 259, 0x1001, 0, 491, 256, 16, 0x80 | 17, 128,
         {{10, 3, getest::kBlue}, {11, 3, getest::kRed}, {12, 3, 0}, {10, 2, 0}}},
    };
    for (const Case& c : cases) {
        start_case();
        const PsxRect rect{int16_t(c.x), int16_t(c.y), 1, 1};
        vram_load_image(&rect, &c.pixel);
        std::vector<uint16_t> colours(256, 0);
        colours[0x01] = c.mode == 0 ? 0x001F : 0x7C00;
        colours[c.mode == 0 ? 0x02 : 0x10] = c.mode == 0 ? 0x03E0 : 0x001F;
        const uint16_t clut = c.clut_colours == 16 ? clut_load16(colours.data(), c.clut_x, c.clut_y)
                                                   : clut_load256(colours.data(), c.clut_x, c.clut_y);
        EXPECT_EQ(clut, c.want_clut) << c.what;
        const uint16_t page = tpage_id(c.mode, 0, c.x, c.y);
        EXPECT_EQ(page, c.want_page) << c.what;

        gu::ClutMode(gu::kPsm5551, 0, 0xFF, 0);
        gu::ClutLoad(c.clut_colours / 16, clut_slot(clut));
        gu::TexMode(c.mode == 0 ? gu::kPsmT4 : gu::kPsmT8, 0, 0, 1);
        gu::TexImage(0, c.width, 256, c.width, vram_page(page & 31));
        getest::sprite(0, 0, c.width, 256, 0, 0, c.width, 256);
        for (const Texel& t : c.texels) EXPECT_EQ(getest::pixel(t.u, t.v), t.want) << c.what << " " << t.u << "," << t.v;
    }
}

}  // namespace
}  // namespace galvo
