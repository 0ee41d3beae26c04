// The configuration's texture-page and colour-table identifiers, and the
// page upload that stores a picture in the pages its identifiers name, cut at
// the pages' edges.
#include <gtest/gtest.h>

#include <vector>

#include "shell/platform/psx/vram.h"
#include "testing/harness/run_console.h"

namespace {

TEST(VideoIds, PagesAndColourTablesFollowTheConfigurationsRules) {
    const struct {
        int mode, blend, x, y;
        uint16_t id;
    } pages[] = {
        {0, 0, 384, 0, 0},      {0, 0, 640, 0, 4},       {0, 0, 960, 368, 19},    {1, 0, 768, 256, 0x80 | 16},
        {0, 1, 447, 255, 0x20}, {2, 3, 1023, 511, 0x160 | 19},
    };
    for (const auto& p : pages) EXPECT_EQ(psx_tpage_id(p.mode, p.blend, p.x, p.y), p.id) << p.x << "," << p.y;
    const struct {
        int x, y;
        uint16_t id;
    } cluts[] = {{0, 480, 0},     {16, 480, 1},    {0, 486, 120},         {240, 487, 155},
                 {0, 490, 200},   {304, 511, 639}, {0, 479, 0xFFFF},      {0, 0, 0xFFFF}};  // above 480: no palette
    for (const auto& c : cluts) EXPECT_EQ(psx_clut_id(c.x, c.y), c.id) << c.x << "," << c.y;
}

TEST(VideoIds, AnUploadIsCutAtThePagesEdges) {
    harness::run_console([] {
        psx_vram_clear();
        // 8 units x 12 lines from (444, 250): across the page edge at x 448
        // and the band edge at y 256; unit (i, j) holds i + 16 j + 1.
        std::vector<uint16_t> pixels(8 * 12);
        for (int j = 0; j < 12; ++j)
            for (int i = 0; i < 8; ++i) pixels[j * 8 + i] = static_cast<uint16_t>(i + 16 * j + 1);
        EXPECT_EQ(psx_load_tpage(pixels.data(), 0, 0, 444, 250, 32, 12), psx_tpage_id(0, 0, 444, 250));
        auto at = [](int page, int x, int y) { return psx_vram_page(page)[y * kPsxPageWidth + x]; };
        EXPECT_EQ(at(0, 60, 250), 1);
        EXPECT_EQ(at(0, 63, 255), 4 + 16 * 5);
        EXPECT_EQ(at(1, 0, 250), 5) << "past the page edge: the next page";
        EXPECT_EQ(at(10, 60, 0), 1 + 16 * 6) << "below the band edge: the next band's page";
        EXPECT_EQ(at(11, 3, 5), 8 + 16 * 11);
        EXPECT_EQ(at(1, 4, 250), 0) << "nothing past the picture";

        // Left of the pages' start nothing is stored.
        psx_vram_clear();
        psx_load_tpage(pixels.data(), 0, 0, 320, 0, 32, 12);
        for (int page = 0; page < 20; ++page) EXPECT_EQ(at(page, 0, 0), 0) << page;
    });
}

}  // namespace
