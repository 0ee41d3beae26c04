// Wave D through its runner: the start (live count, sprite budget), the wait,
// the turns towards the target by the steering rules with their wraps, the
// bursts and the pause after nine turns, the flight without a target, the
// height and view checks; the game's tables A and B.
#include <gtest/gtest.h>

#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/enemies/wave_d.h"
#include "games/pellam/tests/enemy_fixture.h"
#include "games/pellam/tests/program_fixture.h"

namespace {

using namespace pellam;
using pellam_test::action_of;
using pellam_test::machine_after_reset;
using pellam_test::place_member;
using pellam_test::run_frame;

uint8_t* d(int slot) { return mem.wave_d + slot * kObjectRecordSize; }

void craft_at(uint8_t* craft, uint16_t x, uint8_t y) {
    craft[obj::kState] = 1;
    set_be16(craft + obj::kX, x);
    craft[obj::kY] = y;
}

// A member placed and started (wait 0), with player 1's craft at (cx, cy).
uint8_t* started(uint8_t heading, uint16_t cx, uint8_t cy, uint8_t scroll_mode = 1) {
    machine_after_reset();
    set_be16(mem.camera_x, 0x1000);
    mem.scroll_mode = scroll_mode;
    mem.sprite_budget = 5;
    craft_at(mem.craft_p1, cx, cy);
    uint8_t* r = place_member(d(0), 0x1080, 0x80, 0, heading);
    run_frame(tr_wave_d_frame);
    return r;
}

// Keeps the flyer in the middle of the view, so only its turns count.
void stay(uint8_t* r) {
    set_be16(r + obj::kX, 0x1080);
    r[obj::kY] = 0x80;
}

uint32_t x24(const uint8_t* r) { return static_cast<uint32_t>(be16(r + obj::kX)) << 8 | r[obj::kXFrac]; }

TEST(PellamWaveD, TableBIsReadAsStored) {
    const uint8_t given[85] = {
        0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x01, 0xD9, 0xFF, 0x3C, 0x00, 0x01, 0x6A,
        0xFE, 0x96, 0x00, 0x00, 0xC4, 0xFE, 0x27, 0x00, 0x00, 0x00, 0xFE, 0x00, 0xFF, 0xFF, 0x3C, 0xFE, 0x27,
        0xFF, 0xFE, 0x96, 0xFE, 0x96, 0xFF, 0xFE, 0x27, 0xFF, 0x3C, 0xFF, 0xFE, 0x00, 0x00, 0x00, 0xFF, 0xFE,
        0x27, 0x00, 0xC4, 0xFF, 0xFE, 0x96, 0x01, 0x6A, 0xFF, 0xFF, 0x3C, 0x01, 0xD9, 0x00, 0x00, 0x00, 0x02,
        0x00, 0x00, 0x00, 0xC4, 0x01, 0xD9, 0x00, 0x01, 0x6A, 0x01, 0x6A, 0x00, 0x01, 0xD9, 0x00, 0xC4, 0x00};
    for (int i = 0; i < 85; ++i) EXPECT_EQ(wave_d_table_b[i], given[i]) << i;
}

TEST(PellamWaveD, MotionByScrollModeAndHeading) {
    // Table A while scrolling; table B's bytes as stored otherwise (heading
    // 1: 0x020000, two whole high bytes of X a frame).
    struct Case {
        uint8_t scroll_mode, heading;
        int32_t dx24;
        int16_t dy16;
    };
    const Case cases[] = {{0, 1, 0x28D, 0},     {0, 5, 0x8D, -0x200},   {0, 9, -0x173, 0},
                          {0, 13, 0x8D, 0x200}, {0, 16, 0x266, 0xC4},   {1, 1, 0x020000, 0},
                          {1, 2, 0x01D9FF, 0}, {1, 0, 0, 0}};
    for (const Case& c : cases) {
        uint8_t* r = started(9, 0x1000, 0x80, c.scroll_mode);
        r[obj::kHeading] = c.heading;
        const uint32_t x0 = x24(r);
        const uint16_t y0 = be16(r + obj::kY);
        cpu.x = r;
        tr_wave_d_move();
        const uint8_t* row = (c.scroll_mode == 0 ? wave_d_table_a : wave_d_table_b) + 5 * c.heading;
        const int32_t expect_dx = static_cast<int32_t>((row[0] << 16 | row[1] << 8 | row[2]) << 8) >> 8;
        EXPECT_EQ(expect_dx, c.dx24) << int(c.scroll_mode) << "/" << int(c.heading);
        EXPECT_EQ(static_cast<uint32_t>(x24(r) - x0) & 0xFFFFFF, static_cast<uint32_t>(c.dx24) & 0xFFFFFF)
            << int(c.scroll_mode) << "/" << int(c.heading);
        if (c.scroll_mode == 0) {
            EXPECT_EQ(static_cast<int16_t>(be16(r + obj::kY) - y0), c.dy16) << int(c.heading);
        }
    }
}

TEST(PellamWaveD, StartTakesASpriteSlotAndTheFreeReturnsIt) {
    uint8_t* r = started(9, 0x1000, 0x80);
    EXPECT_EQ(r[obj::kState], 1);
    EXPECT_EQ(mem.live_d, 1);
    EXPECT_EQ(mem.sprite_budget, 4);
    EXPECT_EQ(r[obj::kSaved], 9);
    EXPECT_EQ(action_of(r), 0x0001);
    set_be16(r + obj::kAction, 0x0300);  // as a shot hit sets it
    for (int f = 0; f < 40 && r[obj::kState] != 0; ++f) run_frame(tr_wave_d_frame);
    EXPECT_EQ(r[obj::kState], 0);
    EXPECT_EQ(mem.live_d, 0);
    EXPECT_EQ(mem.sprite_budget, 5);
}

TEST(PellamWaveD, SteeringRulesAndWraps) {
    struct Case {
        uint8_t heading;
        bool target_above;  // own Y < target Y
        bool target_right;  // own X < target X
        uint8_t result;
    };
    const Case cases[] = {
        {0, true, true, 1},    {0, false, false, 1},  // the start: 1 whatever the target
        {1, true, false, 16},  {1, false, false, 2},  // H-, 1 wraps to 16
        {16, false, true, 1},  {16, true, true, 15},  // H-, 16 wraps to 1
        {5, true, true, 4},    {5, false, false, 6},  // X-
        {9, true, false, 10},  {9, false, true, 8},   // H+
        {13, true, true, 14},  {13, false, false, 12},  // X+
        {15, false, true, 16}, {12, true, false, 11},
    };
    for (const Case& c : cases) {
        uint8_t* r = started(9, 0x1000, 0x80);
        r[obj::kHeading] = c.heading;
        craft_at(mem.craft_p1, c.target_right ? 0x1100 : 0x1000, c.target_above ? 0xA0 : 0x60);
        set_ref_field(r + obj::kTarget, mem.craft_p1);
        cpu.x = r;
        tr_wave_d_steer();
        EXPECT_EQ(r[obj::kHeading], c.result) << int(c.heading) << c.target_above << c.target_right;
    }
}

TEST(PellamWaveD, TurnsOnAlternateFramesBurstsAndPausesAfterNineTurns) {
    uint8_t* r = started(9, 0x1000, 0x80);  // target level, to the left
    run_frame(tr_wave_d_frame);             // wait 0: action 1
    ASSERT_EQ(action_of(r), 0x0100);
    int turns = 0, pauses = 0, frames = 0;
    while (pauses == 0 && frames < 400) {
        const uint16_t before = action_of(r);
        const bool turn_frame = (static_cast<uint8_t>(mem.frame_count[1] + 1) & 1) == 1;  // slot 0: 2 - 1 + frame
        run_frame(tr_wave_d_frame);
        ++frames;
        stay(r);
        if (before == 0x0100) {
            ASSERT_EQ(action_of(r) != 0x0100, turn_frame) << frames;
        }
        if (before == 0x0100 && action_of(r) != 0x0100) ++turns;
        if (action_of(r) == 0x0103) ++pauses;
        ASSERT_NE(r[obj::kState], 0);
    }
    EXPECT_EQ(turns, 9);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(r[obj::kSaved], 9);
    // The pause lasts 16 frames, then the turns go on.
    int pause_frames = 0;
    while (action_of(r) == 0x0103 && pause_frames < 40) {
        run_frame(tr_wave_d_frame);
        stay(r);
        ++pause_frames;
    }
    EXPECT_EQ(pause_frames, 15);
    EXPECT_EQ(action_of(r), 0x0100);
}

TEST(PellamWaveD, WithoutATargetItFleesTowardsSmallerX) {
    uint8_t* r = started(3, 0x1000, 0x80);
    mem.craft_p1[obj::kState] = 0;
    run_frame(tr_wave_d_frame);  // action 1
    for (int f = 0; f < 3 && action_of(r) == 0x0100; ++f) run_frame(tr_wave_d_frame);
    EXPECT_EQ(action_of(r), 0x0200);
    run_frame(tr_wave_d_frame);
    EXPECT_EQ(r[obj::kHeading], 9);
    EXPECT_EQ(action_of(r), 0x0201);
    const uint32_t x0 = x24(r);
    run_frame(tr_wave_d_frame);
    EXPECT_EQ(static_cast<uint32_t>(x24(r) - x0) & 0xFFFFFF, 0xFE0000u);  // table B row 9 as stored
}

TEST(PellamWaveD, HeightAndViewChecksFree) {
    struct Case {
        uint8_t y;
        uint16_t screen_x;
        bool freed;
    };
    const Case cases[] = {{247, 0x80, false}, {248, 0x80, true}, {255, 0x80, true},
                          {0x80, 247, false}, {0x80, 248, true}, {0x80, 0xFFFA, true}};
    for (const Case& c : cases) {
        uint8_t* r = started(9, 0x1000, 0x80);
        r[obj::kY] = c.y;
        set_be16(r + obj::kX, static_cast<uint16_t>(0x1000 + c.screen_x));
        cpu.x = r;
        set_be16(r + obj::kAction, 0x0103);
        r[obj::kTimer] = 5;
        run_frame(tr_wave_d_frame);  // a pause frame: checks without moving on X
        EXPECT_EQ(action_of(r) == 0x0302, c.freed) << int(c.y) << " " << c.screen_x;
        run_frame(tr_wave_d_frame);
        EXPECT_EQ(r[obj::kState] == 0, c.freed);
    }
}

TEST(PellamWaveD, DamagedTargetOrHeadingSteersNothing) {
    uint8_t* r = started(9, 0x1000, 0x80);
    cpu.x = r;
    set_ref_field(r + obj::kTarget, mem.wave_a);
    r[obj::kHeading] = 5;
    tr_wave_d_steer();
    EXPECT_EQ(r[obj::kHeading], 5);
    set_ref_field(r + obj::kTarget, mem.craft_p1);
    r[obj::kHeading] = 200;
    tr_wave_d_steer();
    EXPECT_EQ(r[obj::kHeading], 200);
    const uint32_t x0 = x24(r);
    tr_wave_d_move();
    EXPECT_EQ(x24(r), x0);
}

}  // namespace
