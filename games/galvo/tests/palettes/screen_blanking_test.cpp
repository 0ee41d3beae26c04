// The blanking between scenes.
#include "games/galvo/tests/palettes/palette_fixture.h"

namespace galvo {
namespace {

TEST_F(PaletteTest, ScreenResetWaitStopsSoundBlanksTextAndFadesIn) {
    fill_source(rgb(31, 31, 31));
    static int swap_after_first_frame;
    static int fade_running_at_return;
    swap_after_first_frame = fade_running_at_return = -1;
    on_console([&] {
        game_thread_set(0, [] {
            screen_reset_wait();
            fade_running_at_return = palette_fade_running;
            task_end();
        });
        game_thread_scheduler();
        EXPECT_EQ(frame_swap_flag, 0) << "the first frame is not shown";
        EXPECT_EQ(menu_hold, 1);
        EXPECT_EQ(pending_last_music_kind, 4);
        EXPECT_EQ(pending_last_sound_code, 128);
        EXPECT_EQ(text_slot, 8);
        EXPECT_EQ(pending_text_clears, 1);
        EXPECT_EQ(pending_text_blank_puts, 1);
        game_thread_scheduler();
        swap_after_first_frame = frame_swap_flag;
        for (int pass = 0; pass < 100 && slot_busy(0); ++pass) game_thread_scheduler();
    });
    EXPECT_EQ(swap_after_first_frame, 1);
    EXPECT_EQ(fade_running_at_return, 0);
    EXPECT_GT(pending_text_draws, 0);
    EXPECT_EQ(working_palettes[0], rgb(30, 30, 30)) << "the fast fade-in ran to its end";
}

TEST_F(PaletteTest, ScreenBlankDrawsTheTextAroundOneFrame) {
    fill_source(rgb(31, 31, 31));
    frame_swap_flag = 1;
    static int draws_in_first_frame;
    on_console([&] {
        game_thread_set(0, [] {
            screen_blank();
            task_end();
        });
        game_thread_scheduler();
        draws_in_first_frame = pending_text_draws;
        game_thread_scheduler();
    });
    EXPECT_EQ(draws_in_first_frame, 1);
    EXPECT_EQ(pending_text_draws, 2);
    EXPECT_EQ(menu_hold, 1);
    EXPECT_EQ(text_slot, 8);
    EXPECT_EQ(pending_text_blank_puts, 1);
    EXPECT_EQ(frame_swap_flag, 1);
    EXPECT_EQ(palette_fade_running, 0);
    EXPECT_EQ(working_palettes[0], 0) << "no fade";
}

}  // namespace
}  // namespace galvo
