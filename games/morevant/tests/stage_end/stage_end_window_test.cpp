// The stage-end window (type 82) and the curtain (type 0xA6) in runs of the
// program: the window's first frame (camera stopped, sound, its record by
// stage 0 or any other, the window selects, HDMA channel 7 from its line
// table, the sixteen-word copy run forward and kept inside the palette
// buffer, the palette request, the vibration request) and its 120 frames of
// movement before the stage-end signal; the curtain's line table in its slot,
// its rise of v - 1 frames (256 for a count of 1), the signal once, the first
// line count following the vertical scroll every frame, before and after
// the rise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/morevant/program/stage_end/curtain.h"
#include "games/morevant/program/stage_end/stage_end_window.h"
#include "games/morevant/tests/stage_end/stage_end_fixture.h"

namespace morevant::test {
namespace {

constexpr uint32_t kVelocityY = 0xA5FD;

struct WindowCase {
    uint8_t stage;
    uint16_t src, dst;  // the copy's offsets in the stage's record
};
WindowCase gw;

struct WindowSeen {
    int started = -1, signal = -1, ended = -1;
    uint16_t y0 = 0;
    uint8_t palette_requests = 0;
};
WindowSeen w;

void window_rom() {
    // s = 0: at (0x0300, 0x0100), lines at $F000; s = 1: (0x0380, 0x0120), $F010.
    rom_words(0, kWindowRecords, {0x0300, 0x0100, 0xF000, 0x0380, 0x0120, 0xF010});
    const uint32_t s = gw.stage == 0 ? 0 : 1;
    rom_words(0, kWindowCopies + 4 * s, {gw.src, gw.dst});
    rom_word(0, kWindowSprites0, 0x2340);
    rom_word(0, kWindowSprites1, 0x2350);
    rom_bytes(0, kVelocityY + kWindowVelocity, {0x80, 0xFF, 0xFF});  // -0.5 a frame
}

void arm_window() {
    system_task_start(0, 0, 0);
    xr_init_object_slots();
    cells::b(0x028D) = gw.stage;
    for (uint32_t i = 0; i < 256; ++i) cells::set_w(0xF400 + 2 * i, i);
    cells::set_w(0xF600, 0xAAAA);  // past the buffer
    cells::set_w(0xF3FE, 0x5555);  // before it
    start_object(82, 0, 0, 0);
}

void track_window() {
    const uint32_t s = obj::slot(19);
    const int f = frames_run();
    if (w.started < 0 && obj::at(s, obj::kState) != kObjFirstStart) {
        w.started = f;
        w.y0 = obj::at_w(s, obj::kY);
    }
    if (w.signal < 0 && cells::b(kStageEndSignal) != 0) w.signal = f;
    if (w.ended < 0 && w.started >= 0 && obj::at(s, obj::kState) == 0) w.ended = f;
}

class StageEndWindowTest : public StageEndRunTest {
protected:
    void play(const WindowCase& c, int frames) {
        gw = c;
        w = {};
        frames_run() = 0;
        stage_end_seen() = {};
        test_program().arm = arm_window;
        test_program().frame_work = track_window;
        run(frames, window_rom);
    }
};

TEST_F(StageEndWindowTest, ItsFirstFrameSetsTheWindowsFromItsStagesRecord) {
    struct Case {
        uint8_t stage;
        uint16_t x, y, table, script, sprites;
    } const cases[] = {{0, 0x0300, 0x0100, 0xF000, 0x221A, 0x2340},
                       {5, 0x0380, 0x0120, 0xF010, 0x21BE, 0x2350},
                       {9, 0x0380, 0x0120, 0xF010, 0x21BE, 0x2350}};
    for (const Case& c : cases) {
        play({c.stage, 0x0000, 0x0100}, 1);
        const uint32_t s = obj::slot(19);
        EXPECT_EQ(obj::at_w(s, obj::kX), c.x) << int{c.stage};
        EXPECT_EQ(obj::at_w(s, obj::kY), c.y) << int{c.stage};
        EXPECT_EQ(obj::at_w(s, obj::kProbeTable), c.table) << int{c.stage};
        EXPECT_EQ(obj::at_w(s, obj::kScriptTableLo), c.script) << int{c.stage};
        EXPECT_EQ(obj::at_w(s, obj::kGfxTable), c.sprites) << int{c.stage};
        EXPECT_EQ(obj::at_w(s, obj::kTileSlot), 0x0100);
        EXPECT_EQ(obj::at(s, 0x2D), 120);
        EXPECT_EQ(obj::at(s, obj::kRunFlags) & 0xBF, 0x20);
        EXPECT_EQ(cells::b(kCameraMode), 0xFF);
        EXPECT_EQ(*direct_cell(0x5F), 0x80);
        EXPECT_EQ(*direct_cell(0x60), 0x08);
        EXPECT_EQ(*direct_cell(0x61), 0x02);
        EXPECT_EQ(*direct_cell(0x69) & 0x80, 0x80);
        EXPECT_EQ(*dma_reg(0x4370), 4);
        EXPECT_EQ(*dma_reg(0x4371), 0x26);
        EXPECT_EQ(*dma_reg(0x4372) | *dma_reg(0x4373) << 8, c.table);
        EXPECT_EQ(*dma_reg(0x4374), 0);
        EXPECT_EQ(stage_end_seen().sounds.back(), 0x48);
        EXPECT_EQ(stage_end_seen().vibrations, std::vector<int>{kWindowVibration});
        // Sixteen words from offset 0 to 0x100 (colours 0-15 into 128-143).
        for (uint32_t i = 0; i < 16; ++i) EXPECT_EQ(cells::w(0xF500 + 2 * i), i) << i;
        EXPECT_EQ(cells::w(0xF520), 0x90) << "the seventeenth left";
    }
}

TEST_F(StageEndWindowTest, ItMoves120FramesThenSignalsTheStageEndAndIsGoneLeavingTheCameraStopped) {
    play({0, 0x0000, 0x0100}, 130);
    ASSERT_GE(w.started, 0);
    EXPECT_EQ(w.signal - w.started, 120);
    EXPECT_EQ(w.ended, w.signal);
    EXPECT_EQ(cells::b(kStageEndSignal), 1);
    EXPECT_EQ(cells::b(kCameraMode), 0xFF);
    EXPECT_EQ(*direct_cell(0x69) & 0x80, 0x80) << "the windows stay on";
    // 120 moves of half a pixel up from 0x0100 (the slot cleared keeps its y).
    EXPECT_EQ(obj::at_w(obj::slot(19), obj::kY), 0x0100 - 60);
}

TEST_F(StageEndWindowTest, TheWordCopyRunsForwardAndStaysInsideThePaletteBuffer) {
    struct Case {
        uint16_t src, dst;
        std::vector<uint16_t> expect;  // words from the destination on
        uint32_t first;                // the destination's buffer offset
    } const cases[] = {
        // Overlapping one word above its source: the first word repeats.
        {0x0000, 0x0002, std::vector<uint16_t>(16, 0), 0x0002},
        // Past the buffer's end the words wrap to its start.
        {0x0020, 0x01F8, {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F}, 0x01F8},
        // An offset far outside: taken modulo the buffer.
        {0x0040, 0xF000, {0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F}, 0x0000},
    };
    for (const Case& c : cases) {
        play({0, c.src, c.dst}, 1);
        for (uint32_t i = 0; i < 16; ++i)
            EXPECT_EQ(cells::w(0xF400 + ((c.first + 2 * i) & 0x1FF)), c.expect[i]) << c.dst << " " << i;
        EXPECT_EQ(cells::w(0xF600), 0xAAAA) << c.dst;
        EXPECT_EQ(cells::w(0xF3FE), 0x5555) << c.dst;
    }
}

// ---- The curtain ----

struct CurtainCase {
    uint8_t stage;
    uint8_t count;  // the start count v
};
CurtainCase gc;

struct CurtainSeen {
    int started = -1, signal = -1;
    std::vector<uint8_t> first_counts;
    std::vector<uint8_t> scroll_lows;
    int signals = 0;
};
CurtainSeen cs;

void curtain_rom() {
    const auto k = static_cast<uint32_t>(gc.stage - 6);
    rom_words(0, kCurtainPlaces + 4 * k, {static_cast<uint16_t>(0x0400 + k), 0x0150});
    rom_word(0, kCurtainPlaces + 2u * gc.stage, 0x21C4);
    rom_bytes(0, kCurtainRecords + 8 * k, {0x22, 0x33, 0xC0, gc.count, 7, 0x10, 0xF0, 0x30});
}

void arm_curtain() {
    system_task_start(0, 0, 0);
    xr_init_object_slots();
    cells::b(0x028D) = gc.stage;
    cells::set_w(0x15E1, 0x0108);
    *direct_cell(0x61) = 0x55;
    start_object(kCurtainType, 0, 0, 0);
}

void track_curtain() {
    const uint32_t s = obj::slot(19);
    if (cs.started < 0 && obj::at(s, obj::kState) != kObjFirstStart) cs.started = frames_run();
    if (cs.signal < 0 && cells::b(kStageEndSignal) != 0) cs.signal = frames_run();
    cs.signals = cells::b(kStageEndSignal);
    cs.first_counts.push_back(obj::at(s, kCurtainTable));
    cs.scroll_lows.push_back(cells::b(0x15E1));
    cells::b(0x15E1) = static_cast<uint8_t>(cells::b(0x15E1) + 3);  // the scroll moves on
}

class CurtainTest : public StageEndRunTest {
protected:
    void play(const CurtainCase& c, int frames) {
        gc = c;
        cs = {};
        frames_run() = 0;
        stage_end_seen() = {};
        test_program().arm = arm_curtain;
        test_program().frame_work = track_curtain;
        run(frames, curtain_rom);
    }
};

TEST_F(CurtainTest, ItRisesOneFrameLessThanItsCountAndSignalsOnce) {
    struct Case {
        CurtainCase c;
        int rising;
    } const cases[] = {{{6, 5}, 4}, {{7, 2}, 1}, {{6, 0x40}, 63}, {{7, 1}, 256}, {{8, 3}, 2}};
    for (const Case& k : cases) {
        play(k.c, k.rising + 12);
        ASSERT_GE(cs.started, 0);
        EXPECT_EQ(cs.signal - cs.started, k.rising) << int{k.c.stage} << " " << int{k.c.count};
        EXPECT_EQ(cs.signals, 1) << "raised once, then held";
        const uint32_t s = obj::slot(19);
        EXPECT_NE(obj::at(s, obj::kState), 0) << "it never ends by itself";
        EXPECT_EQ(obj::at(s, kCurtainTable + 3), 1);
        EXPECT_EQ(obj::at(s, kCurtainTable + 6), static_cast<uint8_t>(7 + k.rising));
        EXPECT_EQ(obj::at(s, obj::kY), static_cast<uint8_t>(0x50 - k.rising)) << "the low byte of y, one a rising frame";
        EXPECT_EQ(obj::at(s, obj::kY + 1), 0x01);
    }
}

TEST_F(CurtainTest, ItSetsUpItsLineTableWindowsAndAnchor) {
    play({7, 5}, 2);
    const uint32_t s = obj::slot(19);
    EXPECT_EQ(obj::at_w(s, obj::kX), 0x0401);
    EXPECT_EQ(obj::at(s, obj::kDrawFlags), 0x0A) << "draw list 2, drawable once its script starts";
    EXPECT_EQ(obj::at(s, obj::kRunFlags) & 0xBF, 0x30);
    EXPECT_EQ(obj::at_w(s, obj::kScriptTableLo), 0x21C4);
    EXPECT_EQ(obj::at_w(s, obj::kProbeTable), s + kCurtainTable);
    EXPECT_EQ(obj::at(s, kCurtainEdge), 0xC0);
    // Entries: (count, 0, 0), (v - 1 after one frame, 0, 0), (7 + 1, 0x10, 0xF0), (1, 0, 0), end.
    const std::vector<uint8_t> table = ram_bytes(s + kCurtainTable + 1, 12);
    EXPECT_EQ(table, (std::vector<uint8_t>{0, 0, 4, 0, 0, 8, 0x10, 0xF0, 1, 0, 0, 0}));
    EXPECT_EQ(video.hdma_window, wram7e(s + obj::kY));
    EXPECT_EQ(*direct_cell(0x5F), 0x22);
    EXPECT_EQ(*direct_cell(0x60), 0x33);
    EXPECT_EQ(*direct_cell(0x61), 0);
    EXPECT_EQ(*direct_cell(0x69) & 0x80, 0x80);
    EXPECT_EQ(*dma_reg(0x4370), 1);
    EXPECT_EQ(*dma_reg(0x4371), 0x26);
    EXPECT_EQ(*dma_reg(0x4372) | *dma_reg(0x4373) << 8, s + kCurtainTable);
    EXPECT_EQ(*dma_reg(0x4374), 0);
    EXPECT_EQ(stage_end_seen().sounds.back(), 0x48);
    EXPECT_EQ(stage_end_seen().vibrations, std::vector<int>{kCurtainVibration});
}

TEST_F(CurtainTest, TheFirstLineCountFollowsTheScrollEveryFrameAlsoAfterTheRise) {
    play({6, 3}, 12);
    ASSERT_EQ(cs.first_counts.size(), 12u);
    // From its second frame on (its first only sets the table up): the edge
    // line less the scroll's low byte and 40, 8-bit.
    for (size_t i = 1; i < cs.first_counts.size(); ++i)
        EXPECT_EQ(cs.first_counts[i], static_cast<uint8_t>(0xC0 - cs.scroll_lows[i] - 40)) << i;
    EXPECT_LT(cs.signal, 11);
}

}  // namespace
}  // namespace morevant::test
