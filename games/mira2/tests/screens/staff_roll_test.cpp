// The staff roll: a line typed each time the text layer crosses a 16-pixel
// boundary, at the row 40 pixels on, with its character rules ('@' titles in
// attribute 16, blanks two cells wide, the one-cell full stop, lines of 13);
// the speeds (a quarter pixel a frame, 16 times that while fire or mega crash
// is held, back at once); the end mark; the ending's planes streamed by rows.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "games/mira2/framework/frame/clears.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/text/text_items.h"
#include "games/mira2/objects/ending/ending_data.h"
#include "games/mira2/objects/ending/staff_roll.h"
#include "games/mira2/tests/screens/screens_fixture.h"

namespace {

using namespace mira2;
using mira2_test::g_frame;
using mira2_test::run_cycle;

class StaffRoll : public mira2_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        saved_ = game_state;
        saved_running_ = roll_running;
    }
    void TearDown() override {
        staff_roll_use(nullptr, 0);
        roll_running = saved_running_;
        game_state = saved_;
        ScreensTest::TearDown();
    }

private:
    GameState saved_{};
    uint8_t saved_running_ = 0;
};

// Lines of 13 from shorter texts, blank-padded, then the end mark.
std::vector<uint8_t> roll_of(const std::vector<std::string>& lines, bool end_mark = true) {
    std::vector<uint8_t> r;
    for (const std::string& line : lines)
        for (size_t k = 0; k < 13; ++k) r.push_back(static_cast<uint8_t>(k < line.size() ? line[k] : ' '));
    if (end_mark) r.push_back(255);
    return r;
}

// The cell of plane pixel row v at column c, whatever the text scroll.
uint16_t cell_word(int plane, int column, int v, int word = 0) {
    const int bytes = (v & 0x100) * 32 + (v & 0xF8) / 2 + column * 128;
    return text_planes[plane][bytes / 2 + word];
}

constexpr int kPx = 65536;

uint16_t big(char c) { return glyph_table[static_cast<size_t>(kGlyphBigLetters + (c - 'A'))]; }

TEST_F(StaffRoll, ALineIsTypedAtTheRow40PixelsOnWhenTheLayerCrosses16Pixels) {
    const std::vector<uint8_t> roll = roll_of({"@AB. C", "Z"});
    staff_roll_use(roll.data(), static_cast<uint32_t>(roll.size()));
    for (int plane = 0; plane < 3; ++plane)
        for (int w = 0; w < kTextPlaneWords; w += 2) text_planes[plane][w] = 600, text_planes[plane][w + 1] = 7;
    ScreenWords& s = game_state.screens;
    // From -1 to -17 whole pixels: bit 4 changes; the row is (-17 + 40) & 0x1f0 = 16.
    game_state.display.text_y = -17 * kPx;
    s.text_prev_y = -1 * kPx;
    s.roll_cursor = 0;
    ASSERT_EQ(staff_roll_type_line(), 0);
    EXPECT_EQ(s.roll_cursor, 13u);
    const int v = 16;
    for (int plane = 0; plane < 3; ++plane) {
        // '@': a blank two cells wide (the columns 44 and 43, both rows).
        for (const int c : {44, 43})
            for (const int dv : {0, 8}) EXPECT_EQ(cell_word(plane, c, v + dv), kBlankGlyph) << plane << " " << c;
        // 'A' at 42-41, 'B' at 40-39: big letters, attribute 16 (the title line).
        EXPECT_EQ(cell_word(plane, 42, v), big('A'));
        EXPECT_EQ(cell_word(plane, 42, v + 8), big('A') + 1);
        EXPECT_EQ(cell_word(plane, 41, v), big('A') + 16);
        EXPECT_EQ(cell_word(plane, 41, v + 8), big('A') + 17);
        EXPECT_EQ(cell_word(plane, 42, v, 1), 16);
        EXPECT_EQ(cell_word(plane, 40, v), big('B'));
        // '.': one cell, glyph 671 above and a blank below.
        EXPECT_EQ(cell_word(plane, 38, v), 671);
        EXPECT_EQ(cell_word(plane, 38, v, 1), 16);
        EXPECT_EQ(cell_word(plane, 38, v + 8), kBlankGlyph);
        // ' ' at 37-36, 'C' at 35-34; the seven blanks of padding: 33 to 20.
        EXPECT_EQ(cell_word(plane, 37, v), kBlankGlyph);
        EXPECT_EQ(cell_word(plane, 36, v + 8), kBlankGlyph);
        EXPECT_EQ(cell_word(plane, 35, v), big('C'));
        for (int c = 33; c >= 20; --c) EXPECT_EQ(cell_word(plane, c, v), kBlankGlyph) << c;
        EXPECT_EQ(cell_word(plane, 19, v), 600);  // 13 characters and no more
        EXPECT_EQ(cell_word(plane, 44, v + 16), 600);  // the next rows untouched
    }
    // No crossing (-17 to -31): nothing.
    s.text_prev_y = game_state.display.text_y;
    game_state.display.text_y = -31 * kPx;
    EXPECT_EQ(staff_roll_type_line(), 0);
    EXPECT_EQ(s.roll_cursor, 13u);
    // The next crossing: the plain line in attribute 4 at row (-33 + 40) & 0x1f0 = 0.
    s.text_prev_y = game_state.display.text_y;
    game_state.display.text_y = -33 * kPx;
    EXPECT_EQ(staff_roll_type_line(), 0);
    EXPECT_EQ(cell_word(0, 44, 0), big('Z'));
    EXPECT_EQ(cell_word(0, 44, 0, 1), 4);
    // Then the end mark: 1, the cursor stays.
    s.text_prev_y = game_state.display.text_y;
    game_state.display.text_y = -49 * kPx;
    EXPECT_EQ(staff_roll_type_line(), 1);
    EXPECT_EQ(s.roll_cursor, 26u);
}

