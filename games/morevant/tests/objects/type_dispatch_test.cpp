// The object type tables and their dispatchers: the entries the types share,
// the A and X they call their routines with, the types without a routine,
// what the pass is handed for each; and runs of the object pass through the
// tables (a type-18 dying on the group A list, a type-71 deleted by its frame
// routine, the empty entries that end the pass, a stand-in's start).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/bursts/burst_puffs.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/objects/type_dispatch.h"
#include "games/morevant/program/objects/type_routines.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/sprites/anim_scripts.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/support/routine_log.h"
#include "games/morevant/tests/support/type_stand_ins.h"
#include "games/morevant/tests/tasks/task_fixture.h"

namespace morevant::test {
namespace {

const TypeEntry& entry(TypeRole role, int type) { return type_table(role)[type]; }
TranslatedRoutine own(int type, TypeRole role) { return own_type_routine(type, role); }

TEST(TypeTables, TheTypesShareTheirRoutinesAsTheTablesSay) {
    type_tables_reset();
    EXPECT_EQ(entry(kRoleStart, 10).routine, own(9, kRoleStart)) << "types 9 and 10 start alike";
    EXPECT_EQ(entry(kRoleStart, 9).routine, own(9, kRoleStart));
    for (int t : {1, 2, 3, 5, 6, 9, 10, 11, 12, 13, 14, 42, 43})
        EXPECT_EQ(entry(kRoleDying, t).routine, own(1, kRoleDying)) << "type " << t << " dies as type 1";
    EXPECT_EQ(entry(kRoleDying, 18).routine, xr_obj_free_and_exit);
    for (int t : {71, 72, 73}) {
        EXPECT_EQ(entry(kRoleFrame, t).routine, xr_obj_delete_and_exit) << t;
        EXPECT_EQ(entry(kRoleDying, t).routine, xr_obj_delete_and_exit) << t;
    }
    for (TypeRole r : {kRoleStart, kRoleDying, kRoleFrame}) EXPECT_EQ(entry(r, 37).routine, xr_return);
    EXPECT_EQ(entry(kRoleFrame, 8).routine, own(7, kRoleFrame));
    EXPECT_EQ(entry(kRoleFrame, 43).routine, own(42, kRoleFrame));
    EXPECT_EQ(entry(kRoleDying, 123).routine, own(63, kRoleDying));
    EXPECT_EQ(entry(kRoleFrame, 123).routine, own(63, kRoleFrame));
    EXPECT_EQ(entry(kRoleStart, 175).routine, own(142, kRoleStart));
    EXPECT_EQ(entry(kRoleFrame, 175).routine, own(141, kRoleFrame));
    EXPECT_EQ(entry(kRoleDying, 59).routine, xr_obj_award_score);
    EXPECT_EQ(entry(kRoleDying, 64).routine, xr_obj_burst_then_award);
    EXPECT_EQ(entry(kRoleDying, 100).routine, xr_obj_pop_and_delete);
    EXPECT_EQ(entry(kRoleFrame, 179).routine, xr_obj_tick_timer);
    for (int t : {48, 56, 69, 79, 110, 134, 151, 176}) {
        EXPECT_EQ(entry(kRoleDying, t).routine, xr_obj_explode_and_delete) << t;
        EXPECT_EQ(entry(kRoleDying, t).a, 0) << t;
    }
}

TEST(TypeTables, EntriesCallTheirRoutinesWithTheirRegisters) {
    type_tables_reset();
    struct Row {
        TypeRole role;
        int type;
        TranslatedRoutine routine;
        int16_t a, x;
    } const rows[] = {
        {kRoleStart, 15, own(15, kRoleStart), kTypeCode, kKeepRegister},
        {kRoleStart, 16, own(15, kRoleStart), kTypeCode, kKeepRegister},
        {kRoleDying, 16, own(15, kRoleDying), kKeepRegister, kKeepRegister},
        {kRoleStart, 19, own(19, kRoleStart), 0, kKeepRegister},
        {kRoleFrame, 19, own(19, kRoleStart), 2, kKeepRegister},
        {kRoleFrame, 23, own(23, kRoleFrame), kTypeCode, kKeepRegister},
        {kRoleDying, 61, own(61, kRoleStart), 1, kKeepRegister},
        {kRoleDying, 85, own(85, kRoleStart), 1, kKeepRegister},
        {kRoleDying, 99, own(99, kRoleStart), 2, kKeepRegister},
        {kRoleFrame, 99, own(99, kRoleStart), 1, kKeepRegister},
        {kRoleDying, 118, own(118, kRoleDying), 1, kKeepRegister},
        {kRoleDying, 137, own(137, kRoleDying), kTypeCode, kKeepRegister},
        {kRoleFrame, 138, own(138, kRoleStart), 2, kKeepRegister},
        {kRoleFrame, 155, own(155, kRoleFrame), kTypeCode, 0},
        {kRoleStart, 192, own(192, kRoleStart), kTypeCode, 0},
    };
    for (const Row& r : rows) {
        const TypeEntry& e = entry(r.role, r.type);
        EXPECT_EQ(e.routine, r.routine) << "type " << r.type << " role " << int{r.role};
        EXPECT_EQ(e.a, r.a) << "type " << r.type << " role " << int{r.role};
        EXPECT_EQ(e.x, r.x) << "type " << r.type << " role " << int{r.role};
    }
    // Type 86's start runs type 87's with A = 0 when it returns; type 138's
    // dying is its start with A = 1, then the delete.
    EXPECT_EQ(entry(kRoleStart, 86).then, own(87, kRoleStart));
    EXPECT_EQ(entry(kRoleStart, 86).then_a, 0);
    EXPECT_EQ(entry(kRoleDying, 138).routine, own(138, kRoleStart));
    EXPECT_EQ(entry(kRoleDying, 138).a, 1);
    EXPECT_EQ(entry(kRoleDying, 138).then, xr_obj_delete_and_exit);
}

TEST(TypeTables, OnlyTheTypesWithoutAStartTakeTheTraceHook) {
    type_tables_reset();
    const std::vector<int> none = {38, 40, 44, 45, 46, 49, 50, 51, 52, 76, 93, 143, 146};
    for (int t = 0; t < kTypeEntries; ++t) {
        const bool without = std::find(none.begin(), none.end(), t) != none.end();
        EXPECT_EQ(entry(kRoleStart, t).routine == nullptr, without) << "type " << t;
    }
    for (TypeRole r : {kRoleDying, kRoleFrame}) EXPECT_EQ(entry(r, 146).routine, nullptr);
    EXPECT_EQ(entry(kRoleDying, 178).routine, nullptr);
    EXPECT_EQ(entry(kRoleFrame, 183).routine, nullptr);
    for (int t : {40, 44}) EXPECT_EQ(entry(kRoleFrame, t).routine, nullptr) << t;
}

// What the pass is given: nothing for the entries that would only return
// (the empty ones and, after the trace hook, those without a routine), the
// dispatcher otherwise.
TEST(TypeTables, ThePassIsGivenNoRoutineForAnEntryThatOnlyReturns) {
    type_tables_reset();
    EXPECT_EQ(object_start_routine(37), nullptr);
    EXPECT_EQ(object_start_routine(38), nullptr);
    EXPECT_EQ(object_end_routine(26), nullptr);
    EXPECT_EQ(object_end_routine(146), nullptr);
    EXPECT_EQ(object_frame_routine(40), nullptr);
    EXPECT_EQ(object_frame_routine(26), nullptr);
    EXPECT_EQ(object_start_routine(200), nullptr);
    EXPECT_EQ(object_frame_routine(255), nullptr);
    EXPECT_NE(object_start_routine(0), nullptr);
    EXPECT_NE(object_end_routine(18), nullptr);
    EXPECT_NE(object_frame_routine(71), nullptr);
}

// The dispatchers with recorders in the entries: A as the entry gives it (as
// it stands, the code, a fixed value), X, a second routine after the first,
// D unchanged; codes of 198 and up reach no routine.
std::vector<std::string> g_calls;
void record() {
    g_calls.push_back("A " + std::to_string(*reg_a.w) + " X " + std::to_string(*reg_x.w) + " D " +
                      std::to_string(*reg_d));
    *reg_d = 0x5555;
}

class DispatchTest : public RuntimeTest {
protected:
    void TearDown() override {
        type_tables_reset();
        RuntimeTest::TearDown();
    }
};

TEST_F(DispatchTest, TheDispatchersCallWithTheEntrysRegisters) {
    g_calls.clear();
    type_table(kRoleStart)[15] = {record, kTypeCode};
    type_table(kRoleDying)[15] = {record, 1, 0};
    type_table(kRoleFrame)[15] = {record};
    type_table(kRoleStart)[197] = {record, kKeepRegister, kKeepRegister, record, 0};
    *reg_d = 0x0581;
    regs(0x7777, 0x8888, 0);
    xr_obj_dispatch_start(30);
    EXPECT_EQ(*reg_d, 0x0581);
    regs(0x7777, 0x8888, 0);
    xr_obj_dispatch_dying(30);
    regs(0x7777, 0x8888, 0);
    xr_obj_dispatch_frame(30);
    regs(0x7777, 0x8888, 0);
    xr_obj_dispatch_start(2 * 197);
    for (uint32_t code : {2u * 198, 2u * 200, 0x1FEu}) {
        xr_obj_dispatch_start(code);
        xr_obj_dispatch_dying(code);
        xr_obj_dispatch_frame(code);
    }
    EXPECT_EQ(*reg_d, 0x0581);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A 30 X 34952 D 1409", "A 1 X 0 D 1409", "A 30583 X 34952 D 1409",
                                                 "A 30583 X 34952 D 1409", "A 0 X 34952 D 1409"}));
}

