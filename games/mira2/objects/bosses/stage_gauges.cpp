// The stage bosses' gauge pictures and their printing.
#include "games/mira2/objects/bosses/stage_gauges.h"

#include <array>
#include <cstddef>

#include "games/mira2/framework/text/printing.h"

namespace mira2 {

namespace {

// An item: the head (column, row), the attribute, 25 glyphs, the end mark.
constexpr size_t kItemWords = 3 + kStageGaugeCells;
constexpr int kColumn = 39, kRow = 4;
constexpr uint16_t kAttribute = 3;
// The bar's full and empty cells, upper column and lower column.
constexpr uint16_t kFullUpper = 0x70, kFullLower = 0x71, kEmptyUpper = 0x72, kEmptyLower = 0x73;

// Picture k shows 25 - 5k full cells.
constexpr int full_cells(int picture) { return kStageGaugeCells - 5 * picture; }

using Picture = std::array<uint16_t, 2 * kItemWords>;

constexpr Picture picture_of(int k) {
    Picture p{};
    for (int half = 0; half < 2; ++half) {
        uint16_t* item = p.data() + half * kItemWords;
        item[0] = static_cast<uint16_t>(kRow << 8 | (kColumn - half));
        item[1] = kAttribute;
        for (int c = 0; c < kStageGaugeCells; ++c) {
            const bool full = c < full_cells(k);
            item[2 + c] = half == 0 ? (full ? kFullUpper : kEmptyUpper) : (full ? kFullLower : kEmptyLower);
        }
        item[2 + kStageGaugeCells] = 0x4040;
    }
    return p;
}

constexpr Picture kPictures[kStageGaugePictures] = {picture_of(0), picture_of(1), picture_of(2), picture_of(3),
                                                    picture_of(4)};

}  // namespace

const uint16_t* const stage_gauge_texts[kStageGaugePictures] = {kPictures[0].data(), kPictures[1].data(),
                                                                kPictures[2].data(), kPictures[3].data(),
                                                                kPictures[4].data()};

void stage_gauge_print(int picture) {
    if (picture < 0 || picture >= kStageGaugePictures) return;
    text16_print(text16_print(stage_gauge_texts[picture]));
}

void stage_gauge_erase(int picture) {
    if (picture < 0 || picture >= kStageGaugePictures) return;
    text16_erase(text16_erase(stage_gauge_texts[picture]));
}

}  // namespace mira2
