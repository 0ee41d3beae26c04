// The four-part boss's body over many random seeds: a walk direction or an
// attack comes at most three times in a row, the first walk after the intro
// counts as the second of direction 1, and the pick lists (three zeros to a
// one) would make longer runs without the limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/morevant/program/bosses/boss_steps.h"
#include "games/morevant/program/bosses/four_part/four_part_boss.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

constexpr uint32_t kSeed = 0x0289;

// The body's choices as the shared cells show them: a walk changes the pair
// (last direction, repeats) each time, and so does an attack its pair.
struct ChoiceLook {
    uint32_t body = 0;
    int last_walk = -1, last_attack = -1;
    std::vector<int> walks, attacks;
};
ChoiceLook& cl() {
    static ChoiceLook l;
    return l;
}

void look() {
    ChoiceLook& l = cl();
    const int walk = cells::b(kLastWalk) | cells::b(kWalkRepeats) << 8;
    const int attack = cells::b(kLastAttack) | cells::b(kAttackRepeats) << 8;
    // Counted from the intro's end (the body's live phase set).
    const bool live = obj::at(l.body, 0x0F) != 0;
    if (live && walk != l.last_walk) l.walks.push_back(cells::b(kLastWalk));
    if (live && attack != l.last_attack) l.attacks.push_back(cells::b(kLastAttack));
    l.last_walk = walk;
    l.last_attack = attack;
    // The sensor and the arms are stood in for: the signal is given, a
    // command is done by the next frame.
    cells::b(kSensorSignal) = 1;
    cells::b(kArmCommand) = cells::b(kArmCommand + 1) = 0;
}

size_t longest_run(const std::vector<int>& v, size_t from = 0) {
    size_t best = 0, run = 0;
    for (size_t i = from; i < v.size(); ++i) {
        run = i > from && v[i] == v[i - 1] ? run + 1 : 1;
        best = std::max(best, run);
    }
    return best;
}

class FourPartChoicesTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        cl() = ChoiceLook{};
        each_frame() = look;
        test_program().types[kFourPartShellType].start = [] { xr_obj_delete_and_exit(); };
    }
    static uint16_t& seed() {
        static uint16_t s = 0;
        return s;
    }
    static void arm() {
        stage_start();
        boss::clear_work_block();
        cells::set_w(kSeed, seed());
        cells::set_w(boss::kScrollX, 0x0F40);
        // Walks of 2 frames between the edges; one pixel a frame up and
        // down, so the vertical move ends at its limits within 0x48 frames.
        pick_list(kWalkPicks, {0, 0, 0, 1});
        pick_list(kWalkLengths, {2});
        pick_list(kWalkAgainPicks, {0, 1});
        pick_list(kAttackPicks, {1, 1, 1, 0});
        pick_list(kArmGapPicks, {1});
        rom_bytes(0, kFourPartRises, {0x00, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00, 0x00});
        obj::set_at_w(obj::slot(0), obj::kX, 0x1000);
        obj::set_at_w(obj::slot(0), obj::kY, 0x02C0);
        cl().body = place(kFourPartBodyType, 0, 0x1000, 0x02C0);
    }
};

TEST_F(FourPartChoicesTest, NoWalkOrAttackComesMoreThanThreeTimesInARow) {
    size_t runs_of_three = 0;
    for (uint16_t s = 1; s <= 24; ++s) {
        seed() = static_cast<uint16_t>(s * 0x9E37);
        cl() = ChoiceLook{};
        test_program().arm = [] { arm(); };
        run_fresh(2400);
        const ChoiceLook& l = cl();
        ASSERT_GE(l.walks.size(), 12u) << "seed " << seed();
        ASSERT_GE(l.attacks.size(), 6u) << "seed " << seed();
        EXPECT_LE(longest_run(l.walks), 3u) << "seed " << seed();
        EXPECT_LE(longest_run(l.attacks), 3u) << "seed " << seed();
        // The intro's walk is direction 1, counted as its second in a row.
        EXPECT_EQ(l.walks.front(), 1) << "seed " << seed();
        size_t first_ones = 0;
        while (first_ones < l.walks.size() && l.walks[first_ones] == 1) ++first_ones;
        EXPECT_LE(first_ones, 2u) << "seed " << seed();
        runs_of_three += longest_run(l.walks, first_ones) == 3;
    }
    // The lists favour direction 0 three to one: the limit is met, not
    // merely never reached.
    EXPECT_GT(runs_of_three, 0u);
}

}  // namespace
}  // namespace morevant::test
