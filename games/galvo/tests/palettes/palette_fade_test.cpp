// The fade channels stepped by the palette-fade task in slot 3: timing, levels,
// ends, and frame swapping at the end of a fade to black.
#include <vector>

#include "games/galvo/tests/palettes/palette_fixture.h"

namespace galvo {
namespace {

// From black at speed 2: working sets start at 0, then 16 steps 2 frames
// apart at levels 31, 29 ... 1; the colours end one unit darker than the
// source, and swapping is on.
TEST_F(PaletteTest, FadeInStepsSixteenLevelsAndEndsOneUnitDark) {
    fill_source(rgb(10, 20, 31));
    for (int i = 0; i < kPaletteColours; ++i) working_palettes[i] = 0x7777;
    frame_swap_flag = 0;
    std::vector<int> levels;
    int ended = 0;
    on_console([&] {
        palette_fade_in(2);
        EXPECT_EQ(working_palettes[0], 0);
        EXPECT_EQ(working_palettes[8 * 256 + 255], 0);
        EXPECT_EQ(working_palettes[9 * 256], 0x7777) << "set 9 is not faded";
        EXPECT_EQ(frame_swap_flag, 1);
        EXPECT_EQ(palette_fade_running, 1);
        int last = -1;
        ended = run_fade(100, [&](int pass) {
            const uint16_t c = working_palettes[3 * 256];
            if (c == 0) return;
            const int level = 31 - blue(c);
            if (level != last) {
                levels.push_back(level);
                EXPECT_EQ(pass % 2, 0) << "a step at pass " << pass;
                last = level;
            }
        });
    });
    std::vector<int> want;
    for (int level = 31; level >= 1; level -= 2) want.push_back(level);
    EXPECT_EQ(levels, want);
    EXPECT_EQ(ended, 33) << "16 steps of 2 frames, then the task ends at its next pass";
    EXPECT_EQ(working_palettes[5 * 256 + 7], rgb(9, 19, 30));
    EXPECT_EQ(working_palettes[5 * 256 + 1], 0) << "a transparent source colour stays 0";
    EXPECT_EQ(frame_swap_flag, 1);
    EXPECT_EQ(palette_fade_running, 0);
    EXPECT_EQ(palette_fade_channels[0].mask | palette_fade_channels[1].mask, 0);
}

// To black from an idle channel: from level 0, last step at 30 (each channel
// at most 1); at its end swapping goes off, unless the display is held.
TEST_F(PaletteTest, FinishedFadeToBlackTurnsSwappingOff) {
    struct Case { uint8_t hold; int32_t swap_after; };
    const Case cases[] = {{0, 0}, {1, 1}};
    for (const Case& c : cases) {
        clear_state();
        fill_source(rgb(31, 31, 31));
        display_hold = c.hold;
        frame_swap_flag = 1;
        std::vector<int> levels;
        int ended = 0;
        on_console([&] {
            palette_fade_out(1);
            ended = run_fade(100, [&](int) {
                const int level = 31 - red(working_palettes[0]);
                if (levels.empty() || levels.back() != level) levels.push_back(level);
            });
        });
        ASSERT_FALSE(levels.empty());
        EXPECT_EQ(levels.front(), 0) << "hold " << int(c.hold);
        EXPECT_EQ(levels.back(), 30) << "hold " << int(c.hold);
        EXPECT_EQ(levels.size(), 16u) << "hold " << int(c.hold);
        EXPECT_EQ(ended, 17) << "hold " << int(c.hold);
        EXPECT_EQ(working_palettes[4 * 256 + 9], rgb(1, 1, 1));
        EXPECT_EQ(frame_swap_flag, c.swap_after) << "hold " << int(c.hold);
        EXPECT_EQ(palette_fade_running, 0);
    }
}

// A fade-out started during a fade-in goes on from the fade-in's level.
TEST_F(PaletteTest, FadeOutDuringFadeInContinuesFromItsLevel) {
    fill_source(rgb(31, 31, 31));
    std::vector<int> levels;
    on_console([&] {
        palette_fade_in(1);
        for (int pass = 0; pass < 3; ++pass) game_thread_scheduler();  // steps at 31, 29, 27
        EXPECT_EQ(31 - red(working_palettes[0]), 27);
        palette_fade_out(1);
        EXPECT_EQ(palette_fade_channels[0].level, 25);
        EXPECT_EQ(palette_fade_channels[0].direction, kFadeToBlack);
        run_fade(100, [&](int) {
            const int level = 31 - red(working_palettes[0]);
            if (levels.empty() || levels.back() != level) levels.push_back(level);
        });
    });
    EXPECT_EQ(levels, (std::vector<int>{25, 27, 29, 31}));
    EXPECT_EQ(working_palettes[0], 0x8000);
    EXPECT_EQ(frame_swap_flag, 0);
}

// The masked fade-in makes its sets black at once and leaves the others.
TEST_F(PaletteTest, MaskedFadeInCoversItsSetsOnly) {
    fill_source(rgb(20, 20, 20));
    for (int i = 0; i < kPaletteColours; ++i) working_palettes[i] = rgb(5, 5, 5);
    frame_swap_flag = 0;
    on_console([&] {
        palette_fade_in_masked(0x0C0, 4);
        EXPECT_EQ(working_palettes[6 * 256], 0x8000);
        EXPECT_EQ(working_palettes[7 * 256 + 255], 0x8000);
        EXPECT_EQ(working_palettes[5 * 256], rgb(5, 5, 5));
        EXPECT_EQ(frame_swap_flag, 1);
        EXPECT_EQ(run_fade(200), 16 * 4 + 1);
    });
    EXPECT_EQ(working_palettes[6 * 256], rgb(19, 19, 19));
    EXPECT_EQ(working_palettes[5 * 256], rgb(5, 5, 5));
    EXPECT_EQ(frame_swap_flag, 1);
}

// White fades: 32 steps of one level.
TEST_F(PaletteTest, WhiteFadesTakeThirtyTwoSteps) {
    struct Case { uint8_t direction; int first, last; };
    const Case cases[] = {{kFadeToWhite, 0, 31}, {kFadeFromWhite, 31, 0}};
    for (const Case& c : cases) {
        clear_state();
        fill_source(rgb(0, 0, 0));
        std::vector<int> levels;
        on_console([&] {
            palette_channel_start(0, 0x001, c.direction, 1);
            palette_channel_start(1, 0, c.direction, 1);
            run_fade(100, [&](int) { levels.push_back(red(working_palettes[0])); });
        });
        ASSERT_EQ(levels.size(), 33u) << "direction " << int(c.direction);
        EXPECT_EQ(levels.front(), c.first);
        EXPECT_EQ(levels[31], c.last);
        EXPECT_EQ(frame_swap_flag, 1) << "only a fade to black turns swapping off";
    }
}

// A channel started with a direction that has no step stops at its first
// step, so the task and the fade-running flag end.
TEST_F(PaletteTest, UnknownDirectionEndsTheFade) {
    fill_source(rgb(9, 9, 9));
    on_console([&] {
        palette_channel_start(0, 0x001, 7, 1);
        EXPECT_EQ(run_fade(10), 2);
    });
    EXPECT_EQ(palette_fade_running, 0);
    EXPECT_EQ(working_palettes[0], 0) << "no colours were computed";
}

// A game task that waits for a fade-out resumes once it is over.
TEST_F(PaletteTest, FadeOutWaitReturnsAfterTheFade) {
    fill_source(rgb(31, 31, 31));
    static int resumed_at;
    static int pass;
    resumed_at = 0;
    pass = 0;
    on_console([&] {
        game_thread_set(0, [] {
            palette_fade_out_wait(1);
            resumed_at = pass;
            EXPECT_EQ(palette_fade_running, 0);
            task_end();
        });
        for (pass = 1; pass <= 100 && slot_busy(0); ++pass) game_thread_scheduler();
    });
    // 31 frames of sleep, then frame by frame until the task in slot 3 ended
    // (16 steps and its last pass).
    EXPECT_EQ(resumed_at, 32);
    EXPECT_EQ(frame_swap_flag, 0);
    EXPECT_EQ(working_palettes[0], rgb(1, 1, 1));
}

TEST_F(PaletteTest, BlockingFadeInStepsLevelsFromDarkToSource) {
    fill_source(rgb(31, 31, 31));
    static std::vector<int> seen;
    seen.clear();
    on_console([&] {
        game_thread_set(0, [] {
            palette_fade_in_blocking(2);
            task_end();
        });
        for (int pass = 1; pass <= 200 && slot_busy(0); ++pass) {
            game_thread_scheduler();
            seen.push_back(red(working_palettes[0]));
        }
    });
    ASSERT_EQ(seen.size(), 32u * 2 + 1) << "32 steps 2 frames apart, then the pass that ends the task";
    EXPECT_EQ(seen[0], 0);
    EXPECT_EQ(seen[1], 0);
    EXPECT_EQ(seen[2], 1);
    EXPECT_EQ(seen.back(), 31);
    EXPECT_EQ(working_palettes[8 * 256], rgb(31, 31, 31));
}

}  // namespace
}  // namespace galvo
