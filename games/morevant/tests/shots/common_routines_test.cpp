// The common object routines: the attack pool's allocator, the endings by
// hit-result code, the burst object (type 33), the wall and view checks and
// the flash palettes with their selectors.
#include "games/morevant/program/objects/common_routines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "games/morevant/program/motion/movement.h"
#include "games/morevant/tests/shots/shots_fixture.h"

namespace morevant::test {
namespace {

constexpr uint8_t kTestType = 37;  // a type whose table entries do nothing

class AttackPoolTest : public RuntimeTest {};

TEST_F(AttackPoolTest, EightSlotsAreTakenInSlotOrderAndTheNinthIsRefused) {
    xr_init_object_slots();
    ASSERT_EQ(cells::b(kAttackPoolFree), 8);
    for (int i = 0; i < 8; ++i) {
        xr_attack_slot_alloc();
        ASSERT_FALSE(flag(kFlagN)) << i;
        EXPECT_EQ(*reg_x.w, obj::slot(11 + i));
        EXPECT_EQ(cells::b(kAttackPoolFree), 7 - i);
        obj::at(*reg_x.w, obj::kState) = 12;  // the caller writes the object
    }
    xr_attack_slot_alloc();
    EXPECT_TRUE(flag(kFlagN)) << "all eight in use";
    EXPECT_EQ(cells::b(kAttackPoolFree), 0) << "the count stays";
}

TEST_F(AttackPoolTest, ACountAtZeroWithAFreeStateIsRefusedAndKept) {
    // Slot 11's state cleared behind the count's back (as the player's
    // restart clears the states of 11-18): the count says none is free.
    xr_init_object_slots();
    cells::b(kAttackPoolFree) = 0;
    xr_attack_slot_alloc();
    EXPECT_TRUE(flag(kFlagN));
    EXPECT_EQ(cells::b(kAttackPoolFree), 0) << "not lowered below 0";
}

TEST_F(AttackPoolTest, TheWhitePaletteAndTheFlashPalette) {
    for (uint32_t c = 0; c < 15; ++c) {
        rom_word(4, kFlashColours + 2 * c, 0x0100 + c);
        rom_word(4, kFlashColoursFirst + 2 * c, 0x0200 + c);
    }
    wr16(wram7f(0x9900), 0x1234);
    xr_flash_palettes_build();
    auto white = [](uint32_t p, uint32_t c) { return rd16(wram7f(kWhitePalette + 32 * p + 2 * c)); };
    auto flash = [](uint32_t p, uint32_t c) { return rd16(wram7f(kFlashPalette + 32 * p + 2 * c)); };
    EXPECT_EQ(white(0, 0), 0xFFFF) << "the backdrop is white";
    for (uint32_t p = 1; p < 16; ++p) EXPECT_EQ(white(p, 0), 0) << p;
    for (uint32_t p = 0; p < 16; ++p)
        for (uint32_t c = 1; c < 16; ++c) ASSERT_EQ(white(p, c), 0xFFFF) << p << " " << c;
    for (uint32_t c = 1; c < 16; ++c) {
        EXPECT_EQ(flash(0, c), 0x0200 + c - 1);
        for (uint32_t p = 1; p < 8; ++p) ASSERT_EQ(flash(p, c), 0x0100 + c - 1) << p;
    }
    for (uint32_t p = 0; p < 8; ++p) EXPECT_EQ(flash(p, 0), 0) << p;
    EXPECT_EQ(rd16(wram7f(0x9900)), 0x1234) << "only eight palettes are built";
}

TEST_F(AttackPoolTest, ThePaletteSelectors) {
    struct Case {
        void (*select)();
        uint8_t shown;
    } const cases[] = {{xr_palette_select_white, 3}, {xr_palette_select_normal, 0}, {xr_palette_select_alt, 6}};
    cells::b(kPaletteChanges) = 0xFF;
    uint8_t changes = 0xFF;
    for (const Case& c : cases) {
        cells::b(kPaletteShown) = 0x55;
        *reg_a.w = 0;
        c.select();
        EXPECT_EQ(cells::b(kPaletteShown), c.shown);
        EXPECT_EQ(cells::b(kPaletteChanges), ++changes);
        EXPECT_EQ(*reg_a.w, 4);
    }
}

// The endings in runs of the object pass.
class EndingsTest : public ShotRunTest {};

// The test type's start: its +0x0F from its +0x07, then the common end routine.
void end_with_code() {
    obj::f(obj::kHitCode) = obj::f(obj::kParameter);
    xr_obj_end_by_hit_code();
}

TEST_F(EndingsTest, TheHitCodeChoosesTheEnding) {
    struct Case {
        uint8_t code;
        int sound;   // 0: none
        int freed;   // the frame the slot is free in
    } const cases[] = {
        {0, 0x38, 10}, {1, 0x38, 10}, {2, 0x69, 10}, {3, 0x69, 10}, {4, 0, 1}, {5, 0, 1},
        // Codes with no ending of their own vanish as code 4 does.
        {6, 0, 1}, {7, 0, 1}, {8, 0, 1}, {0x8C, 0, 1},
    };
    test_program().types[kTestType].start = end_with_code;
    static uint8_t code;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        next_run();
        code = c.code;
        trace_slot(1);
        shot_run().setup = [] {
            const uint32_t s = start_in_second_list(kTestType, 0x40, 0x40);
            obj::at(s, obj::kParameter) = code;
            obj::at(s, obj::kDrawFlags) = 0x28;
        };
        run(12);
        EXPECT_EQ(shot_run().freed_in, c.freed);
        const std::vector<Heard> expected = c.sound != 0 ? std::vector<Heard>{{1, c.sound}} : std::vector<Heard>{};
        EXPECT_EQ(shot_run().sounds, expected);
        EXPECT_EQ(second_list_top(), 18) << "the slot is back on the second free list";
        EXPECT_EQ(cells::b(kTypeLiveCounts + kTestType), 0);
    }
}

TEST_F(EndingsTest, TheBurstObjectIsTheFirstBurstWhole) {
    trace_slot(1);
    shot_run().setup = [] { obj::at(start_in_second_list(kBurstType, 0x40, 0x40), obj::kDrawFlags) = 0x28; };
    static int draw_flags = -1;
    shot_run().before_pass = [](int frame) {
        if (frame == 5) draw_flags = obj::at(obj::slot(1), obj::kDrawFlags);
    };
    run(12);
    EXPECT_EQ(draw_flags & 0x20, 0) << "+8 bit 5 cleared while the burst shows";
    EXPECT_EQ(shot_run().sounds, (std::vector<Heard>{{1, 0x38}}));
    EXPECT_EQ(shot_run().freed_in, 10) << "9 frames after the frame it started in";
    EXPECT_EQ(second_list_top(), 18);
}

// The test type's start: 8 pixels right a frame, then the wall and view
// check; "alive <x>" while it returns.
void fly_and_check() {
    for (;;) {
        object_task_wait(0, 0);
        obj::set_w(obj::kX, obj::w(obj::kX) + 8u);
        xr_obj_check_wall_or_hidden();
        note("alive " + std::to_string(obj::w(obj::kX)));
    }
}

TEST_F(EndingsTest, AFlyingObjectBurstsAtAWallAndVanishesOutOfView) {
    struct Case {
        const char* what;
        uint8_t walls_off;
        uint16_t view_right;
        int sound;  // 0x69 or none
        int freed;
        uint16_t last_alive;
    } const cases[] = {
        // From x 0x40: 0x48 (frame 2) ... 0x78 (frame 8); 0x80 is solid (frame 9).
        {"the wall", 0, 0x1000, 0x69, 9 + 9, 0x78},
        {"the wall first, also when out of view in the same frame", 0, 0x78, 0x69, 9 + 9, 0x78},
        {"walls off: out of view only", 1, 0xA0, 0, 14, 0xA0},
    };
    test_program().types[kTestType].start = fly_and_check;
    static const Case* current;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        current = &c;
        next_run();
        shot_run().view_right = c.view_right;
        trace_slot(1);
        shot_run().setup = [] {
            solid_from_x(0x80);
            cells::b(kWallsOff) = current->walls_off;
            start_in_second_list(kTestType, 0x40, 0x40);
        };
        run(20);
        EXPECT_EQ(shot_run().freed_in, c.freed);
        EXPECT_EQ(heard(0x69), c.sound != 0 ? std::vector<int>{9} : std::vector<int>{});
        EXPECT_EQ(shot_run().sounds.size(), c.sound != 0 ? 1u : 0u);
        std::string last;
        for (const std::string& t : task_log())
            if (t.rfind("alive ", 0) == 0) last = t;
        EXPECT_EQ(last, "alive " + std::to_string(c.last_alive));
        EXPECT_EQ(second_list_top(), 18);
    }
}

