// The swooping grabber's tables (swoop_grabber88.h).
#include "games/tallowmere/program/enemies/raiders/swoop_grabber88.h"

namespace tallowmere {

namespace grabber88 {

namespace {

// A row of `hover` 0 entries, then `swoop` 2 entries, then 4 entries.
constexpr std::array<uint8_t, 16> row(int hover, int swoop) {
    std::array<uint8_t, 16> r{};
    // With row(6, 7), entries 0 to 5 are 0, 6 to 12 are 2 and 13 to 15 are 4: the last group takes
    // whatever the first two leave.
    for (int i = 0; i < 16; ++i) r[static_cast<size_t>(i)] = i < hover ? 0 : i < hover + swoop ? 2 : 4;
    return r;
}

}  // namespace

// By the row labels, four difficulties share each line, so difficulty 13 in band 0 reads row (13 /
// 4) * 4 + 0 = 12.
const std::array<std::array<uint8_t, 16>, 16> kBehaviours = {
    row(6, 4),  row(10, 4), row(10, 4), row(6, 4),  // difficulty 0-3, bands 0-3
    row(6, 6),  row(9, 4),  row(9, 4),  row(6, 6),  // 4-7
    row(6, 6),  row(6, 6),  row(6, 6),  row(6, 6),  // 8-11
    row(6, 7),  row(6, 6),  row(6, 6),  row(6, 7),  // 12-15
};
// The second eight entries repeat the first eight.
const std::array<uint8_t, 16> kPullUp = {64, 60, 56, 48, 32, 32, 32, 32, 64, 60, 56, 48, 32, 32, 32, 32};
const std::array<int16_t, 5> kHoldOffset = {-48, -32, -48, -48, -24};
const std::array<int16_t, 8> kThrowDamage = {18, 20, 22, 24, 26, 28, 30, 32};
const std::array<int16_t, 5> kChaseHeight = {48, 48, 52, 52, 36};
const std::array<int16_t, 8> kDiveAttack = {15, 16, 17, 18, 20, 22, 24, 26};

}  // namespace grabber88

}  // namespace tallowmere
