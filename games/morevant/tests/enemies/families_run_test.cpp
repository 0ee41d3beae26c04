// Every enemy family and generator of program/enemies/ in one run of the
// object pass on a ground row, kept in view, each placed as the stage's list
// places it (counted in its type's cell): each one's start runs (the log
// of the families met) and the run goes on for all its frames; once the view
// has moved on, the generators' counts are back at their starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

struct Family {
    uint8_t type, parameter;
};
constexpr Family kFamilies[] = {
    {36, 8},  {36, 11}, {75, 0x80}, {36, 6},   {109, 0},  {36, 10},  {47, 0},   {86, 0},   {92, 0},   {58, 2},
    {85, 0},  {36, 9},  {121, 0},   {114, 0},  {105, 0},  {0x4E, 2}, {0x6B, 0}, {0x85, 0}, {0x8A, 0}, {0x80, 0},
    {0x9F, 0}, {0x93, 0}, {0xA7, 0}, {36, 7},
};
constexpr size_t kCount = sizeof kFamilies / sizeof kFamilies[0];

struct FamLook {
    uint32_t slots[kCount] = {};
    bool met[kCount] = {};
    int frame = 0;
    int leave_on = 0;  // from then on the view has moved on: nothing in view, the border past all
};
FamLook& fl() {
    static FamLook l;
    return l;
}

void look() {
    FamLook& l = fl();
    ++l.frame;
    if (l.leave_on != 0 && l.frame >= l.leave_on) {
        cells::set_w(0x15DD, 0x1800);
        cells::set_w(0x1A7D, 0x1800);
        obj::set_at_w(obj::slot(0), obj::kX, 0x1880);
        for (int k = 19; k <= 49; ++k) obj::at(obj::slot(k), obj::kRunFlags) &= 0xBF;
        return;
    }
    for (size_t i = 0; i < kCount; ++i) {
        const uint32_t s = l.slots[i];
        if (obj::at(s, obj::kState) != kObjFirstStart) l.met[i] = true;
    }
    for (int k = 19; k <= 49; ++k) {
        const uint32_t s = obj::slot(k);
        if (obj::at(s, obj::kState) != 0) obj::at(s, obj::kRunFlags) |= 0x40;
    }
}

class FamiliesRunTest : public EnemyRunTest {};

TEST_F(FamiliesRunTest, EveryFamilyStartsAndTheRunGoesOn) {
    fl() = FamLook{};
    each_frame() = look;
    test_program().arm = [] {
        stage_start();
        ground_from_y(0x00C0);
        cells::set_w(0x15DD, 0x0100);
        obj::set_at_w(obj::slot(0), obj::kX, 0x0180);
        obj::set_at_w(obj::slot(0), obj::kY, 0x00C0);
        uint16_t x = 0x0140;
        for (size_t i = 0; i < kCount; ++i) {
            fl().slots[i] = place_listed(kFamilies[i].type, kFamilies[i].parameter, x, 0x00B0);
            x = static_cast<uint16_t>(x + 0x10);
        }
    };
    run_fresh(200);
    EXPECT_EQ(frames_run(), 200);
    std::vector<std::string> not_met;
    for (size_t i = 0; i < kCount; ++i)
        if (!fl().met[i]) not_met.push_back(std::to_string(kFamilies[i].type) + "/" + std::to_string(kFamilies[i].parameter));
    EXPECT_TRUE(not_met.empty()) << not_met.size() << " families never started";
}

// After the view has moved on (nothing in view, the play area's border past
// them all), every generator's count is back at its start ($1AD7, $1B12,
// $1AF8, $1EBE, $1AEF, $1B2E, $1B13) and what stays is what has no end of its
// own: the timed flyer generator, the formation generator (its limit 0 in
// this ROM), the sentry, the ground gunner (only a vertical test removes it)
// and a swooping flyer still hovering.
TEST_F(FamiliesRunTest, OnceTheViewHasMovedOnTheCountsAreBack) {
    fl() = FamLook{};
    fl().leave_on = 200;
    each_frame() = look;
    test_program().arm = [] {
        stage_start();
        ground_from_y(0x00C0);
        cells::set_w(0x15DD, 0x0100);
        obj::set_at_w(obj::slot(0), obj::kX, 0x0180);
        obj::set_at_w(obj::slot(0), obj::kY, 0x00C0);
        uint16_t x = 0x0140;
        for (size_t i = 0; i < kCount; ++i) {
            fl().slots[i] = place_listed(kFamilies[i].type, kFamilies[i].parameter, x, 0x00B0);
            x = static_cast<uint16_t>(x + 0x10);
        }
    };
    run_fresh(1200);
    for (const uint32_t cell : {0x1AD7u, 0x1B12u, 0x1AF8u, 0x1EBEu, 0x1AEFu, 0x1B2Eu, 0x1B13u})
        EXPECT_EQ(cells::b(cell), 0) << std::hex << cell;
    std::vector<uint8_t> left;
    for (int k = 19; k <= 49; ++k)
        if (obj::at(obj::slot(k), obj::kState) != 0) left.push_back(obj::at(obj::slot(k), obj::kType));
    EXPECT_EQ(left, (std::vector<uint8_t>{36, 36, 109, 0x80, 0x93}));
    EXPECT_EQ(free_entries(), 31 - static_cast<int>(left.size()));
}

}  // namespace
}  // namespace morevant::test
