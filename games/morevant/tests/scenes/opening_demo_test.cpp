// The opening demo on our program image: once a module run (a second call
// only locks both pads' pause-menu buttons); its scenes, zoom screens and
// sound commands to the walker's signal; START at its first wait (the screen
// blanked, the system tasks ended, no scene after the first task); the raw
// pad's abort bits; the zoom's words after their 96 steps; START during a
// zoom, whose steps then run without waiting, and the next wait ending it;
// the zoom screen's word read off its mode-7 map and characters.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "games/morevant/port/files/data_parts.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/tasks/run_abort.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/runtime/game_modes.h"
#include "games/morevant/program/scenes/opening_demo.h"
#include "games/morevant/tests/tasks/task_fixture.h"
#include "games/morevant/port/video/vram/data_port.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/psx/vram.h"
#include "testing/disc_text/disc_shapes.h"

namespace morevant::test {
namespace {

uint16_t zoom_word(uint32_t cell) { return static_cast<uint16_t>(*direct_cell(cell) | *direct_cell(cell + 1) << 8); }

class OpeningDemoTest : public TaskRunTest {
protected:
    void SetUp() override {
        TaskRunTest::SetUp();
        game_modes_cells_reset();
        video.pad_words = 0;
        scene_set_menu_lock(-1, 0);
    }
    void TearDown() override {
        game_modes_cells_reset();
        video.pad_words = 0;
        port_zoom_flag = 1;
        scene_set_menu_lock(-1, 0);
        TaskRunTest::TearDown();
    }
};

// What a player reads on the first zoom screen, the picture unturned and at
// its start size: the map's characters (the low bytes of VRAM words 0-1023,
// 32 a row) drawn from the mode-7 characters the conversion loads at (256, 0)
// of video memory (character c at column (c & 15) x 8, row (c >> 4) x 8, a
// byte a pixel), the ink every pixel not 0, matched against our letters.
TEST_F(OpeningDemoTest, TheZoomScreensWordReadsOffItsModeSevenCharacters) {
    static std::vector<std::string> rows;
    rows.clear();
    test_program().frame_work = [] {
        if (!rows.empty() || *wram7e(0x1FB0) == 0) return;
        std::vector<uint16_t> chars(128 * 128);
        const PsxRect r{256, 0, 128, 128};
        psx_vram_store_image(&r, chars.data());
        const auto* bytes = reinterpret_cast<const uint8_t*>(chars.data());  // 256 a row
        testdisc::GlyphPlacing at;
        at.x0 = 1;
        const std::vector<harness::Shape> shapes =
            disc_text::pixel_font_shapes(disc_text::pixel_font_characters(), 8, 8, at);
        for (uint32_t row = 0; row < 32; ++row) {
            std::string line;
            for (uint32_t column = 0; column < 32; ++column) {
                const uint8_t c = static_cast<uint8_t>(vram_word(32 * row + column) & 0xFF);
                harness::InkMask seen{8, 8, std::vector<uint8_t>(64, 0)};
                for (int y = 0; y < 8; ++y)
                    for (int x = 0; x < 8; ++x)
                        seen.on[size_t(8 * y + x)] = bytes[((c >> 4) * 8 + y) * 256 + (c & 15) * 8 + x] != 0;
                const std::string t = seen.count() == 0 ? " " : harness::read_shape(seen, shapes, 0, 0);
                line += t.empty() ? "?" : t;
            }
            rows.push_back(line);
        }
    };
    test_program().bodies[0] = [] {
        xr_demo_sequence();
        abort_game();
    };
    run(4000, load_fixed_images);
    ASSERT_EQ(rows.size(), 32u) << "no zoom screen";
    for (uint32_t row = 0; row < 32; ++row)
        EXPECT_EQ(rows[row], row == 15 ? std::string(12, ' ') + "MOREVANT" + std::string(12, ' ') : std::string(32, ' '))
            << "row " << row;
}

// Left alone it plays to the walker's signal, 96 frames and the fade-out:
// scenes 20, 21 and 22 in turn, the three zoom screens; a second call (the
// new game's clear having taken $02B2) takes no frame; both lock the pause
// menu's button of both pads.
TEST_F(OpeningDemoTest, PlaysOnceAModuleRunAndASecondCallOnlyLocks) {
    static int first_frames, second_frames;
    static uint32_t lock_first, lock_second;
    static int zooms;
    zooms = 0;
    test_program().frame_work = [] {
        static uint32_t last = 0;
        if (*wram7e(0x1FB0) != last) ++zooms;
        last = *wram7e(0x1FB0);
    };
    test_program().bodies[0] = [] {
        xr_demo_sequence();
        first_frames = frames_run();
        lock_first = scene_manager()->MenuLock();
        *wram7e(kDemoPlayed) = 0;  // the per-game cells cleared
        scene_set_menu_lock(-1, 0);
        xr_demo_sequence();
        second_frames = frames_run() - first_frames;
        lock_second = scene_manager()->MenuLock();
        abort_game();
    };
    run(4000, load_fixed_images);
    EXPECT_GT(first_frames, 3 * 96 + 3 * 80 + 2 * 16 + 96) << "its waits, the zooms and the last pause";
    EXPECT_LT(first_frames, 1400);
    EXPECT_EQ(zooms, 3);
    EXPECT_NE(*wram7e(kDemoWalkerSignal), 0) << "ended by the walker's signal";
    EXPECT_EQ(second_frames, 0);
    EXPECT_EQ(lock_first, 3u);
    EXPECT_EQ(lock_second, 3u);
    EXPECT_EQ(opening_demo_played, 1);
}

// A press at its first wait: START newly pressed on pad 1 ($02BC bit 4), or
// the raw pad's bit 5 or bit 7 held; bit 6 does not end it. Ended: the
// screen blanked, the fade task ended, no scene after the first (no zoom).
TEST_F(OpeningDemoTest, StartOrARawAbortBitAtTheFirstWaitEndsItBlanked) {
    struct Case {
        const char* what;
        uint8_t joypad_high;  // $4219
        uint32_t raw;
        bool ends;
    } const cases[] = {
        {"START", 0x10, 0, true},
        {"raw bit 5", 0, 0x20, true},
        {"raw bit 7", 0, 0x80, true},
        {"raw bit 6", 0, 0x40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        task_log().clear();
        frames_run() = 0;
        game_modes_cells_reset();
        static Case now;
        now = c;
        static int returned_at;
        returned_at = -1;
        test_program().arm = [] { *io_reg(0x4219) = now.joypad_high; };
        test_program().frame_work = [] { video.pad_words = now.raw; };
        test_program().bodies[0] = [] {
            xr_demo_sequence();
            returned_at = frames_run();
            abort_game();
        };
        run(60, load_fixed_images);
        video.pad_words = 0;
        if (c.ends) {
            EXPECT_LE(returned_at, 2) << "at the first wait";
            EXPECT_NE(*wram7e(0x02F2) & 0x80, 0) << "blanked";
            EXPECT_EQ(*wram7e(0x00DE), 0) << "the slot-6 task ended";
            EXPECT_EQ(*wram7e(0x1FB0), 0) << "no zoom screen";
        } else {
            EXPECT_EQ(returned_at, -1) << "still playing";
        }
    }
}

// The zoom screens: 96 steps of their words from the start value by the
// step of their text index / 2; the port's zoom flag 0 while it runs, 1
// after; $55 and $59 kept around it.
TEST_F(OpeningDemoTest, TheZoomsWordsAfterTheirSteps) {
    static std::vector<std::string> seen;
    seen.clear();
    static int zoom_flag_during, during_55, during_59;
    test_program().frame_work = [] {
        zoom_flag_during = static_cast<int>(port_zoom_flag);
        during_55 = *direct_cell(0x55);
        during_59 = *direct_cell(0x59);
    };
    test_program().bodies[0] = [] {
        for (uint8_t index : {0, 2, 4}) {
            *direct_cell(0x55) = 0x12;
            *direct_cell(0x59) = 0x34;
            const int before = frames_run();
            *reg_a.w = index;
            xr_demo_zoom_text();
            seen.push_back(std::to_string(index) + ": " + std::to_string(zoom_word(0x42)) + " " +
                           std::to_string(zoom_word(0x44)) + " " + std::to_string(zoom_word(0x46)) + " " +
                           std::to_string(zoom_word(0x48)) + " frames " + std::to_string(frames_run() - before) +
                           " flag " + std::to_string(zoom_flag_during) + std::to_string(port_zoom_flag) + " " +
                           std::to_string(during_55) + " " + std::to_string(during_59) + " " +
                           std::to_string(*direct_cell(0x55)) + " " + std::to_string(*direct_cell(0x59)));
        }
        abort_game();
    };
    run(1000, load_fixed_images);
    // The words 0x400 - 96 x 5, 0x200 - 96 x 2, 0x100 - 96 x 2; $55 = 3 and $59 =
    // 0 during the zoom, then the text screen's own (3 and 0x22) back.
    EXPECT_EQ(seen, (std::vector<std::string>{"0: 544 544 544 544 frames 96 flag 01 3 0 3 34",
                                              "2: 320 320 320 320 frames 96 flag 01 3 0 3 34",
                                              "4: 64 64 64 64 frames 96 flag 01 3 0 3 34"}));
}

// START during a zoom: its remaining steps run without waiting (the words
// reach their end), and the sequence's next wait ends it.
TEST_F(OpeningDemoTest, StartDuringAZoomFinishesItsStepsAtOnce) {
    static int zoom_at = -1, returned_at = -1;
    static uint16_t word_at_end = 0;
    zoom_at = returned_at = -1;
    test_program().frame_work = [] {
        if (zoom_at < 0 && *wram7e(0x1FB0) != 0) zoom_at = frames_run();
        if (zoom_at >= 0 && frames_run() == zoom_at + 10) *io_reg(0x4219) = 0x10;
    };
    test_program().bodies[0] = [] {
        xr_demo_sequence();
        returned_at = frames_run();
        word_at_end = zoom_word(0x42);
        abort_game();
    };
    run(2000, load_fixed_images);
    ASSERT_GE(zoom_at, 0);
    EXPECT_EQ(returned_at, zoom_at + 11) << "the press seen at the next frame, the rest without a frame";
    EXPECT_EQ(word_at_end, 0x400 - 96 * 5) << "every step taken";
    EXPECT_EQ(*wram7e(0x1FB0), 1) << "no zoom after the first";
}

}  // namespace
}  // namespace morevant::test
