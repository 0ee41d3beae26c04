// A stand-in for the stage bosses' gauge pictures: five pairs of rows of
// our own glyphs at the top right of the text planes, full to empty.
#include "games/mira2/objects/pending_m2-heavy-boss.h"

namespace mira2 {

namespace {

constexpr uint16_t head(int x, int y) { return static_cast<uint16_t>((y & 0xFF) << 8 | (x & 0xFF)); }
#define STAGE_GAUGE_ROW(y, a, b, c, d) head(34, y), 3, a, b, c, d, 0x4040
constexpr int kRowWords = 7;
constexpr uint16_t kItems[] = {
    STAGE_GAUGE_ROW(1, 0x64, 0x64, 0x64, 0x64), STAGE_GAUGE_ROW(2, 0x65, 0x65, 0x65, 0x65),
    STAGE_GAUGE_ROW(1, 0x66, 0x64, 0x64, 0x64), STAGE_GAUGE_ROW(2, 0x67, 0x65, 0x65, 0x65),
    STAGE_GAUGE_ROW(1, 0x66, 0x66, 0x64, 0x64), STAGE_GAUGE_ROW(2, 0x67, 0x67, 0x65, 0x65),
    STAGE_GAUGE_ROW(1, 0x66, 0x66, 0x66, 0x64), STAGE_GAUGE_ROW(2, 0x67, 0x67, 0x67, 0x65),
    STAGE_GAUGE_ROW(1, 0x66, 0x66, 0x66, 0x66), STAGE_GAUGE_ROW(2, 0x67, 0x67, 0x67, 0x67),
};
#undef STAGE_GAUGE_ROW

}  // namespace

const uint16_t* const stage_gauge_texts[kStageGaugePictures] = {
    kItems, kItems + 2 * kRowWords, kItems + 4 * kRowWords, kItems + 6 * kRowWords, kItems + 8 * kRowWords,
};

}  // namespace mira2
