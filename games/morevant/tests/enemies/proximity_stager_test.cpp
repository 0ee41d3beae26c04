// The proximity-staged enemy through the object pass: the player walking
// past it left to right takes it through states 0 to 10, drawn in 1-9 only
// and armed in 4-6; a frame without scrolling changes nothing.
#include <gtest/gtest.h>

#include <vector>

#include "games/morevant/program/enemies/ground/proximity_stager.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

constexpr uint16_t kStagerX = 0x0300;

struct StageLook {
    int frame = 0;
    uint32_t slot = 0;
    bool scrolling = true;
    // The three lists grow together, one entry per change of state, so index i names the same
    // moment in each.
    std::vector<uint8_t> states;
    std::vector<bool> drawn, armed;
};
// Static because the frame hook and the table setup take no arguments; it outlives a test, so
// SetUp resets it.
StageLook& st() {
    static StageLook l;
    return l;
}

void look() {
    StageLook& l = st();
    ++l.frame;
    cells::b(kScreenMoved) = l.scrolling ? 1 : 0;
    const uint32_t s = l.slot;
    // One pixel right per frame: 649 on frame 1, level with the enemy at 768 on frame 120, 888 on
    // frame 240.
    obj::set_at_w(obj::slot(0), obj::kX, static_cast<uint16_t>(kStagerX - 120 + l.frame));
    const uint8_t state = obj::at(s, 0x0F);
    // The empty check comes first, since back() needs an element; the flags are sampled only on
    // the frame a new state is first seen.
    if (l.states.empty() || l.states.back() != state) {
        l.states.push_back(state);
        l.drawn.push_back((obj::at(s, obj::kDrawFlags) & 8) != 0);
        l.armed.push_back(obj::at(s, 0x34) != 0);
    }
}

class StagerRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        st() = StageLook{};
        each_frame() = look;
    }
    static void stager_tables() {
        stage_start();
        for (uint8_t low : {0xBC, 0xBE, 0xC0, 0xC2, 0xD6}) step_script(0x21, low, 0x2400 + low, {0x20});
        st().slot = place(kStagerType, 0, kStagerX, 0x0100);
    }
};

TEST_F(StagerRunTest, ThePlayerWalkingPastStepsItThroughItsElevenStates) {
    test_program().arm = stager_tables;
    run_fresh(240);
    const StageLook& l = st();
    EXPECT_EQ(l.states, (std::vector<uint8_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Stops here on a wrong count, as the loop would index past the end.
    ASSERT_EQ(l.drawn.size(), 11u);
    for (size_t i = 0; i < 11; ++i) {
        EXPECT_EQ(l.drawn[i], i >= 1 && i <= 9) << "state " << i;
        EXPECT_EQ(l.armed[i], i >= 4 && i <= 6) << "state " << i;
    }
}

TEST_F(StagerRunTest, WithoutScrollingNothingChanges) {
    // Set after SetUp's reset, before the run; the player still walks the whole path, so only the
    // scroll flag differs.
    st().scrolling = false;
    test_program().arm = stager_tables;
    run_fresh(240);
    EXPECT_EQ(st().states, (std::vector<uint8_t>{0}));
}

}  // namespace
}  // namespace morevant::test