// ---- Runs of the pass through the tables ----

class TypeRunTest : public TaskRunTest {
protected:
    void SetUp() override {
        TaskRunTest::SetUp();
        routine_log_keep(true);
    }
    void TearDown() override {
        routine_log_keep(false);
        TaskRunTest::TearDown();
    }
};


uint32_t taken_general_slot(uint8_t type, uint8_t state) {
    uint16_t slot = 0;
    xr_alloc_object_slot(slot);
    obj::at(slot, obj::kType) = type;
    obj::at(slot, obj::kState) = state;
    ++cells::b(kTypeLiveCounts + type);
    return slot;
}

// A type-18 object put into its dying state ends on the group A list.
TEST_F(TypeRunTest, ADyingType18GoesBackOnTheGroupAList) {
    test_program().arm = [] {
        system_task_start(0, 0, 0);
        xr_init_object_slots();
        cells::b(kReservedSlotsTop) = 16;  // slot 1 taken from the list
        obj::at(obj::slot(1), obj::kType) = 18;
        obj::at(obj::slot(1), obj::kState) = 0x8C;
        cells::b(kTypeLiveCounts + 18) = 1;
    };
    test_program().bodies[0] = pass_every_frame;
    test_program().frame_work = [] {
        note("top " + std::to_string(cells::b(kReservedSlotsTop)) + " entry " +
             std::to_string(cells::w(kReservedSlots + 18)) + " state " +
             std::to_string(obj::at(obj::slot(1), obj::kState)) + " count " +
             std::to_string(cells::b(kTypeLiveCounts + 18)));
    };
    run(1);
    EXPECT_EQ(task_log(), (std::vector<std::string>{"top 18 entry " + std::to_string(obj::slot(1)) +
                                                        " state 0 count 0",
                                                    "F1", "back"}));
}

