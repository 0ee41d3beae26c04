// The release side of the free-slot lists: what a release clears and keeps,
// the lists' pushes, the pool entry and the registration given back, the
// counts; the exits and the wait for activity in runs of the object pass; a
// second release refused; and the general slots conserved through a run of
// spawns, exits and deaths through the type tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/objects/type_routines.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/tests/support/routine_log.h"
#include "games/morevant/tests/support/type_stand_ins.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/tasks/task_fixture.h"

namespace morevant::test {
namespace {

class ReleaseTest : public RuntimeTest {};

constexpr uint32_t kCleared[] = {0x00, 0x08, 0x09, 0x0F, 0x10, 0x11, 0x12, 0x15, 0x25,
                                 0x26, 0x29, 0x2A, 0x2B, 0x2C, 0x3A};

bool cleared_by_release(uint32_t field) {
    for (uint32_t f : kCleared)
        if (f == field) return true;
    return false;
}

// Every field but the listed ones (and the type, whose count is lowered)
// keeps its value; the slot goes on top of the general list.
TEST_F(ReleaseTest, AReleaseClearsItsFieldsAndPushesTheSlot) {
    xr_init_object_slots();
    uint16_t slot = 0;
    for (int i = 0; i < 31; ++i) xr_alloc_object_slot(slot);
    ASSERT_EQ(cells::b(kFreeSlotsTop), 0xFE);
    slot = static_cast<uint16_t>(obj::slot(33));
    for (uint32_t f = 0; f < kObjectSlotBytes; ++f) obj::at(slot, f) = static_cast<uint8_t>(0x40 + f);
    obj::at(slot, obj::kPoolKind) = 0;
    obj::at(slot, obj::kType) = 40;
    cells::b(kTypeLiveCounts + 40) = 0;  // a type no spawner counts: the count wraps
    const uint32_t registration = 0x1D9A + obj::at(slot, obj::kRegistration);
    cells::b(registration) = 0x05;
    use_slot(33);
    xr_obj_release();
    for (uint32_t f = 0; f < kObjectSlotBytes; ++f) {
        if (f != obj::kType) {
            EXPECT_EQ(obj::at(slot, f), cleared_by_release(f) ? 0 : 0x40 + f) << std::hex << "+" << f;
        }
    }
    EXPECT_EQ(obj::at(slot, obj::kType), 40);
    EXPECT_EQ(cells::b(kFreeSlotsTop), 0);
    EXPECT_EQ(cells::w(kFreeSlots), slot);
    EXPECT_EQ(cells::b(kTypeLiveCounts + 40), 255);
    EXPECT_EQ(cells::b(registration), 0);
    EXPECT_EQ(*reg_d, slot);
}

// The pool entry goes back on its kind's list (nothing with +0x2B = 0); a
// registration byte with bit 7 set survives.
TEST_F(ReleaseTest, ThePoolEntryAndTheRegistrationGoBack) {
    rom_bytes(0x00, 0xA6A4, {0x00, 0x08, 0x20});
    xr_init_object_slots();
    cells::b(kPoolTops + 2) = 4;
    uint16_t slot = 0;
    xr_alloc_object_slot(slot);
    *reg_d = slot;
    obj::f(obj::kState) = 8;
    obj::f(obj::kPoolKind) = 3;
    obj::set_w(obj::kTileSlot, 0x0BCD);
    obj::f(obj::kRegistration) = 9;
    cells::b(0x1D9A + 9) = 0x81;
    const std::vector<uint8_t> other_pools = ram_bytes(kPoolLists, 0x20);
    xr_obj_release();
    EXPECT_EQ(cells::b(kPoolTops + 2), 6);
    EXPECT_EQ(cells::w(kPoolLists + 0x20 + 6), 0x0BCD);
    EXPECT_EQ(ram_bytes(kPoolLists, 0x20), other_pools);
    EXPECT_EQ(cells::b(0x1D9A + 9), 0x81);

    xr_alloc_object_slot(slot);
    *reg_d = slot;
    obj::f(obj::kState) = 8;
    const std::vector<uint8_t> pools = ram_bytes(kPoolLists, 0x60);
    xr_obj_release();
    EXPECT_EQ(ram_bytes(kPoolLists, 0x60), pools) << "+0x2B = 0: no pool entry";
}

TEST_F(ReleaseTest, TheOtherReleasesAndTheListReaders) {
    xr_init_object_slots();
    // Group A: slot 1 taken off the top, given back by address with D kept.
    cells::b(kReservedSlotsTop) = 16;
    obj::at(obj::slot(1), obj::kState) = 8;
    obj::at(obj::slot(1), obj::kType) = 3;
    cells::b(kTypeLiveCounts + 3) = 2;
    *reg_d = 0x0123;
    *reg_a.w = static_cast<uint16_t>(obj::slot(1));
    xr_free_slot_to_group_a_list();
    EXPECT_EQ(*reg_d, 0x0123);
    EXPECT_EQ(cells::b(kReservedSlotsTop), 18);
    EXPECT_EQ(cells::w(kReservedSlots + 18), obj::slot(1));
    EXPECT_EQ(cells::b(kTypeLiveCounts + 3), 1);
    EXPECT_EQ(obj::at(obj::slot(1), obj::kState), 0);

    // Group B: the free count goes up, no count or list changes.
    cells::b(kGroupBFree) = 6;
    use_slot(12);
    obj::f(obj::kState) = 8;
    obj::f(obj::kType) = 5;
    cells::b(kTypeLiveCounts + 5) = 1;
    xr_obj_free_counted();
    EXPECT_EQ(cells::b(kGroupBFree), 7);
    EXPECT_EQ(cells::b(kTypeLiveCounts + 5), 1);
    EXPECT_EQ(obj::f(obj::kState), 0);

    // A slot by address on the general list, D kept.
    uint16_t slot = 0;
    xr_alloc_object_slot(slot);
    obj::at(slot, obj::kState) = 8;
    *reg_d = 0x0456;
    *reg_a.w = slot;
    xr_delete_object_at();
    EXPECT_EQ(*reg_d, 0x0456);
    EXPECT_EQ(cells::b(kFreeSlotsTop), 60);
    EXPECT_EQ(cells::w(kFreeSlots + 60), slot);

    *reg_x.w = 58;
    xr_free_list_read_up();
    EXPECT_EQ(*reg_a.w, obj::slot(20));
    EXPECT_EQ(*reg_x.w, 60);
    xr_free_list_read_down();
    EXPECT_EQ(*reg_a.w, obj::slot(19));
    EXPECT_EQ(*reg_x.w, 58);
}

// A slot released twice: debug builds stop at it; any build refuses a push
// onto a full list and leaves it as it was.
TEST_F(ReleaseTest, AFullListRefusesAPush) {
    xr_init_object_slots();
    const std::vector<uint8_t> general = ram_bytes(kFreeSlots, 64);
    const std::vector<uint8_t> group_a = ram_bytes(kReservedSlots, 20);
    EXPECT_DEBUG_DEATH(free_list_push(obj::slot(19)), "released twice");
    EXPECT_DEBUG_DEATH(group_a_list_push(obj::slot(1)), "released twice");
    EXPECT_EQ(cells::b(kFreeSlotsTop), 60);
    EXPECT_EQ(cells::b(kReservedSlotsTop), 18);
    EXPECT_EQ(ram_bytes(kFreeSlots, 64), general);
    EXPECT_EQ(ram_bytes(kReservedSlots, 20), group_a);
    use_slot(19);
    EXPECT_DEBUG_DEATH(xr_obj_release(), "released");
}

// ---- The exits and the wait, in runs ----

class ExitRunTest : public TaskRunTest {};


// Each exit ends its object's task; the pass goes on with the next slot in
// the same frame; the slot goes back as the exit says.
TEST_F(ExitRunTest, EachExitEndsTheTaskAndThePassGoesOn) {
    test_program().types[30].start = [] {
        note("delete");
        xr_obj_delete_and_exit();
    };
    test_program().types[31].start = [] {
        note("free");
        xr_obj_free_and_exit();
    };
    test_program().types[32].start = [] {
        note("counted");
        xr_obj_free_counted_and_exit();
    };
    test_program().types[33].start = [] {
        note("clear");
        xr_obj_clear_and_exit();
    };
    test_program().types[34].start = [] {
        note("next");
        for (;;) object_task_wait(0, 0);
    };
    test_program().arm = [] {
        system_task_start(0, 0, 0);
        xr_init_object_slots();
        cells::b(kReservedSlotsTop) = 16;  // slot 1 off the group A list
        cells::b(kGroupBFree) = 7;         // slot 11 in use
        uint16_t slot = 0;
        xr_alloc_object_slot(slot);        // slot 19
        const struct {
            int k;
            uint8_t type;
        } objects[] = {{1, 31}, {11, 32}, {19, 30}, {50, 33}, {51, 34}};
        for (const auto& o : objects) {
            obj::at(obj::slot(o.k), obj::kState) = kObjFirstStart;
            obj::at(obj::slot(o.k), obj::kType) = o.type;
            cells::b(kTypeLiveCounts + o.type) = 1;
        }
    };
    test_program().bodies[0] = pass_every_frame;
    test_program().frame_work = [] {
        note("A " + std::to_string(cells::b(kReservedSlotsTop)) + " B " + std::to_string(cells::b(kGroupBFree)) +
             " general " + std::to_string(cells::b(kFreeSlotsTop)));
        for (uint8_t t = 30; t <= 33; ++t) note(std::to_string(cells::b(kTypeLiveCounts + t)));
    };
    run(1);
    EXPECT_EQ(task_log(), (std::vector<std::string>{"free", "counted", "delete", "clear", "next", "A 18 B 8 general 60",
                                                    "0", "0", "0", "0", "F1", "back"}));
    EXPECT_EQ(cells::w(kReservedSlots + 18), obj::slot(1));
    EXPECT_EQ(cells::w(kFreeSlots + 60), obj::slot(19));
}

// The wait for activity: a frame at a time until +9 bit 6 is set; the border
// test removes an object left behind the scroll's left edge meanwhile.
TEST_F(ExitRunTest, TheWaitForActivityEndsWhenTheObjectIsOnScreen) {
    test_program().types[35].start = [] {
        note("waits");
        xr_obj_wait_active();
        note("active");
        for (;;) object_task_wait(0, 0);
    };
    test_program().arm = [] {
        system_task_start(0, 0, 0);
        xr_init_object_slots();
        for (int i = 0; i < 2; ++i) {
            uint16_t slot = 0;
            xr_alloc_object_slot(slot);
            obj::at(slot, obj::kState) = kObjFirstStart;
            obj::at(slot, obj::kType) = 35;
            obj::set_at_w(slot, obj::kX, i == 0 ? 0x0300 : 0x0100);
        }
        cells::set_w(0x1A7D, 0x0080);
    };
    test_program().bodies[0] = pass_every_frame;
    test_program().frame_work = [] {
        if (frames_run() == 1) obj::at(obj::slot(19), obj::kRunFlags) |= 0x40;
        if (frames_run() == 2) cells::set_w(0x1A7D, 0x0200);
        note(std::to_string(obj::at(obj::slot(19), 0)) + " " + std::to_string(obj::at(obj::slot(20), 0)));
    };
    run(4);
    EXPECT_EQ(task_log(), (std::vector<std::string>{"waits", "waits", "1 1", "F1", "1 1", "F2", "active", "1 1", "F3",
                                                    "1 0", "F4", "back"}));
}

// The 31 general slots through a run: a spawner spawns types with the
// program's stand-ins and a type of the test's that lives a while and exits;
// killed objects die through their dying entries; each frame the free
// entries and the live slots of 19-49 add up to 31, no slot twice.
uint32_t g_seed = 1;
constexpr uint8_t kStandInType = 38;
uint32_t next_random() {
    g_seed = g_seed * 1103515245u + 12345u;
    return g_seed >> 16;
}

TEST_F(ExitRunTest, TheGeneralSlotsAreConservedThroughSpawnsExitsAndDeaths) {
    g_seed = 7;
    // The spawner (type 60's start replaced) in slot 0 spawns up to three a
    // frame: types 38 (whose tables name no start: a type stand-in put in,
    // which ends the object at once), 77 (the player aura, which lives
    // until it is killed) or 36 (its test start lives 1-4 frames, then deletes
    // itself).
    test_program().types[kStandInType] = {type_stand_in(kStandInType, kRoleStart),
                                          type_stand_in(kStandInType, kRoleDying), nullptr};
    test_program().types[60].start = [] {
        for (;;) {
            for (uint32_t n = next_random() % 4; n > 0; --n) {
                const uint8_t types[] = {kStandInType, 77, 36, 36};
                *reg_a.w = types[next_random() % 4];
                xr_spawn_object();
            }
            object_task_wait(0, 0);
        }
    };
    test_program().types[36] = {[] {
                                    object_task_wait(1, 1 + next_random() % 4);
                                    xr_obj_delete_and_exit();
                                },
                                xr_obj_delete_and_exit, nullptr};
    test_program().arm = [] {
        system_task_start(0, 0, 0);
        xr_init_object_slots();
        obj::at(obj::slot(0), obj::kState) = kObjFirstStart;
        obj::at(obj::slot(0), obj::kType) = 60;
    };
    test_program().bodies[0] = pass_every_frame;
    test_program().frame_work = [] {
        // Some living objects are killed: their dying entries end them.
        for (int k = 19; k <= 49; ++k)
            if (obj::at(obj::slot(k), 0) == kObjSleeping && next_random() % 5 == 0) obj::at(obj::slot(k), 0) = 0x8C;
        std::vector<bool> seen(kObjectSlots, false);
        bool twice = false;
        for (int e = 0; e < free_entries(); ++e) {
            const int k = object_slot_of_address(cells::w(kFreeSlots + 2u * static_cast<uint32_t>(e)));
            twice = twice || k < 19 || k > 49 || seen[static_cast<size_t>(k)];
            if (k >= 0) seen[static_cast<size_t>(k)] = true;
        }
        note(std::to_string(free_entries() + live_in_19_to_49()) + (twice ? " twice" : ""));
    };
    routine_log_keep(true);
    run(120);
    int frames = 0;
    for (const std::string& t : task_log()) {
        if (t[0] == 'F' || t == "back") continue;
        ++frames;
        EXPECT_EQ(t, "31") << "frame " << frames;
    }
    EXPECT_EQ(frames, 120);
    // The run went through what it is about: stand-ins started and dying
    // entries ran.
    int starts = 0, dyings = 0;
    for (const std::string& e : routine_log()) {
        starts += e == "type 38 start" ? 1 : 0;
        dyings += e == "type 77 dying" ? 1 : 0;
    }
    routine_log_keep(false);
    EXPECT_GT(starts, 20);
    EXPECT_EQ(dyings, 0) << "type 77's dying is the delete, no stand-in";
}

}  // namespace
}  // namespace morevant::test
