// The item's kind, mystery and thief tables (item_object.h).
#include "games/tallowmere/program/items/item_object.h"

namespace tallowmere {

namespace {
// Builds the tables that item_object.cpp indexes by kind, by random draw and by roll number. The
// small builders fix what a family of kinds shares, so a row states only what differs. A row's
// position is its kind number, and kinds 12-14 must stay the ground rows because ground_run()
// subtracts 12 to find the animation.
constexpr ItemKind hopper{ItemRun::hopper, 600, -1, -1, -1, 0};
constexpr ItemKind score(uint16_t life, int16_t amount, int16_t animation, uint16_t sound = 29) {
    return {ItemRun::common, life, 1, amount, animation, sound};
}
constexpr ItemKind vitality(int16_t amount, uint16_t life = 10800, uint16_t sound = 114) {
    return {ItemRun::common, life, 0, amount, 0, sound};
}
constexpr ItemKind ground(uint16_t life, int16_t effect_class, int16_t amount, int16_t animation) {
    return {ItemRun::ground, life, effect_class, amount, animation, 117};
}
}  // namespace

const std::array<ItemKind, kItemKinds> kItemKindTable = {
    hopper,           score(480, 18, 7), score(480, 23, 9), score(480, 40, 10), score(480, 71, 11),
    vitality(12),     vitality(12),      vitality(12),      vitality(10),       vitality(24),
    vitality(32),     vitality(-1),      ground(420, 1, 3, 3), ground(420, 1, 12, 5), ground(600, 2, 2, 2),
    score(600, 18, 7), vitality(24, 600, 72), vitality(24, 600, 72), vitality(24, 600, 72),
};

// Drawn with five random bits, so repeats set the odds: kind 13 comes 8 times in 32, kind 5 once.
// 14 must stay out, or a mystery item could draw itself again.
const std::array<uint8_t, 32> kMysteryTable = {1, 1, 1, 1, 2,  2,  2,  2,  3,  3,  3,  4,  4,  5,  6,  7,
                                               8, 9, 12, 12, 12, 12, 12, 12, 13, 13, 13, 13, 13, 13, 13, 13};

const std::array<std::array<uint8_t, 16>, 3> kThiefRollTable = {{
    {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0},
    {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
}};

const std::array<int16_t, 3> kThiefIntervals = {120, -1, -1};

}  // namespace tallowmere
