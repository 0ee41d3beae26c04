// The moving scenery: a wave swing moves its layer pair from the first frame
// by the step and turns at its limit, the limit's index by the tracked
// value's rule; the boxes test the player once each and push the scenery;
// the angle steps keep $1F2B and $1F2D together and knock the pad only from
// angle 3 (down) or 0xFD (up).
#include <gtest/gtest.h>

#include <vector>

#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/scenery/moving_scenery.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/tasks/task_fixture.h"

namespace morevant::test {
namespace {

constexpr uint32_t kRecord = 0x1E00;

uint32_t dword(uint32_t a) { return cells::w(a) | static_cast<uint32_t>(cells::w(a + 2)) << 16; }

class MovingSceneryTest : public RuntimeTest {
protected:
    // Phase 3 -> index 4: step 0x40, limit 0xFFFFFF00 (four steps down);
    // index 0 and 1: limits of one and two steps.
    static void wave_rom() {
        rom_bytes(0, kWavePhaseTable, {0, 0, 0, 4});
        rom_bytes(0, kWaveLimits, {0xC0, 0xFF, 0xFF});  // i = 0: 0xFFFFFFC0 (limit word $FFC0, byte $FF)
        rom_bytes(0, kWaveLimits + 4, {0x00, 0xFF, 0xFF, 0x40});  // i = 4: 0xFFFFFF00, step 0x40 at $AB87
    }
};

TEST_F(MovingSceneryTest, TheWaveStepsTurnAtTheLimitOfTheirIndex) {
    wave_rom();
    *reg_d = kRecord;
    cells::b(kRecord + kWavePhase) = 1;
    cells::b(kRecord + kWavePhaseAdd) = 2;
    cells::b(kRecord + kWaveHold) = 1;  // odd: the phase table's index stays
    xr_wave_init();
    EXPECT_EQ(*reg_a.w, 4);
    EXPECT_EQ(cells::w(kRecord + kWaveStep), 0x40);
    EXPECT_EQ(dword(kRecord + kWaveVelocity), 0u);
    int steps = 0;
    do {
        *reg_a.w = 4;
        xr_wave_step_up();
        ++steps;
    } while (!flag(kFlagC));
    EXPECT_EQ(steps, 4) << "0 - 4 x 0x40 reaches 0xFFFFFF00";
    EXPECT_EQ(dword(kRecord + kWaveVelocity), 0xFFFFFF00u);
    *reg_a.w = 4;
    xr_wave_step_down();
    EXPECT_TRUE(flag(kFlagN));
    // Even +0x07: the tracked value follows $1737 and the limit's index is
    // bit 0 of +0x08 (1 here: index 1 reads the limit at $AB81).
    cells::b(kRecord + kWaveHold) = 0;
    cells::set_w(0x1737, 0x0100);
    *reg_a.w = 4;
    xr_wave_track_scroll();
    EXPECT_EQ(*reg_a.w, 1);
    EXPECT_EQ(cells::w(kRecord + kWaveTracked), 0x2B4 - 0x100 + 0x200);
    EXPECT_EQ(cells::w(kRecord + kWavePrevious), 0x2B4 - 0x100 + 0x200);
    EXPECT_EQ(cells::w(kRecord + kWaveChange), 0x2B4 - 0x100 + 0x200);
}

TEST_F(MovingSceneryTest, TheBoxTestsThePlayerInsideItsHalfSizes) {
    rom_words(0, kSceneryBoxes + 8, {0x0200, 0x0100, 0x0010, 0x0008});
    struct Case {
        uint16_t x, y;
        uint8_t counter;
        bool inside;
    } const cases[] = {{0x200, 0x100, 0, true},  {0x1F0, 0x0F8, 0, true},  {0x20F, 0x107, 0, true},
                       {0x210, 0x100, 0, false}, {0x1EF, 0x100, 0, false}, {0x200, 0x108, 0, false},
                       {0x200, 0x100, 1, false}};
    for (const Case& c : cases) {
        cells::set_w(0x045B, c.x);
        cells::set_w(0x045E, c.y);
        cells::b(0x1EE6 + 1) = c.counter;
        regs(1, 0, 8);
        xr_box_test_player();
        EXPECT_EQ(!flag(kFlagC), c.inside) << c.x << "," << c.y << " counter " << int{c.counter};
    }
}

TEST_F(MovingSceneryTest, TheDamageLineHitsThePlayerBelowIt) {
    cells::set_w(0x1EAE, 0x0050);
    cells::set_w(0x15E1, 0x0123);
    cells::b(0x044A) = 3;
    cells::set_w(0x045E, 0x2D0 - 0x50);
    xr_wave_player_line_check();
    EXPECT_EQ(cells::w(0x19E8), 0) << "on the line: nothing";
    cells::set_w(0x045E, 0x2D0 - 0x50 + 1);
    xr_wave_player_line_check();
    EXPECT_EQ(cells::w(0x19E8), 0x0123);
    EXPECT_EQ(cells::b(0x044A), 2);
}

struct SceneryFrame {
    uint32_t g0, g1, g2;
    uint8_t hits0, hits1, angle, matrix_angle;
    int16_t rumble;
};
std::vector<SceneryFrame>& scenery() {
    static std::vector<SceneryFrame> s;
    return s;
}

class SceneryRunTest : public TaskRunTest {
protected:
    void SetUp() override {
        TaskRunTest::SetUp();
        scenery().clear();
        test_program().bodies[0] = [] {
            for (;;) system_task_wait(1, 1);
        };
        test_program().frame_end = [] {
            scenery().push_back({cells::l(0x1EAA), cells::l(0x1EAD), cells::l(0x1EB0), cells::b(0x1EE6),
                                 cells::b(0x1EE7), cells::b(0x1F2B), cells::b(0x1F2D), video.rumble_queue});
            video.rumble_queue = 0;
            test_frame_end();
        };
    }
    void TearDown() override {
        video.rumble_queue = 0;
        TaskRunTest::TearDown();
    }
};

// Box 0 around the player: one hit in the whole run, with its push.
TEST_F(SceneryRunTest, TheBoxCycleHitsOnceAndPushesTheScenery) {
    test_program().arm = [] {
        cells::set_w(0x045B, 0x100);
        cells::set_w(0x045E, 0x100);
        system_task_start(60, 0, 48);
    };
    run(255 + 40, [] {
        rom_words(0, kSceneryBoxes, {0x0100, 0x0100, 0x0010, 0x0010});
        rom_words(0, kSceneryBoxes + 8, {0x0800, 0x0800, 0x0010, 0x0010});
        rom_bytes(0, kScenerySteps, {0x80, 0x00, 0x00});
        rom_bytes(0, kPushFrames, {3, 3});
    });
    EXPECT_EQ(scenery().back().hits0, 1);
    EXPECT_EQ(scenery().back().hits1, 0);
    EXPECT_EQ(scenery().back().g1, 3u * 0x90);
    EXPECT_EQ(scenery().back().g2, 3u * 0x50);
    EXPECT_EQ(scenery()[250].g0, 0u) << "still asleep";
    EXPECT_GT(scenery().back().g0, 0u);
}

// The swing program: its first cycle four steps down and eight up, six
// frames apart; the pad knocked from angle 3 going down only.
TEST_F(SceneryRunTest, TheAngleSwingKeepsBothAnglesTogetherAndKnocksFromThree) {
    test_program().arm = [] {
        cells::b(0x1F2B) = 5;
        cells::b(0x1F2D) = 0x45;
        cells::set_w(0x045B, 0x100);  // below 0x190: the first cycle ends
        system_task_start(80, 0, 48);
    };
    run(189 + 6 * 16 + 15 * 3 + 10);
    int knocks = 0;
    for (const SceneryFrame& f : scenery()) {
        EXPECT_EQ(static_cast<uint8_t>(f.matrix_angle - f.angle), 0x40);
        knocks += f.rumble == 0x43 ? 1 : 0;
    }
    EXPECT_EQ(scenery()[188].angle, 5) << "asleep for 189 frames";
    EXPECT_EQ(scenery().back().angle, 5 - 4 + 8 - 4);
    EXPECT_EQ(knocks, 1) << "only the down step from 3 (up steps start from 1 and beyond)";
    EXPECT_EQ(cells::b(0x008A), 1);
    EXPECT_EQ(cells::b(0x1F2F), 1);
}

}  // namespace
}  // namespace morevant::test
