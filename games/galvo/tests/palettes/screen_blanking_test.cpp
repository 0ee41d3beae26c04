// The blanking between scenes.
#include "games/galvo/tests/palettes/palette_fixture.h"

namespace galvo {
namespace {

TEST_F(PaletteTest, ScreenResetWaitStopsSoundBlanksTextAndFadesIn) {
    fill_source(rgb(31, 31, 31));
    // The task's lambda captures nothing, so it reports through a static. The -1 marks a value
    // that was never recorded.
    static int swap_after_first_frame;
    static int fade_running_at_return;
    swap_after_first_frame = fade_running_at_return = -1;
    // The page, the music and the queue entry start in use, so the checks after the first pass can
    // see them being cleared.
    text_entries[5].page = 3;
    music_state.playing = 1;
    music_state.phase = 2;
    sound_state.queue[5].used = 1;
    on_console([&] {
        game_thread_set(0, [] {
            screen_reset_wait();
            fade_running_at_return = palette_fade_running;
            task_end();
        });
        // One pass runs the task up to its first wait, so the checks that follow see the call half
        // done, before the fade-in has finished.
        game_thread_scheduler();
        EXPECT_EQ(frame_swap_flag, 0) << "the first frame is not shown";
        EXPECT_EQ(menu_hold, 1);
        EXPECT_EQ(music_state.playing, 0) << "the music is stopped";
        EXPECT_EQ(music_state.phase, 4);
        EXPECT_EQ(sound_state.queue[5].used, 0) << "the sound queue is emptied";
        EXPECT_EQ(text_slot, 8);
        EXPECT_EQ(text_cleared, 1);
        EXPECT_EQ(text_entries[5].page, 0) << "the text layer was emptied";
        EXPECT_EQ(draw_state().ot_layer, 0) << "no text drawn in the first frame";
        game_thread_scheduler();
        swap_after_first_frame = frame_swap_flag;
        // The bound keeps a task that never ends from hanging the test; `fade_running_at_return`
        // then stays -1 and fails its check.
        for (int pass = 0; pass < 100 && slot_busy(0); ++pass) game_thread_scheduler();
    });
    EXPECT_EQ(swap_after_first_frame, 1);
    EXPECT_EQ(fade_running_at_return, 0);
    EXPECT_EQ(draw_state().ot_layer, kTextOtSlot) << "the text was drawn while the fade ran";
    // The fade-in stops one unit below the source, so white ends at 31 - 1 = 30 in each channel.
    EXPECT_EQ(working_palettes[0], rgb(30, 30, 30)) << "the fast fade-in ran to its end";
}

TEST_F(PaletteTest, ScreenBlankDrawsTheTextAroundOneFrame) {
    fill_source(rgb(31, 31, 31));
    frame_swap_flag = 1;
    static int layer_in_first_frame, layer_in_second_frame;
    text_entries[7].page = 3;
    on_console([&] {
        game_thread_set(0, [] {
            screen_blank();
            task_end();
        });
        game_thread_scheduler();
        layer_in_first_frame = draw_state().ot_layer;
        // Without this reset the second reading would still show the first draw's layer, and a
        // missing second draw would go unnoticed.
        draw_state().ot_layer = 0;
        game_thread_scheduler();
        layer_in_second_frame = draw_state().ot_layer;
    });
    EXPECT_EQ(layer_in_first_frame, kTextOtSlot) << "the text is drawn before the frame's wait";
    EXPECT_EQ(layer_in_second_frame, kTextOtSlot) << "and again after it";
    EXPECT_EQ(text_entries[7].page, 0);
    EXPECT_EQ(menu_hold, 1);
    EXPECT_EQ(text_slot, 8);
    EXPECT_EQ(frame_swap_flag, 1);
    EXPECT_EQ(palette_fade_running, 0);
    // The source is white and SetUp zeroed the working store, so a fade step would show here: even
    // full darkness writes 0x8000 for white, not 0.
    EXPECT_EQ(working_palettes[0], 0) << "no fade";
}

}  // namespace
}  // namespace galvo