// The test type as a per-frame handler's flyer: its start waits for ever,
// its handler moves it and marks it, its dying routine is the common one.
void wait_forever() {
    obj::f(obj::kRunFlags) |= 0x80;
    for (;;) object_task_wait(0, 0);
}
void move_and_mark() {
    obj::set_w(obj::kX, obj::w(obj::kX) + 8u);
    xr_obj_mark_wall_or_free_hidden();
}

TEST_F(EndingsTest, AHandlerMarksTheWallForTheEndRoutineAndFreesOutOfView) {
    test_program().types[kTestType] = {wait_forever, xr_obj_end_by_hit_code, move_and_mark};
    struct Case {
        const char* what;
        uint16_t view_right;
        int sound_frame;  // 0: none
        int freed;
    } const cases[] = {
        // The handler reaches 0x80 in frame 8 (it first runs in frame 1):
        // the end state; the dying routine starts in frame 9 with code 2.
        {"the wall", 0x1000, 9, 18},
        {"out of view before the wall", 0x70, 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        next_run();
        shot_run().view_right = c.view_right;
        trace_slot(1);
        shot_run().setup = [] {
            solid_from_x(0x80);
            start_in_second_list(kTestType, 0x40, 0x40);
        };
        if (c.sound_frame != 0) {
            shot_run().before_pass = [](int frame) {
                if (frame == 9) {
                    EXPECT_EQ(state_of(obj::slot(1)), kEndState);
                    EXPECT_EQ(obj::at(obj::slot(1), obj::kHitCode), kHitWall);
                    EXPECT_EQ(obj::at(obj::slot(1), obj::kRunFlags) & 0x80, 0) << "handler off";
                }
            };
        } else {
            shot_run().before_pass = nullptr;
        }
        run(20);
        EXPECT_EQ(shot_run().freed_in, c.freed);
        const std::vector<Heard> expected =
            c.sound_frame != 0 ? std::vector<Heard>{{c.sound_frame, 0x69}} : std::vector<Heard>{};
        EXPECT_EQ(shot_run().sounds, expected);
        EXPECT_EQ(second_list_top(), 18);
    }
}

}  // namespace
}  // namespace morevant::test