TEST_F(StaffRoll, ARollWithoutItsEndMarkEndsAfterItsLastWholeLine) {
    std::vector<uint8_t> roll = roll_of({"A", "B"}, false);
    roll.push_back('C');  // a line cut short
    staff_roll_use(roll.data(), static_cast<uint32_t>(roll.size()));
    ScreenWords& s = game_state.screens;
    int results[3];
    for (int k = 0; k < 3; ++k) {
        s.text_prev_y = -(16 * k + 1) * kPx;
        game_state.display.text_y = -(16 * k + 17) * kPx;
        results[k] = staff_roll_type_line();
    }
    EXPECT_EQ(results[0], 0);
    EXPECT_EQ(results[1], 0);
    EXPECT_EQ(results[2], 1);
    EXPECT_EQ(s.roll_cursor, 26u);
}

struct RollRun {
    std::vector<int> lines;  // frames of each line
    int running_on = -1, done = -1, running_off = -1;
    std::vector<int16_t> velocity;  // each frame from the start
};

RollRun g_run;
uint8_t (*g_held)(int frame) = nullptr;

RollRun run_roll(const std::vector<uint8_t>& roll, uint8_t (*held)(int), int frames) {
    staff_roll_use(roll.data(), static_cast<uint32_t>(roll.size()));
    g_run = {};
    g_held = held;
    run_cycle(frames, [] {
        task_create(7, [] {
            for (;;) {
                // The players' held buttons for this frame, before the roll's turn.
                const uint8_t h = g_held(g_frame);
                game_state.sound_pads.control_current[0] = 0;
                game_state.sound_pads.control_current[2] = h;
                task_sleep(1);
            }
        });
        task_create(8, staff_roll_task);
        task_create(9, [] {
            uint32_t cursor = 0;
            for (;;) {
                const ScreenWords& s = game_state.screens;
                if (s.roll_cursor != cursor) g_run.lines.push_back(g_frame), cursor = s.roll_cursor;
                if (roll_running && g_run.running_on < 0) g_run.running_on = g_frame;
                if (g_run.running_on >= 0 && !roll_running && g_run.running_off < 0) g_run.running_off = g_frame;
                if (s.roll_done == kGameTrue && g_run.done < 0) g_run.done = g_frame;
                if (g_run.running_on >= 0 && g_run.done < 0) g_run.velocity.push_back(s.roll_velocity);
                task_sleep(1);
            }
        });
    });
    return g_run;
}

TEST_F(StaffRoll, TheRollWaits540FramesThenALineEvery64FramesAndEnds60FramesAfterItsMark) {
    const std::vector<uint8_t> roll = roll_of({"ONE", "TWO", "THREE"});
    const RollRun r = run_roll(roll, [](int) -> uint8_t { return 0; }, 1000);
    EXPECT_EQ(r.running_on, 540);
    // A quarter pixel a frame: from 0 the first step crosses at once, then
    // every 16 pixels, 64 frames.
    ASSERT_EQ(r.lines.size(), 3u);
    EXPECT_EQ(r.lines[0], 540);
    EXPECT_EQ(r.lines[1], 540 + 64);
    EXPECT_EQ(r.lines[2], 540 + 128);
    // The end mark at the next crossing, then 60 frames.
    EXPECT_EQ(r.done, 540 + 192 + 60);
    EXPECT_EQ(r.running_off, r.done);
}

