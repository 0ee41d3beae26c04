// Leaving a run from the video layer: the frame's quit request (how the next
// run starts) and abort_to_main's record of the progress and the video
// backing store, each ending the run.
#include <gtest/gtest.h>

#include "games/mira2/platform/vram.h"
#include "games/morevant/port/tasks/run_abort.h"
#include "games/morevant/port/video/frame/neighbours.h"
#include "games/morevant/tests/video/video_fixture.h"

namespace {

using namespace morevant;

bool g_returned = false;
void leave() {
    abort_to_main();
}
void frame_then_mark() {
    compose_frame();
    g_returned = true;
}

// The run control's cells as a test leaves them: main's, and the title's flag.
void run_cells_clear() {
    main_cells_reset();
    title_active = 0;
}

TEST(LeaveRun, AQuitRequestEndsTheFrameAndChoosesHowTheNextRunStarts) {
    morevant_test::with_video([] {
        struct Case {
            uint8_t title, one_shot;
            int32_t soft_reset;
            uint16_t mode;
        };
        const Case cases[] = {{1, 0, 1, 0}, {0, 1, 1, 0}, {0, 0, 0, 3}};
        for (const Case& c : cases) {
            run_cells_clear();
            title_active = c.title;
            video.one_shot_reset = c.one_shot;
            quit_request = 1;
            g_returned = false;
            run_until_abort(frame_then_mark);
            EXPECT_FALSE(g_returned) << "nothing after the quit runs";
            EXPECT_EQ(quit_request, 0);
            EXPECT_EQ(soft_reset_request, c.soft_reset) << int(c.title) << int(c.one_shot);
            EXPECT_EQ(game_mode, c.mode);
            EXPECT_EQ(video.one_shot_reset, 0);
            EXPECT_EQ(video.run_aborted, 1);
        }
        run_cells_clear();
    });
}

// The rules are alternatives, taken in order: a second round records scene
// 8, the ending scene 9, scenes 4 and 5 are scene 3, later scenes two less.
TEST(LeaveRun, LeavingRecordsTheProgressOfTheScenePlayed) {
    morevant_test::with_video([] {
        struct Case {
            uint8_t scene, section, second_round;
            int32_t ending;
            int16_t best_before;
            uint8_t recorded;
            int16_t progress;
        };
        const Case cases[] = {
            {3, 1, 1, 0, 0, 8, 17}, {2, 0, 0, 1, 0, 9, 18}, {5, 1, 0, 0, 0, 3, 7},
            {7, 0, 0, 0, 0, 5, 10}, {2, 1, 0, 0, 12, 2, 12},
        };
        for (const Case& c : cases) {
            run_cells_clear();
            *wram7e(kSceneNumber) = c.scene;
            *wram7e(0x028F) = c.section;
            *wram7e(0x0291) = c.second_round;
            ending_started = c.ending;
            furthest_progress_run = c.best_before;
            video.progress_flag = 1;
            run_until_abort(leave);
            EXPECT_EQ(scene_number(), c.recorded) << "scene " << int(c.scene);
            EXPECT_EQ(furthest_progress, c.progress);
            EXPECT_EQ(furthest_progress_run, c.progress);
        }
        run_cells_clear();
        video.progress_flag = 0;
    });
}

TEST(LeaveRun, LeavingKeepsTheVideoBackingStoreAndSetsTheDisplayUpAgain) {
    morevant_test::with_video([] {
        mira2::vram_page(12)[5 * 64 + 3] = 0x1357;   // (771, 5)
        mira2::vram_page(31)[127 * 64 + 63] = 0x2468;  // (1023, 383)
        video.buffers[1].draw.clip.y = 99;
        run_until_abort(leave);
        const uint8_t* kept = emu_at(kVramBacking, kVramBackingBytes);
        EXPECT_EQ(rd16(kept + (5 * 256 + 3) * 2), 0x1357);
        EXPECT_EQ(rd16(kept + (383 * 256 + 255) * 2), 0x2468);
        EXPECT_EQ(video.buffers[1].draw.clip.y, 256 + 12);
    });
}

}  // namespace
