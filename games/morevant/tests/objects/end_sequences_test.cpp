// Object end sequences, border tests and linked objects: the left-border
// test at its edge, the screen window with the incoming carry, the chains
// (staggered delays 10, 14, 18), the bonus child's kinds and its one call in
// four, the child's place and delete, the type's score doubled by option 0
// outside a demo, and in runs the explosion's $EE (deleted at once) and an
// award that explodes without scoring.
#include <gtest/gtest.h>

#include <string>

#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/rules/score.h"
#include "games/morevant/tests/interfaces/interfaces_fixture.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/scroll/stage_fixture.h"
#include "games/morevant/tests/tasks/task_fixture.h"

namespace morevant::test {
namespace {

using cells::b;
using cells::set_w;
using cells::w;

class EndSequencesTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        xr_init_object_slots();
    }
    static uint16_t new_object(uint16_t x = 0x0200, uint16_t y = 0x0080) {
        uint16_t slot = 0;
        xr_alloc_object_slot(slot);
        obj::at(slot, obj::kState) = 8;
        obj::at(slot, obj::kType) = 40;
        obj::set_at_w(slot, obj::kX, x);
        obj::set_at_w(slot, obj::kY, y);
        return slot;
    }
};

TEST_F(EndSequencesTest, TheLeftBorderKeepsAnObjectWhoseXPlus32ReachesIt) {
    set_w(kBorderLeft, 0x0300);
    struct Case {
        uint16_t x;
        bool kept;
    };
    for (const Case& c : {Case{0x02E0, true}, Case{0x02DF, false}, Case{0x0400, true}}) {
        const uint16_t slot = new_object(c.x);
        *reg_d = slot;
        xr_obj_delete_if_past_left();
        EXPECT_EQ(obj::at(slot, obj::kState) != 0, c.kept) << "x " << c.x;
        EXPECT_EQ(*reg_a.w, c.x + 32);
    }
    EXPECT_EQ(free_entries(), 29) << "three taken, the deleted one back on the list";
}

// The right border: a stage 16 blocks wide (the camera's right limit 0x0F00)
// ends at x 0x1000; an object is kept while its x lies on the stage and
// released at the edge and past it (a limit near the top of the range does
// not wrap round). The task goes on: the slot is released, not ended.
TEST_F(EndSequencesTest, TheRightBorderKeepsAnObjectOnTheStageAndReleasesItPastTheEdge) {
    struct Case {
        uint16_t limit, x;
        bool kept;
    };
    for (const Case& c : {Case{0x0F00, 0x0200, true}, Case{0x0F00, 0x0FDF, true}, Case{0x0F00, 0x0FFF, true},
                          Case{0x0F00, 0x1000, false}, Case{0x0F00, 0x1200, false}, Case{0xFF00, 0xFFF0, true},
                          Case{0x0000, 0x00FF, true}, Case{0x0000, 0x0100, false}}) {
        set_w(kBorderRight, c.limit);
        const uint16_t slot = new_object(c.x);
        *reg_d = slot;
        xr_obj_delete_if_past_right();
        EXPECT_EQ(obj::at(slot, obj::kState) != 0, c.kept) << "limit " << c.limit << " x " << c.x;
        EXPECT_EQ(*reg_a.w, static_cast<uint16_t>(c.x + 32));
    }
    EXPECT_EQ(free_entries(), 31 - 8 + 3) << "eight taken, the three released back on the list";
}

// The view tests read +9's bit 6 whatever A holds.
TEST_F(EndSequencesTest, TheViewTestReadsTheObjectsBitSixNotA) {
    struct Case {
        uint8_t flags;
        uint16_t a;
        bool kept;
    };
    for (const Case& c : {Case{0x40, 0x00, true}, Case{0x40, 0xFF, true}, Case{0x00, 0x40, false}, Case{0x80, 0xFF, false}}) {
        const uint16_t slot = new_object();
        *reg_d = slot;
        obj::f(obj::kRunFlags) = c.flags;
        *reg_a.w = c.a;
        xr_obj_delete_unless_flag();
        EXPECT_EQ(obj::at(slot, obj::kState) != 0, c.kept) << int{c.flags} << " " << c.a;
    }
}

