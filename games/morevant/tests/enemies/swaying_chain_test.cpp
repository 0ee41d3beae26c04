// The swaying chain: with n = 2 the members come in ascending slots, the
// tail drops the head, link 1 sixteen frames later, and all stop together 19
// frames after; a parameter of 0 links makes nothing; the head cancels its
// shot only while it still carries it (a slot taken since by another object
// keeps its +0x31).
#include <gtest/gtest.h>

#include <vector>

#include "games/morevant/program/enemies/stationary/swaying_chain.h"
#include "games/morevant/program/enemies/stationary/thrown_shot.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

// The run tests share one static record: SetUp clears it and installs the probe as the per-frame
// hook, each test's arm callback writes the tables and places the spawner, and run_fresh then
// drives the frames. The probe notes the frame numbers of the falls and the stop, which the first
// test compares afterwards. The held-shot test uses none of this; it fills two slots by hand and
// calls the release routine directly.
struct ChainLook {
    int frame = 0;
    std::vector<uint32_t> members;  // head, link 1, tail
    // 0 means not seen yet; the counter is raised before anything is recorded, so the first real
    // frame is 1.
    int head_falls_on = 0, link1_falls_on = 0, all_stop_on = 0;
};
ChainLook& cl() {
    static ChainLook l;
    return l;
}

void look() {
    ChainLook& l = cl();
    ++l.frame;
    if (l.members.empty()) {
        const auto heads = slots_of_type(kChainHeadType), links = slots_of_type(kChainLinkType);
        // Latched once, so later changes in the slots cannot swap the members being watched.
        if (heads.size() == 1 && links.size() == 2) l.members = {heads[0], links[0], links[1]};
    }
    if (l.members.empty()) return;
    for (uint32_t s : l.members) obj::at(s, obj::kRunFlags) |= 0x40;
    const bool head = obj::at(l.members[0], 0x31) != 0, link1 = obj::at(l.members[1], 0x31) != 0;
    if (head && l.head_falls_on == 0) l.head_falls_on = l.frame;
    if (link1 && l.link1_falls_on == 0) l.link1_falls_on = l.frame;
    // Both bytes are also 0 before anything falls, so the stop counts only after link 1 has
    // fallen.
    if (l.link1_falls_on != 0 && l.all_stop_on == 0 && !head && !link1) l.all_stop_on = l.frame;
}

class ChainRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        // The record is static and would otherwise carry the previous test's members and frames
        // over.
        cl() = ChainLook{};
        each_frame() = look;
    }
    static void chain_tables(uint8_t n) {
        stage_start();
        pick_list(8, {0x20});
        rom_word(0, 0xA88E + 0x20, 0x0100);
        pick_list(0x5C, {5});
        pick_list(0xB2, {50});
        // The scripts lie 0x20 apart: low byte 0x92 gives 0x2400 + 0x10 * 6 = 0x2460.
        for (uint8_t low : {0x8C, 0x8E, 0x92, 0x90}) step_script(0x22, low, 0x2400 + 0x10 * (low - 0x8C), {0x20});
        obj::set_at_w(obj::slot(0), obj::kX, 0x0200);
        place(kChainSpawnerType, n, 0x0200, 0x0080);
    }
};

TEST_F(ChainRunTest, TheTailDropsTheHeadThenLinkOneAndStopsThemTogether) {
    test_program().arm = [] { chain_tables(2); };
    run_fresh(80);
    const ChainLook& l = cl();
    ASSERT_EQ(l.members.size(), 3u);
    EXPECT_LT(l.members[0], l.members[1]);
    EXPECT_LT(l.members[1], l.members[2]);
    ASSERT_NE(l.head_falls_on, 0);
    EXPECT_EQ(l.link1_falls_on - l.head_falls_on, 16);
    EXPECT_EQ(l.all_stop_on - l.link1_falls_on, 19);
    // Link 1 has k = 1, hence 0x12.
    EXPECT_EQ(obj::at(l.members[1], obj::kParameter), 2 + 0x10) << "n + 16 k";
}

TEST_F(ChainRunTest, AChainOfNoLinksIsNotMade) {
    test_program().arm = [] { chain_tables(0); };
    run_fresh(5);
    EXPECT_TRUE(slots_of_type(kChainHeadType).empty());
    EXPECT_TRUE(slots_of_type(kChainSpawnerType).empty());
    EXPECT_EQ(free_entries(), 31);
}

class HeldShotTest : public RuntimeTest {};

TEST_F(HeldShotTest, TheHeadCancelsOnlyTheShotItStillCarries) {
    struct Case {
        uint8_t type, state, flag;
        uint8_t want_flag;
    } const cases[] = {{kThrownShotType, 8, 0, 0xFF}, {kThrownShotType, 8, 1, 1}, {0x40, 8, 0, 0}, {kThrownShotType, 0, 0, 0}};
    for (const Case& c : cases) {
        const uint32_t shot = obj::slot(31);
        obj::at(shot, obj::kType) = c.type;
        obj::at(shot, obj::kState) = c.state;
        obj::at(shot, kThrowFlag) = c.flag;
        use_slot(30);
        // Written to the slot chosen by use_slot, so that call comes first. The link is the same
        // in every case, leaving only the shot's own bytes to decide.
        obj::set_w(0x35, shot);
        xr_obj_release_held_shot();
        EXPECT_EQ(obj::at(shot, kThrowFlag), c.want_flag) << int{c.type} << " " << int{c.state} << " " << int{c.flag};
    }
}

}  // namespace
}  // namespace morevant::test
