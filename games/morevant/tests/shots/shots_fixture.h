// Runs of the program's object pass for the shots and the common object
// routines: system task 0's body runs the pass once a frame after a view
// test of our own (+9 bit 6 set for the slots 1-52 in use whose x lies left
// of a border, as the frame routine's view flags would say), the game's
// sounds kept with the frame they were heard in, the test's set-up run at the
// arming (after the reset has cleared work RAM; the ROM bytes it puts stay),
// its checks after each frame. The object slots and both free lists start as
// a stage starts them.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/tasks/task_fixture.h"
#include "games/morevant/tests/support/sound_command_observer.h"

namespace morevant::test {

struct Heard {
    int frame;
    int command;
    bool operator==(const Heard& o) const { return frame == o.frame && command == o.command; }
};

struct ShotRun {
    std::vector<Heard> sounds;
    std::function<void()> setup;
    std::function<void(int)> before_pass;  // frame number (1 the first)
    std::function<void(int)> after_frame;
    uint16_t view_right = 0x1000;          // x from here on is out of view
    bool view_test = true;
    // The traced slot (ShotRunTest::trace_slot): its x after each frame while
    // in use, the frame it became free in (0: not in the run).
    uint32_t traced = 0;
    std::vector<uint16_t> xs;
    int freed_in = 0;
};

inline ShotRun& shot_run() {
    static ShotRun r;
    return r;
}

namespace detail {

inline void view_flags() {
    for (int k = 1; k <= 52; ++k) {
        const uint32_t s = obj::slot(k);
        if (obj::at(s, obj::kState) == 0) continue;
        const bool in = obj::at_w(s, obj::kX) < shot_run().view_right && obj::at_w(s, obj::kY) < 0x8000;
        obj::at(s, obj::kRunFlags) = static_cast<uint8_t>((obj::at(s, obj::kRunFlags) & ~0x40) | (in ? 0x40 : 0));
    }
}

inline void shots_body() {
    for (int frame = 1;; ++frame) {
        if (shot_run().view_test) view_flags();
        if (shot_run().before_pass) shot_run().before_pass(frame);
        object_tasks_run(0);
        system_task_wait(1, 1);
    }
}

}  // namespace detail

class ShotRunTest : public TaskRunTest {
protected:
    void SetUp() override {
        TaskRunTest::SetUp();
        shot_run() = ShotRun{};
        sound_command_observer = [](int32_t c) {
            if ((c & 0xFF) < 0xF0) shot_run().sounds.push_back({frames_run() + 1, c & 0xFF});
        };
        test_program().bodies[0] = detail::shots_body;
        test_program().frame_work = [] {
            if (shot_run().after_frame) shot_run().after_frame(frames_run() + 1);
        };
        test_program().arm = [] {
            system_task_start(0, 0, 0);
            xr_init_object_slots();
            if (shot_run().setup) shot_run().setup();
        };
    }
    void TearDown() override {
        sound_command_observer = nullptr;
        shot_run() = ShotRun{};
        TaskRunTest::TearDown();
    }

    // After each frame: the traced slot's x while in use, the frame it became
    // free in.
    static void trace_slot(int k) {
        shot_run().traced = obj::slot(k);
        shot_run().after_frame = [](int frame) {
            ShotRun& r = shot_run();
            if (state_of(r.traced) != 0) r.xs.push_back(obj::at_w(r.traced, obj::kX));
            else if (r.freed_in == 0) r.freed_in = frame;
        };
    }
    // Before another run in the same test: the frame count, the sounds and
    // the trace cleared.
    static void next_run() {
        frames_run() = 0;
        task_log().clear();
        shot_run().sounds.clear();
        shot_run().xs.clear();
        shot_run().freed_in = 0;
    }
    // n more slots of the second free list taken by sleeping objects.
    static void take_sleeping(int n) {
        for (int i = 0; i < n && (second_list_top() & 0x80) == 0; ++i) {
            const uint32_t s = start_in_second_list(37, 0x10, 0x10);
            obj::at(s, obj::kState) = 1;
            obj::at(s, kObjSleepCount) = 0xFF;
        }
    }

    // A slot from the second free list with an object of `type` starting
    // there (state 12) at (x, y), counted in its type as the fire routine
    // counts it; D is left alone.
    static uint32_t start_in_second_list(uint8_t type, uint16_t x, uint16_t y) {
        const uint8_t top = cells::b(kReservedSlotsTop);
        const uint32_t s = cells::w(kReservedSlots + top);
        cells::b(kReservedSlotsTop) = static_cast<uint8_t>(top - 2);
        obj::at(s, obj::kState) = 12;
        obj::at(s, obj::kType) = type;
        obj::at(s, obj::kRunFlags) = 0x08;
        obj::set_at_w(s, obj::kX, x);
        obj::set_at_w(s, obj::kY, y);
        ++cells::b(kTypeLiveCounts + type);
        return s;
    }
    // The second free list's top index ($1445; 18 with all ten free).
    static uint8_t second_list_top() { return cells::b(kReservedSlotsTop); }
    static uint8_t state_of(uint32_t s) { return obj::at(s, obj::kState); }

    // Block-map mode with every 16 x 16 block from column x / 16 on solid
    // (block byte 1, attribute full); the others empty.
    static void solid_from_x(uint16_t x) {
        cells::set_w(0x1F8D, 0);
        wr16(direct_cell(0x53), 1);
        cells::b(0xF000 + 1) = 1;
        for (uint32_t row = 0; row < 64; ++row)
            for (uint32_t col = x / 16u; col < 64; ++col) cells::b(0xB000 + row * 64 + col) = 1;
    }

    // Block-map mode with every block from row y / 16 down a floor (block 2:
    // flat, its surface at the block's top), except the columns from
    // `gap_from` / 16 to `gap_to` / 16 (a gap).
    static void floor_from_y(uint16_t y, uint16_t gap_from = 0, uint16_t gap_to = 0) {
        cells::set_w(0x1F8D, 0);
        wr16(direct_cell(0x53), 1);
        cells::b(0xF000 + 2) = 0x70;
        for (uint32_t row = y / 16u; row < 64; ++row)
            for (uint32_t col = 0; col < 64; ++col)
                if (gap_to == 0 || col < gap_from / 16u || col >= gap_to / 16u) cells::b(0xB000 + row * 64 + col) = 2;
    }

    // The frames in which `command` was heard.
    static std::vector<int> heard(int command) {
        std::vector<int> f;
        for (const Heard& h : shot_run().sounds)
            if (h.command == command) f.push_back(h.frame);
        return f;
    }
};

}  // namespace morevant::test
