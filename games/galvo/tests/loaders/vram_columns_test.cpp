// Image data in 64-pixel columns: where each column lands and how high it is.
#include <gtest/gtest.h>

#include <vector>

#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/tests/video/vram_fixture.h"

namespace galvo {
namespace {

using VramColumnUpload = VramTest;

struct Column {
    int x, y, height;
};

TEST_F(VramColumnUpload, ColumnsLandWhereTheCodeAndRowPutThem) {
    struct Case {
        int code, row, count;
        std::vector<Column> columns;  // in the order the data fills them
    } cases[] = {
        {6, 0, 6144, {{384, 0, 48}}},
        {7, 0, 20480, {{448, 0, 160}}},
        {8, 128, 4096, {{512, 128, 32}}},
        // A whole first column, then the rest in the next.
        {6, 0, 32768 + 16384, {{384, 0, 256}, {448, 0, 128}}},
        // The first column from row 128, a whole one, then 2 rows.
        {8, 128, 16384 + 32768 + 256, {{512, 128, 128}, {576, 0, 256}, {640, 0, 2}}},
        // Code 16 and up is the lower band; bytes short of a row are dropped.
        {17, 0, 128 * 3 + 100, {{64, 256, 3}}},
        {6, 0, 0, {}},
        {6, 0, 100, {}},
    };
    for (const Case& c : cases) {
        SetUp();
        std::vector<uint16_t> data(c.count / 2 + 1);
        for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint16_t>(i + 1);
        vram_column_upload(c.code, c.row, c.count, data.data());
        uint32_t next = 1;  // the value the next pixel of the data holds
        int filled = 0;
        for (const Column& col : c.columns) {
            for (int y = col.y; y < col.y + col.height; ++y)
                for (int x = col.x; x < col.x + 64; ++x) {
                    ASSERT_EQ(pixel(x, y), static_cast<uint16_t>(next)) << c.code << " " << c.count << " at " << x << "," << y;
                    ++next;
                }
            filled += 64 * col.height;
            // The row under a short column is left alone.
            if (col.y + col.height < (col.y / 256 + 1) * 256) { EXPECT_EQ(pixel(col.x, col.y + col.height), 0); }
        }
        int stored = 0;
        for (int slot = 0; slot < kPageSlots; ++slot) stored += nonzero_in_slot(slot);
        EXPECT_EQ(stored, filled) << "code " << c.code << " count " << c.count;
        TearDown();
    }
}

}  // namespace
}  // namespace galvo