// A type-71 object sleeping with its frame routine on is deleted by it on
// the first frame it sleeps; the pass goes on with the next slot.
TEST_F(TypeRunTest, AType71IsDeletedByItsFrameRoutineAndThePassGoesOn) {
    test_program().types[9].frame = [] { note("next slot"); };
    test_program().arm = [] {
        system_task_start(0, 0, 0);
        xr_init_object_slots();
        const uint32_t s = taken_general_slot(71, kObjSleeping);
        obj::at(s, obj::kRunFlags) = 0x80;
        obj::at(s, 1) = 5;
        const uint32_t next = taken_general_slot(9, kObjSleeping);
        obj::at(next, obj::kRunFlags) = 0x80;
        obj::at(next, 1) = 5;
    };
    test_program().bodies[0] = pass_every_frame;
    test_program().frame_work = [] {
        note("state " + std::to_string(obj::at(obj::slot(19), obj::kState)) + " top " +
             std::to_string(cells::b(kFreeSlotsTop)));
    };
    run(1);
    EXPECT_EQ(task_log(), (std::vector<std::string>{"next slot", "state 0 top 58", "F1", "back"}));
}

// Type 37's empty start and a type without a start end the pass with the
// object in state 8; the next frames resume nothing of it (no task was
// begun) and the pass goes on. Its empty dying ends the pass again. An
// object that had a task (type 26's start replaced by one that waits) whose
// dying entry is empty resumes that task in the next frame.
void waits_noting() {
    for (;;) {
        note("T");
        object_task_wait(0, 0);
    }
}
TEST_F(TypeRunTest, EmptyEntriesEndThePassAndResumeNoTaskThatWasNeverBegun) {
    test_program().types[9].frame = [] { note("H"); };
    test_program().types[26].start = waits_noting;
    test_program().arm = [] {
        system_task_start(0, 0, 0);
        xr_init_object_slots();
        taken_general_slot(37, kObjFirstStart);  // slot 19
        taken_general_slot(38, kObjFirstStart);  // slot 20
        taken_general_slot(26, kObjFirstStart);  // slot 21
        obj::at(taken_general_slot(9, kObjSleeping), obj::kRunFlags) = 0x80;  // slot 22
        obj::at(obj::slot(22), 1) = 200;
    };
    test_program().bodies[0] = pass_every_frame;
    test_program().frame_work = [] {
        note("states " + std::to_string(obj::at(obj::slot(19), 0)) + " " + std::to_string(obj::at(obj::slot(20), 0)) +
             " " + std::to_string(obj::at(obj::slot(21), 0)));
        if (frames_run() == 3) obj::at(obj::slot(19), 0) = 0x8C;
        if (frames_run() == 5) obj::at(obj::slot(21), 0) = 0x8C;
    };
    run(8);
    const std::vector<std::string> expected = {
        "states 8 12 12", "F1",           // 37's start ends the pass
        "states 8 8 12", "F2",            // 38 (trace hook) ends it
        "T", "H", "states 8 8 1", "F3",   // 37 and 38 resume nothing; 26 starts and waits
        "T", "H", "states 8 8 1", "F4",   // (37 put into its dying state after this frame)
        "states 8 8 1", "F5",             // 37's empty dying ends the pass
        "T", "H", "states 8 8 1", "F6",   // (26 into its dying state after this frame)
        "states 8 8 8", "F7",             // 26's empty dying ends the pass
        "T", "H", "states 8 8 1", "F8", "back",  // and its task resumes
    };
    EXPECT_EQ(task_log(), expected);
}

