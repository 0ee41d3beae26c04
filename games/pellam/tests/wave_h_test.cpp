// Wave H through its runner: the wait (with and without drift), the 16-frame
// rush, the weave around the centre with the half-wave table, the end and the
// view check; tr_mul16 and the game's half-wave table.
#include <gtest/gtest.h>

#include <cmath>

#include "games/pellam/program/enemies/group_runner.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/enemies/wave_h.h"
#include "games/pellam/tests/enemy_fixture.h"
#include "games/pellam/tests/program_fixture.h"

namespace {

using namespace pellam;
using pellam_test::action_of;
using pellam_test::machine_after_reset;
using pellam_test::place_member;
using pellam_test::run_frame;

uint8_t* h(int slot) { return mem.wave_h + slot * kObjectRecordSize; }

uint8_t* spawn(uint16_t camera, uint8_t scroll_mode, uint8_t heading, uint8_t wait, uint8_t height) {
    machine_after_reset();
    set_be16(mem.camera_x, camera);
    mem.scroll_mode = scroll_mode;
    uint8_t* r = place_member(h(0), static_cast<uint16_t>(camera + 0x40), height, wait, heading);
    r[obj::kTimer2] = height;  // the weave centre
    return r;
}

// A member started (wait 0, so live at once) and then put into `action`.
uint8_t* live_in(uint16_t action, uint8_t heading = 1) {
    uint8_t* r = spawn(0x1000, 1, heading, 0, 0x80);
    run_frame(tr_wave_h_frame);
    set_be16(r + obj::kAction, action);
    return r;
}

uint32_t x24(const uint8_t* r) { return static_cast<uint32_t>(be16(r + obj::kX)) << 8 | r[obj::kXFrac]; }

TEST(PellamWaveH, Mul16KeepsTheFull32BitProduct) {
    struct Case {
        uint16_t a, b;
        uint32_t product;
    };
    const Case cases[] = {{0, 0xFFFF, 0}, {0x00FF, 0x3000, 0x002FD000}, {0xFFFF, 0xFFFF, 0xFFFE0001},
                          {0x1234, 0x5678, 0x06260060u}, {0x3000, 0x00FF, 0x002FD000}};
    for (const Case& c : cases) {
        uint8_t area[6] = {0xAA, 0, 0, 0, 0, 0xBB};
        set_be16(area + 1, c.a);
        set_be16(area + 3, c.b);
        cpu.u = area + 1;
        tr_mul16();
        EXPECT_EQ(static_cast<uint32_t>(be16(area + 1)) << 16 | be16(area + 3), c.product) << c.a << " x " << c.b;
        EXPECT_EQ(area[0], 0xAA);
        EXPECT_EQ(area[5], 0xBB);
    }
}

TEST(PellamWaveH, HalfWaveTableAsGiven) {
    // A few rows of the table, including the dip at index 9 and the odd last entry.
    const struct {
        int index;
        uint8_t value;
    } cases[] = {{0, 0x00}, {8, 0x32}, {9, 0x28}, {10, 0x3E}, {60, 0xFF}, {63, 0xFF}, {64, 0xFF},
                 {68, 0xFE}, {118, 0x38}, {119, 0x32}, {126, 0x06}, {127, 0x03}};
    for (const auto& c : cases) EXPECT_EQ(half_wave[c.index], c.value) << c.index;
    // Otherwise the falling half mirrors the rising one.
    for (int i = 1; i < 64; ++i)
        if (i != 9) {
            EXPECT_EQ(half_wave[127 - i], half_wave[i]) << i;
        }
    EXPECT_EQ(half_wave[118], 0x38);
}

TEST(PellamWaveH, WaitDriftsOnlyWhileScrollingThenRushesAndWeaves) {
    struct Case {
        uint8_t scroll_mode;
        uint8_t wait;
    };
    for (const Case c : {Case{0, 3}, Case{1, 3}, Case{0, 0}}) {
        uint8_t* r = spawn(0x1000, c.scroll_mode, 1, c.wait, 0x80);
        const uint32_t x0 = x24(r);
        run_frame(tr_wave_h_frame);
        EXPECT_EQ(mem.live_h, 1);
        for (int f = 0; f < c.wait; ++f) {
            EXPECT_EQ(action_of(r), 0x0001);
            run_frame(tr_wave_h_frame);
        }
        // The wait ran out: live, rush next frame.
        EXPECT_EQ(r[obj::kState], 1);
        EXPECT_EQ(action_of(r), 0x0200);
        const uint32_t drift = c.scroll_mode == 0 ? c.wait * 0x8Du : 0u;
        EXPECT_EQ(x24(r) - x0, drift) << int(c.scroll_mode) << " " << int(c.wait);
        // 16 rush frames of heading 1 (+0x28D a frame), then the weave.
        const uint32_t before_rush = x24(r);
        for (int f = 0; f < 16; ++f) run_frame(tr_wave_h_frame);
        EXPECT_EQ(x24(r) - before_rush, 16u * 0x28D);
        EXPECT_EQ(action_of(r), 0x0300);
        EXPECT_EQ(r[obj::kY], 0x80);
        // The first weave frame: amplitude 48, phase 0x028D, above the centre
        // by (half_wave[2] x 48) >> 8.
        const uint32_t before_weave = x24(r);
        run_frame(tr_wave_h_frame);
        EXPECT_EQ(r[32], 48);
        EXPECT_EQ(be16(r + 36), 0x028D);
        EXPECT_EQ(r[obj::kY], 0x80 + ((half_wave[2] * 48) >> 8));
        EXPECT_EQ(x24(r) - before_weave, 0x11Au);
    }
}

TEST(PellamWaveH, WeaveFollowsTheTableAndSwitchesHalvesAtBit15) {
    uint8_t* r = live_in(0x0300, 5);
    bool saw_below = false;
    uint16_t phase = 0;
    uint8_t half = 0;
    // 100 frames: the first half and most of the second, before heading 5
    // (-0x8D a frame) reaches the view's left edge.
    for (int f = 1; f <= 100; ++f) {
        run_frame(tr_wave_h_frame);
        phase = static_cast<uint16_t>(phase + kWeaveStep);
        if (phase & 0x8000) {
            phase &= 0x7FFF;
            half ^= 1;
        }
        const int o = (half_wave[phase >> 8] * 48) >> 8;
        ASSERT_EQ(be16(r + 36), phase) << f;
        ASSERT_EQ(r[35], half) << f;
        ASSERT_EQ(r[obj::kY], half ? 0x80 - o : 0x80 + o) << f;
        saw_below |= half == 1;
    }
    EXPECT_TRUE(saw_below);
    // The first switch comes after 50 frames (50 x 0x28D passes 0x8000).
    EXPECT_LT(49u * kWeaveStep, 0x8000u);
    EXPECT_GE(51u * kWeaveStep, 0x8000u);
}

TEST(PellamWaveH, HitEndsThroughEndScriptAndFreesTheRecord) {
    for (const uint8_t step : {uint8_t{0}, uint8_t{4}}) {
        uint8_t* r = spawn(0x1000, 1, 1, 0, 0x80);
        run_frame(tr_wave_h_frame);
        ASSERT_EQ(mem.live_h, 1);
        r[obj::kAction] = 1;  // as a shot hit sets it
        r[obj::kAction + 1] = step;
        run_frame(tr_wave_h_frame);
        EXPECT_EQ(action_of(r), 0x0101);
        EXPECT_EQ(r[obj::kTimer2], 32);
        int frames = 0;
        while (r[obj::kState] != 0 && frames < 100) {
            run_frame(tr_wave_h_frame);
            ++frames;
        }
        EXPECT_EQ(frames, 32 + 2);  // the count, the vanish frame, the free frame
        EXPECT_EQ(mem.live_h, 0);
        EXPECT_EQ(action_of(r), 0x0000);
    }
}

TEST(PellamWaveH, ViewCheckAtScreenX248OrMoreFreesWithoutEndScript) {
    struct Case {
        uint16_t screen_x;
        bool freed;
    };
    for (const Case c : {Case{247, false}, Case{248, true}, Case{0xFFFC, true}, Case{0x0100, false}}) {
        uint8_t* r = live_in(0x0301);
        set_be16(r + obj::kX, static_cast<uint16_t>(0x1000 + c.screen_x - 1));  // the weave adds 1.1 px
        r[obj::kXFrac] = 0;
        run_frame(tr_wave_h_frame);
        EXPECT_EQ(action_of(r), c.freed ? 0x0102 : 0x0301) << c.screen_x;
        run_frame(tr_wave_h_frame);
        run_frame(tr_wave_h_frame);
        EXPECT_EQ(r[obj::kState] == 0, c.freed) << c.screen_x;
    }
}

TEST(PellamWaveH, DamagedHeadingOrActionRunsNothingOutsideTheTables) {
    uint8_t* r = spawn(0x1000, 1, 40, 0, 0x80);
    run_frame(tr_wave_h_frame);  // start with a heading past the table
    r[obj::kState] = 1;
    set_be16(r + obj::kAction, 0x0200);
    const uint16_t x = be16(r + obj::kX);
    for (int f = 0; f < 20; ++f) run_frame(tr_wave_h_frame);
    EXPECT_EQ(be16(r + obj::kX), x);
    set_be16(r + obj::kAction, 0x0907);
    run_frame(tr_wave_h_frame);
    EXPECT_EQ(action_of(r), 0x0907);
}

}  // namespace
