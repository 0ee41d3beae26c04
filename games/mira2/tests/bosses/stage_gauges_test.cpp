// The stage bosses' gauge pictures: five pictures from full to empty, each
// printed as a pair of columns and erased as it was printed; a picture number
// outside 0-4 prints and erases nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/objects/bosses/stage_gauges.h"
#include "games/mira2/tests/bosses/waves_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2StageGauges = BossesTest;

// The picture's two columns in plane `plane`: 25 cells down from row 4 of
// columns 39 and 38.
std::vector<uint16_t> column(int x, int plane) {
    std::vector<uint16_t> cells;
    for (int row = 4; row < 4 + kStageGaugeCells; ++row) cells.push_back(text_cell_glyph(text_cell_address(x, row, plane)));
    return cells;
}

std::vector<uint16_t> bar(int full, uint16_t full_glyph, uint16_t empty_glyph) {
    std::vector<uint16_t> cells(kStageGaugeCells, empty_glyph);
    for (int i = 0; i < full; ++i) cells[i] = full_glyph;
    return cells;
}

TEST_F(Mira2StageGauges, FivePicturesFromFullToEmptyPrintInEveryPlaneAndEraseAsPrinted) {
    // Full, then a fifth less each step: 25, 20, 15, 10 and 5 full cells.
    for (int picture = 0; picture < kStageGaugePictures; ++picture) {
        SCOPED_TRACE(picture);
        const int full = kStageGaugeCells - 5 * picture;
        stage_gauge_print(picture);
        for (int plane = 0; plane < 3; ++plane) {
            EXPECT_EQ(column(39, plane), bar(full, 0x70, 0x72));
            EXPECT_EQ(column(38, plane), bar(full, 0x71, 0x73));
        }
        stage_gauge_erase(picture);
        for (int plane = 0; plane < 3; ++plane) {
            EXPECT_EQ(column(39, plane), bar(0, 0, kBlankGlyph));
            EXPECT_EQ(column(38, plane), bar(0, 0, kBlankGlyph));
        }
    }
}

TEST_F(Mira2StageGauges, PictureNumbersOutsideTheSetDoNothing) {
    static uint16_t before[kTextPlanes][kTextPlaneWords];
    std::memcpy(before, text_planes, sizeof before);
    for (int picture : {-1, 5, 100}) {
        stage_gauge_print(picture);
        stage_gauge_erase(picture);
    }
    EXPECT_EQ(std::memcmp(before, text_planes, sizeof before), 0);
}

}  // namespace