TEST_F(StaffRoll, HoldingFireOrMegaCrashIs16TimesFasterAndReleasingIsNormalAtOnce) {
    const std::vector<uint8_t> roll = roll_of({"A", "B", "C", "D", "E", "F", "G", "H"});
    // Fire held on player 3's pad until frame 560, mega crash from 700.
    const RollRun r = run_roll(
        roll, [](int f) -> uint8_t { return f < 560 ? 0x10 : f >= 700 ? 0x20 : 0x01; }, 2000);
    ASSERT_GE(r.lines.size(), 5u);
    // 4 pixels a frame: a line every 4 frames.
    EXPECT_EQ(r.lines[1] - r.lines[0], 4);
    EXPECT_EQ(r.lines[2] - r.lines[1], 4);
    // Each frame's velocity follows that frame's buttons.
    for (size_t k = 0; k < r.velocity.size(); ++k) {
        const int f = r.running_on + static_cast<int>(k);
        const int16_t expected = f < 560 || f >= 700 ? -1024 : -64;
        ASSERT_EQ(r.velocity[k], expected) << f;
    }
}

TEST_F(StaffRoll, TheEndingPlanesRefillTheRowComingIntoView) {
    std::memset(plane_a_window, 0, sizeof plane_a_window);
    std::memset(plane_b_window, 0, sizeof plane_b_window);
    auto cell_a = [](int c, int r) {
        uint32_t v;
        std::memcpy(&v, &plane_a_window[plane_a_cell_offset(c, r)], 4);
        return v;
    };
    auto cell_b = [](int c, int r) {
        uint32_t v;
        std::memcpy(&v, &plane_b_window[plane_b_cell_offset(c, r)], 4);
        return v;
    };
    PlanePosition& a = game_state.world.plane_a;
    PlanePosition& b = game_state.world.plane_b;
    // Plane A going up from y 0 to -2: the row at y -2 (window row 63, map row 31).
    game_state.world.scroll_vel_y = -512;
    a.prev_y = 0, a.y = -2 * kPx;
    ending_plane_a_step();
    for (int c = 0; c < kEndingMapACells; ++c) EXPECT_EQ(cell_a(c, 63), ending_map_a[31][c]) << c;
    EXPECT_EQ(cell_a(16, 63), 0u);  // 16 cells a row
    // Going down from 14 to 16: the row at 16 + 256 (window row 17, map row 17).
    game_state.world.scroll_vel_y = 512;
    a.prev_y = 14 * kPx, a.y = 16 * kPx;
    ending_plane_a_step();
    EXPECT_EQ(cell_a(0, 17), ending_map_a[17][0]);
    // No 16-pixel boundary crossed: nothing.
    std::memset(plane_a_window, 0, sizeof plane_a_window);
    a.prev_y = 17 * kPx, a.y = 20 * kPx;
    ending_plane_a_step();
    for (int r = 0; r < 64; ++r) EXPECT_EQ(cell_a(0, r), 0u);
    // Plane B: 32-pixel rows of 8 cells; from 1 to -1 going up, the row at -1.
    game_state.world.bg_vel_y = -128;
    b.prev_y = 1 * kPx, b.y = -1 * kPx;
    ending_plane_b_step();
    for (int c = 0; c < kEndingMapBCells; ++c) EXPECT_EQ(cell_b(c, 63), ending_map_b[15][c]) << c;
    EXPECT_EQ(cell_b(8, 63), 0u);
    // From 30 to 34 (bit 5 crossed) going down: the row at 34 + 256.
    game_state.world.bg_vel_y = 128;
    b.prev_y = 30 * kPx, b.y = 34 * kPx;
    ending_plane_b_step();
    EXPECT_EQ(cell_b(0, 9), ending_map_b[9][0]);
}

TEST_F(StaffRoll, OurRollIsWholeLinesOf13EndedByTheMark) {
    ASSERT_EQ((staff_roll_text_bytes - 1) % 13, 0u);
    EXPECT_EQ(staff_roll_text[staff_roll_text_bytes - 1], 255);
    for (uint32_t i = 0; i + 1 < staff_roll_text_bytes; ++i) {
        const uint8_t c = staff_roll_text[i];
        EXPECT_TRUE(c == ' ' || c == '.' || (c >= 'A' && c <= 'Z') || (c == '@' && i % 13 == 0)) << i;
    }
}

}  // namespace
