// The enemy families in runs of the program with the object pass every
// frame: the slots and lists as a stage starts them, the test's ROM tables
// and step scripts put in by the arming, a per-frame look at the machine
// (after the frame's pass), and helpers for the free-slot list, step
// scripts, the score digits and the slots of a type.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/rules/score.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/tests/interfaces/interfaces_fixture.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/support/routine_log.h"
#include "games/morevant/tests/tasks/task_fixture.h"

namespace morevant::test {

// A step-script list at high:low whose entry 0 is a script of frames with
// these durations (no pieces), the last one looping on itself; placed at
// `script` in work RAM.
inline void step_script(uint8_t high, uint8_t low, uint32_t script, std::initializer_list<uint8_t> durations) {
    cells::set_w(static_cast<uint32_t>(high << 8 | low), script);
    uint32_t at = 0;
    const size_t n = durations.size();
    size_t i = 0;
    for (uint8_t d : durations) {
        cells::set_w(script + at, 0);
        const bool last = ++i == n;
        cells::set_w(script + at + 2, static_cast<uint32_t>(d | (last ? 0x80 : 0)));
        if (last) cells::set_w(script + at + 4, at);
        at += 4;
    }
}

// The same with a graphics frame id for each frame (duration, id).
inline void step_script_frames(uint8_t high, uint8_t low, uint32_t script,
                               std::initializer_list<std::pair<uint8_t, uint8_t>> frames) {
    cells::set_w(static_cast<uint32_t>(high << 8 | low), script);
    uint32_t at = 0;
    size_t i = 0;
    for (const auto& [d, id] : frames) {
        cells::set_w(script + at, 0);
        const bool last = ++i == frames.size();
        cells::set_w(script + at + 2, static_cast<uint32_t>(d | (last ? 0x80 : 0) | id << 8));
        if (last) cells::set_w(script + at + 4, at);
        at += 4;
    }
}

// Block-map mode with the 16 x 16 blocks of the rows from y / 16 on ground
// whose surface is the block's top (block byte 1, attribute flat at 0), the
// ones above empty.
inline void ground_from_y(uint16_t y) {
    cells::set_w(0x1F8D, 0);
    wr16(direct_cell(0x53), 1);
    cells::b(0xF000 + 1) = 0x70;
    for (uint32_t row = y / 16u; row < 64; ++row)
        for (uint32_t col = 0; col < 64; ++col) cells::b(0xB000 + row * 64 + col) = 1;
}

// The pick lists: the directory at ROM 00:$9000, list x (a directory
// offset) holding the given values.
inline void pick_list(uint8_t x, std::initializer_list<uint8_t> values) {
    cells::set_w(0x003D, 0x9000);
    const uint16_t o = static_cast<uint16_t>(0x20 * (x / 2u) + 0x100);
    wr16(rom_ptr(0, 0x9000 + x, 2), o);
    *rom_ptr(0, 0xDFED + o) = static_cast<uint8_t>(values.size());
    uint32_t i = 0;
    for (uint8_t v : values) *rom_ptr(0, 0xDFEE + o + i++) = v;
}

// The score digits $0293-$029A as a number.
inline uint32_t score_value() {
    uint32_t v = 0;
    for (uint32_t i = 0; i < 8; ++i) v = v * 10 + cells::b(kScoreDigits + i);
    return v;
}

// The slots of 19-49 holding `type` in use, in slot order.
inline std::vector<uint32_t> slots_of_type(uint8_t type) {
    std::vector<uint32_t> v;
    for (int k = 19; k <= 49; ++k)
        if (obj::at(obj::slot(k), obj::kState) != 0 && obj::at(obj::slot(k), obj::kType) == type) v.push_back(obj::slot(k));
    return v;
}

// Slots popped from the general list and pushed back in the given order of
// their pops (so that the list's top is not in slot order).
inline void shuffle_free_top(std::initializer_list<int> order) {
    std::vector<uint16_t> taken;
    for (size_t i = 0; i < order.size(); ++i) {
        uint16_t s = 0;
        xr_alloc_object_slot(s);
        taken.push_back(s);
    }
    for (int i : order) {
        const uint8_t top = static_cast<uint8_t>(cells::b(kFreeSlotsTop) + 2);
        cells::b(kFreeSlotsTop) = top;
        cells::set_w(kFreeSlots + top, taken[static_cast<size_t>(i)]);
    }
}

// The runs, with the shell's system data and the game interface attached
// (for the cheat the doubled scores ask about); a test's per-frame look
// keeps its objects in view (+9 bit 6) as it needs.
class EnemyRunTest : public TaskRunTest {
protected:
    void SetUp() override {
        TaskRunTest::SetUp();
        shell_.SetUpShell();
        routine_log_clear();
        routine_log_keep(true);
        test_program().bodies[0] = pass_every_frame;
        test_program().frame_work = [] {
            if (each_frame() != nullptr) each_frame()();
        };
        each_frame() = nullptr;
    }
    void TearDown() override {
        each_frame() = nullptr;
        routine_log_keep(false);
        routine_log_clear();
        shell_.TearDownShell();
        TaskRunTest::TearDown();
    }
    // The shell's cheat 0 (a death's score doubled outside a demo).
    void cheat0(bool on) {
        const uint8_t unlocked[3] = {1, 1, 1}, switches[3] = {static_cast<uint8_t>(on), 0, 0};
        shell_.set_cheats(unlocked, switches);
    }
    static void (*&each_frame())() {
        static void (*f)() = nullptr;
        return f;
    }
    // The arming's common part: task 0 again, the slots and lists, pools of
    // every kind with entries.
    static void stage_start() {
        system_task_start(0, 0, 0);
        xr_init_object_slots();
        for (uint32_t k = 0; k < kPoolKinds; ++k) cells::b(kPoolTops + k) = 4;
    }
    // A run of `frames` frames from frame 0 (a test may make several).
    void run_fresh(int frames) {
        frames_run() = 0;
        run(frames);
    }
    static uint32_t place(uint8_t type, uint8_t parameter, uint16_t x, uint16_t y) {
        uint16_t slot = 0;
        xr_alloc_object_slot(slot);
        obj::at(slot, obj::kType) = type;
        obj::at(slot, obj::kState) = kObjFirstStart;
        obj::at(slot, obj::kParameter) = parameter;
        obj::set_at_w(slot, obj::kX, x);
        obj::set_at_w(slot, obj::kY, y);
        return slot;
    }
    // As the stage's list places it: `place`, and its type's live count
    // raised (a word at $1A9A + type), as the placement does.
    static uint32_t place_listed(uint8_t type, uint8_t parameter, uint16_t x, uint16_t y) {
        cells::set_w(0x1A9A + type, cells::w(0x1A9A + type) + 1);
        return place(type, parameter, x, y);
    }

private:
    struct Shell : morevant_test::InterfacesTest {
        void TestBody() override {}
        void SetUpShell() { SetUp(); }
        void TearDownShell() { TearDown(); }
        using InterfacesTest::set_cheats;
    } shell_;
};

}  // namespace morevant::test
