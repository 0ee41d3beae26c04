// The layer shakers and the offset rows, frame by frame: a kind-2 cycle's
// offsets of 0x80 and 0x100 either way from layer 2's position (layer 1 too
// while three or more cycles are left), its count by stage, the repeat while
// a stage event is in progress, the direction word that takes the other
// shaker's kind; a kind-4 cycle's four one-pixel knocks after its nine delay
// frames; the rows' speeds with the selector's carry and their wait.
#include <gtest/gtest.h>

#include <vector>

#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/events/layer_shakers.h"
#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {
namespace {

class LayerShakersTest : public RuntimeTest {
protected:
    void TearDown() override {
        video.rumble_queue = 0;
        RuntimeTest::TearDown();
    }
    static void arm(uint32_t record, uint8_t kind) {
        cells::b(record + kShakerKind) = kind;
        cells::b(record + kShakerState) = 0;
    }
    static uint32_t dword(uint32_t a) { return cells::w(a) | static_cast<uint32_t>(cells::w(a + 2)) << 16; }
    static void set_dword(uint32_t a, uint32_t v) {
        cells::set_w(a, v);
        cells::set_w(a + 2, v >> 16);
    }
};

// Layer 2 at 0x00123400 (pixel 0x1234); frames of a stage-0 kind-2 shaker.
TEST_F(LayerShakersTest, AKindTwoCycleSwingsLayerTwoAndLayerOneBothWays) {
    set_dword(0x1732, 0x00123400);
    arm(kShakerA, 2);
    std::vector<uint32_t> bg2, bg1;
    for (int frame = 0; frame < 2 + 7; ++frame) {
        set_dword(0x19C4, 0xDEADBEEF);
        set_dword(0x19BC, 0xDEADBEEF);
        xr_run_layer_shakers();
        bg2.push_back(dword(0x19C4));
        bg1.push_back(dword(0x19BC));
    }
    const uint32_t u = 0xDEADBEEF;
    // start, delay, prepare, +0x80, +0x100, prepare, -0x80, -0x100, cycle end
    EXPECT_EQ(bg2, (std::vector<uint32_t>{u, u, u, 0x00123480, 0x00123500, u, 0x00123380, 0x00123300, u}));
    EXPECT_EQ(bg1, bg2) << "eight cycles left";
    EXPECT_EQ(cells::b(kShakerA + kShakerCycles), 7);
    EXPECT_EQ(cells::b(kShakerA + kShakerState), 2);
    EXPECT_EQ(video.rumble_queue, 10) << "10 at the start, kept while queued";
    video.rumble_queue = 0;
    xr_run_layer_shakers();
    EXPECT_EQ(video.rumble_queue, 11) << "11 once none is queued";
}

TEST_F(LayerShakersTest, CyclesByStageAndTheLastTwoLeaveLayerOne) {
    struct Case {
        uint8_t stage;
        int cycles;
    } const cases[] = {{1, 36}, {6, 16}, {0, 8}, {9, 8}};
    for (const Case& c : cases) {
        fresh();
        cells::b(0x028D) = c.stage;
        arm(kShakerA, 2);
        int frames = 0, layer1_moves = 0;
        while (cells::b(kShakerA + kShakerKind) != 0 && frames < 1000) {
            cells::set_w(0x19BC, 0);
            xr_run_layer_shakers();
            layer1_moves += cells::w(0x19BC) != 0 ? 1 : 0;
            ++frames;
        }
        EXPECT_EQ(frames, 2 + 7 * c.cycles) << "stage " << int{c.stage};
        EXPECT_EQ(layer1_moves, 4 * (c.cycles - 2)) << "stage " << int{c.stage};
    }
}

TEST_F(LayerShakersTest, DuringAStageEventCyclesRepeatUncountedUntilItEnds) {
    cells::b(0x032F) = 1;
    arm(kShakerA, 2);
    for (int frame = 0; frame < 2 + 7 * 20; ++frame) xr_run_layer_shakers();
    EXPECT_EQ(cells::b(kShakerA + kShakerCycles), 8) << "uncounted";
    cells::b(0x032F) = 0;
    for (int frame = 0; frame < 7; ++frame) xr_run_layer_shakers();
    EXPECT_EQ(cells::b(kShakerA + kShakerCycles), 7);
    EXPECT_EQ(cells::b(kShakerA + kShakerCounted), 1);
    cells::b(0x032F) = 1;  // a later event no longer stops the count
    for (int frame = 0; frame < 7; ++frame) xr_run_layer_shakers();
    EXPECT_EQ(cells::b(kShakerA + kShakerCycles), 6);
}

TEST_F(LayerShakersTest, WhileTheOtherShakerRunsTheFirstAlwaysSubtracts) {
    set_dword(0x1732, 0x00123400);
    arm(kShakerA, 2);
    cells::b(kShakerB + kShakerKind) = 4;  // the byte after the first record's direction
    cells::b(kShakerB + kShakerState) = 0xFF;  // not run
    std::vector<uint32_t> bg2;
    for (int frame = 0; frame < 8; ++frame) {
        xr_run_layer_shakers();
        if (frame == 3 || frame == 4 || frame == 6 || frame == 7) bg2.push_back(dword(0x19C4));
    }
    EXPECT_EQ(bg2, (std::vector<uint32_t>{0x00123380, 0x00123300, 0x00123380, 0x00123300}));
}

TEST_F(LayerShakersTest, AKindFourCycleKnocksLayerThreeAPixelEachWay) {
    set_dword(0x1888, 0x00100000);
    set_dword(0x188C, 0x00200000);
    arm(kShakerB, 4);
    struct Seen {
        uint32_t x, y;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    for (int frame = 0; frame < 10 + 9; ++frame) {
        set_dword(0x19CC, 0);
        set_dword(0x19D0, 0);
        xr_run_layer_shakers();
        if (frame >= 10) seen.push_back({dword(0x19CC), dword(0x19D0)});
    }
    // start and nine delay frames, then prepare, x+, prepare, x-, prepare,
    // y-, prepare, y+, cycle end.
    EXPECT_EQ(seen, (std::vector<Seen>{{0, 0},
                                       {0x00100100, 0},
                                       {0, 0},
                                       {0x000FFF00, 0},
                                       {0, 0},
                                       {0, 0x001FFF00},
                                       {0, 0},
                                       {0, 0x00200100},
                                       {0, 0}}));
    EXPECT_EQ(cells::b(kShakerB + kShakerCycles), 6);
    EXPECT_EQ(video.rumble_queue, 0) << "kind 4 asks for no vibration";
}

TEST_F(LayerShakersTest, OffsetRowsMoveTheirPlanesByTheirSpeeds) {
    struct Case {
        uint8_t j;
        uint32_t plane, start;  // clear of each limit test
        int32_t per_frame;
    } const cases[] = {{0, 0x19A8, 0x00FFF000, -64},
                       {1, 0x19A8, 0x00010000, 64},
                       {2, 0x19B0, 0x00FFF800, -19},
                       {3, 0x19B0, 0x00010000, 21}};
    for (const Case& c : cases) {
        fresh();
        set_dword(c.plane, c.start);
        cells::b(kOffsetRows + 3) = 2;
        cells::b(kOffsetRows + 3 + 2) = c.j;
        for (int frame = 0; frame < 4; ++frame) {
            regs(0, 3, 0);
            xr_run_offset_row();
        }
        EXPECT_EQ(dword(c.plane), c.start + static_cast<uint32_t>(4 * c.per_frame)) << int{c.j};
        EXPECT_EQ(cells::b(kOffsetRows + 3), 2) << int{c.j};
        if (c.j >= 2) { EXPECT_EQ(dword(0x19D0), dword(0x19B0)) << "BG3 vertical follows plane B"; }
    }
}

TEST_F(LayerShakersTest, ARowWaitsForItsShakersFirstMoveAndStopsAtItsLimit) {
    cells::b(kOffsetRows) = 1;
    cells::b(kOffsetRows + 2) = 3;  // watches the shaker at $1A8A
    cells::b(0x1A84) = 3;           // the other one
    regs(0, 0, 0);
    xr_run_offset_row();
    EXPECT_EQ(cells::b(kOffsetRows), 1);
    cells::b(0x1A8E) = 3;
    xr_run_offset_row();
    EXPECT_EQ(cells::b(kOffsetRows), 2);
    // Plane B at pixel 0, moving up by 21 units: its limit test (b0) clears
    // the row while the pixel word is 0.
    xr_run_offset_row();
    EXPECT_EQ(cells::w(kOffsetRows), 0);
}

}  // namespace
}  // namespace morevant::test
