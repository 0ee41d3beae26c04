// Every enemy family and generator of program/enemies/ in one run of the
// object pass on a ground row, kept in view: each one's start runs (the log
// of the families met) and the run goes on for all its frames.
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
};
FamLook& fl() {
    static FamLook l;
    return l;
}

void look() {
    FamLook& l = fl();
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
    test_program().types[0x22].start = [] { xr_obj_delete_and_exit(); };
    test_program().arm = [] {
        stage_start();
        ground_from_y(0x00C0);
        cells::set_w(0x15DD, 0x0100);
        obj::set_at_w(obj::slot(0), obj::kX, 0x0180);
        obj::set_at_w(obj::slot(0), obj::kY, 0x00C0);
        uint16_t x = 0x0140;
        for (size_t i = 0; i < kCount; ++i) {
            fl().slots[i] = place(kFamilies[i].type, kFamilies[i].parameter, x, 0x00B0);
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

}  // namespace
}  // namespace morevant::test