TEST_F(EndSequencesTest, TheScreenWindowTakesTheIncomingCarry) {
    set_w(0x15DD, 0x0400);
    set_w(0x15E1, 0x0100);
    struct Case {
        uint16_t x, y;
        bool carry_in, off;
    };
    // x + 0x70 (plus the carry in) - 0x400 with the addition's carry (clear:
    // one more off) below 0x1E0: x from 0x391 to 0x570, or 0x390 to 0x56F
    // with the carry in; y + 0x30 - 0x100 - 1 below 0x160: y from 0xD1 to 0x230.
    const Case cases[] = {{0x0391, 0x0100, false, false}, {0x0390, 0x0100, false, true}, {0x0570, 0x0100, false, false},
                          {0x0571, 0x0100, false, true},  {0x056F, 0x0100, true, false}, {0x0570, 0x0100, true, true},
                          {0x0390, 0x0100, true, false},  {0x0400, 0x00D0, false, true}, {0x0400, 0x0230, false, false},
                          {0x0400, 0x0231, false, true}};
    for (const Case& c : cases) {
        *reg_d = new_object(c.x, c.y);
        *reg_p = c.carry_in ? kFlagC : 0;
        xr_obj_check_on_screen();
        EXPECT_EQ(flag(kFlagC), c.off) << "(" << c.x << ", " << c.y << ") carry " << c.carry_in;
    }
}

TEST_F(EndSequencesTest, ChainsKillAndDeleteTheObjectsLinkedThroughTheirLinks) {
    const uint16_t head = new_object(), a = new_object(), b1 = new_object(), c = new_object();
    obj::set_at_w(head, obj_link::kChain, a);
    obj::set_at_w(a, obj_link::kChain, b1);
    obj::set_at_w(b1, obj_link::kChain, c);
    *reg_d = head;
    regs(3, 4, 10);
    xr_obj_kill_chain_staggered();
    EXPECT_EQ(*reg_d, head);
    const uint8_t delays[3] = {10, 14, 18};
    const uint16_t members[3] = {a, b1, c};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(obj::at(members[k], obj::kState), 0x8C);
        EXPECT_EQ(obj::at(members[k], obj_link::kDelay), delays[k]);
        EXPECT_EQ(obj::at(members[k], obj::kDrawFlags) & 0x80, 0x80);
        EXPECT_EQ(obj::at(members[k], obj::kRunFlags) & 0x80, 0);
    }
    EXPECT_EQ(obj::at(head, obj::kState), 8) << "the head is not of its chain";
    *reg_d = head;
    regs(2, 0, 0);
    xr_obj_delete_chain();
    EXPECT_EQ(obj::at(a, obj::kState), 0);
    EXPECT_EQ(obj::at(b1, obj::kState), 0);
    EXPECT_EQ(obj::at(head, obj::kState), 0);
    EXPECT_EQ(obj::at(c, obj::kState), 0x8C);
}

TEST_F(EndSequencesTest, TheBonusChildComesOneCallInFourOfTheKindDue) {
    b(kBonusNextFF) = 3;
    b(kBonusNext2) = 10;
    b(kBonusNext3) = 32;
    const uint16_t parent = new_object();
    *reg_d = parent;
    std::vector<uint8_t> kinds;
    for (int call = 1; call <= 12; ++call) {
        *reg_d = parent;
        obj::at(parent, obj_link::kChildCount) = 0;
        xr_obj_spawn_linked_child();
        if (obj::at(parent, obj_link::kChildCount) != 0) kinds.push_back(obj::at(obj::at_w(parent, obj_link::kChild), obj::kParameter));
    }
    // Calls 4, 8, 12: spawned numbers 1, 2, 3; the third is $1FA7's: kind $FF.
    EXPECT_EQ(kinds, (std::vector<uint8_t>{1, 1, 0xFF}));
    EXPECT_EQ(b(kBonusNextFF), 6);
    const uint16_t child = obj::at_w(parent, obj_link::kChild);
    EXPECT_EQ(obj::at(child, obj::kType), kBonusType);
    EXPECT_EQ(obj::at(child, obj::kState), 12);
    // With $1FAB = 1 the child is of kind 2 and $1FAA becomes 11.
    b(kBonusAliveA) = 1;
    b(kBonusCalls) = 3;
    xr_obj_spawn_linked_child();
    EXPECT_EQ(obj::at(obj::at_w(parent, obj_link::kChild), obj::kParameter), 2);
    EXPECT_EQ(b(kBonusNext2), 11);
    // Three alive: nothing, and the call counter still starts again.
    b(kBonusAliveB) = 2;
    b(kBonusCalls) = 3;
    const int before = free_entries();
    xr_obj_spawn_linked_child();
    EXPECT_EQ(free_entries(), before);
    EXPECT_EQ(b(kBonusCalls), 0);
    EXPECT_EQ(obj::at(parent, obj_link::kChildCount), 0);
}