// A type stand-in for a start (put into the test's tables for type 38, whose
// entries name no start) ends the object and gives a general slot back to its
// list.
constexpr uint8_t kStandIn = 38;

TEST(TypeTables, ATypeWithoutARoutineOfItsOwnHasNone) {
    EXPECT_EQ(own(kStandIn, kRoleStart), nullptr);
    for (TypeRole role : {kRoleStart, kRoleDying, kRoleFrame}) EXPECT_EQ(own(146, role), nullptr) << int{role};
    EXPECT_EQ(own(-1, kRoleStart), nullptr);
    EXPECT_EQ(own(kTypeEntries, kRoleStart), nullptr);
    EXPECT_NE(own(0, kRoleStart), nullptr) << "the player";
}

TEST_F(TypeRunTest, AStandInStartEndsTheObjectOnItsList) {
    test_program().types[kStandIn] = {type_stand_in(kStandIn, kRoleStart), type_stand_in(kStandIn, kRoleDying), nullptr};
    test_program().arm = [] {
        system_task_start(0, 0, 0);
        xr_init_object_slots();
        taken_general_slot(kStandIn, kObjFirstStart);
    };
    test_program().bodies[0] = pass_every_frame;
    test_program().frame_work = [] {
        note("state " + std::to_string(obj::at(obj::slot(19), 0)) + " top " + std::to_string(cells::b(kFreeSlotsTop)) +
             " count " + std::to_string(cells::b(kTypeLiveCounts + kStandIn)));
    };
    run(1);
    EXPECT_EQ(task_log(), (std::vector<std::string>{"state 0 top 60 count 0", "F1", "back"}));
    EXPECT_EQ(routine_log(), (std::vector<std::string>{"type 38 start"}));
}

}  // namespace
}  // namespace morevant::test