TEST_F(EndSequencesTest, TheChildIsDeletedAndTellsItsParent) {
    const uint16_t parent = new_object(), child = new_object();
    obj::at(parent, obj_link::kChildCount) = 1;
    obj::set_at_w(parent, obj_link::kChild, child);
    obj::at(child, obj_link::kChildCount) = 1;
    obj::set_at_w(child, obj_link::kChild, parent);
    *reg_d = child;
    xr_obj_notify_parent();
    EXPECT_EQ(obj::at(child, obj_link::kChildCount), 0);
    EXPECT_EQ(obj::at(parent, obj_link::kChildCount), 2);
    obj::at(parent, obj_link::kChildCount) = 1;
    *reg_d = parent;
    xr_obj_delete_child();
    EXPECT_EQ(obj::at(child, obj::kState), 0);
    EXPECT_EQ(obj::at(parent, obj_link::kChildCount), 0);
}

// The type's score entry (our table: type 40's is entry 4, 100 points) is
// added twice with option 0 (switch 6) on outside a demo, once in a demo or
// with the option off.
class TypeScoreTest : public morevant_test::InterfacesTest {};

TEST_F(TypeScoreTest, OptionZeroDoublesTheTypesScoreOutsideADemo) {
    struct Case {
        uint8_t on, demo;
        uint32_t points;
    };
    for (const Case& c : {Case{1, 0, 200}, Case{1, 1, 100}, Case{0, 0, 100}}) {
        morevant::emu_memory_clear();
        machine_state_attach(true);
        load_our_program_image();
        const uint8_t unlocked[3] = {1, 1, 1}, on[3] = {c.on, 0, 0};
        set_cheats(unlocked, on);
        b(kScoreDoubleBlock) = c.demo;
        *reg_d = static_cast<uint16_t>(obj::slot(19));
        obj::f(obj::kType) = 40;
        xr_obj_add_type_score();
        uint32_t score = 0;
        for (uint32_t i = 0; i < 8; ++i) score = score * 10 + b(kScoreDigits + i);
        EXPECT_EQ(score, c.points) << "option " << int{c.on} << " demo " << int{c.demo};
    }
}

class EndSequenceRunTest : public TaskRunTest {};

// Type 40's start: the explosion with A = 0 and +0x0F = $EE deletes at once;
// type 41's: the award with +0x0F = $80 explodes for 9 frames of sleep (the
// delete in the tenth pass) and scores nothing.
TEST_F(EndSequenceRunTest, TheExplosionsCodeDecidesAndTheAwardExplodesWithoutScore) {
    test_program().types[40].start = [] {
        note("40");
        obj::f(obj::kHitCode) = 0xEE;
        *reg_a.w = 0;
        xr_obj_explode_and_delete();
    };
    test_program().types[41].start = [] {
        note("41");
        obj::f(obj::kHitCode) = 0x80;
        xr_obj_award_score();
    };
    test_program().arm = [] {
        system_task_start(0, 0, 0);
        xr_init_object_slots();
        for (uint8_t type : {40, 41}) {
            uint16_t slot = 0;
            xr_alloc_object_slot(slot);
            obj::at(slot, obj::kState) = 12;
            obj::at(slot, obj::kType) = type;
        }
    };
    test_program().bodies[0] = pass_every_frame;
    test_program().frame_work = [] {
        note(std::to_string(obj::at(obj::slot(19), 0)) + " " + std::to_string(obj::at(obj::slot(20), 0)) + " " +
             std::to_string(cells::b(kScoreDigits + 7)));
    };
    run(11);
    std::vector<std::string> expected = {"40", "41"};
    for (int f = 1; f <= 11; ++f) {
        expected.push_back(std::string("0 ") + (f < 10 ? "1" : "0") + " 0");
        expected.push_back("F" + std::to_string(f));
    }
    expected.push_back("back");
    EXPECT_EQ(task_log(), expected);
}

}  // namespace
}  // namespace morevant::test
