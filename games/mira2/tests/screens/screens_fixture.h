// The screens' tests: what the title, high-score, opening, ending and
// mission-text screens change outside the work block (palettes, text planes,
// the planes' windows, line offsets, the loaded stage, the display mode, the
// SaveImage pointer, the title flag) is put back after each test; a task body
// runs in slot 8 of a cycle of play while a watcher in slot 15 looks at the
// screen once every frame.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "games/mira2/framework/loaders/stage_load.h"
#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/frame/planes.h"
#include "games/mira2/framework/startup.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/framework/flow/game_flow.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/tests/task_fixture.h"
#include "testing/harness/run_console.h"

namespace mira2_test {

class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memcpy(palettes_, mira2::palette_memory, sizeof palettes_);
        std::memcpy(changed_, mira2::palette_changed, sizeof changed_);
        std::memcpy(text_, mira2::text_planes, sizeof text_);
        std::memcpy(window_a_, mira2::plane_a_window, sizeof window_a_);
        std::memcpy(window_b_, mira2::plane_b_window, sizeof window_b_);
        std::memcpy(offsets_, mira2::line_offsets_current, sizeof offsets_);
        std::memcpy(choices_, mira2::line_offsets_choices, sizeof choices_);
        table_ = mira2::line_offsets_table;
        frame_ = mira2::frame_state;
        stage_ = mira2::loaded_stage;
        mode_ = mira2::current_display_mode;
        image_ = mira2::save_image;
        title_ = mira2::title_active;
        hold_ = mira2::game_state.flow.name_entry_hold;
    }
    void TearDown() override {
        std::memcpy(mira2::palette_memory, palettes_, sizeof palettes_);
        std::memcpy(mira2::palette_changed, changed_, sizeof changed_);
        std::memcpy(mira2::text_planes, text_, sizeof text_);
        std::memcpy(mira2::plane_a_window, window_a_, sizeof window_a_);
        std::memcpy(mira2::plane_b_window, window_b_, sizeof window_b_);
        std::memcpy(mira2::line_offsets_current, offsets_, sizeof offsets_);
        std::memcpy(mira2::line_offsets_choices, choices_, sizeof choices_);
        mira2::line_offsets_table = table_;
        mira2::frame_state = frame_;
        mira2::loaded_stage = stage_;
        mira2::current_display_mode = mode_;
        mira2::save_image = image_;
        mira2::title_active = title_;
        mira2::game_state.flow.name_entry_hold = hold_;
    }

private:
    uint16_t palettes_[4][mira2::kBankColours];
    uint8_t changed_[4];
    uint16_t text_[mira2::kTextPlanes][mira2::kTextPlaneWords];
    uint8_t window_a_[mira2::kPlaneWindowBytes], window_b_[mira2::kPlaneWindowBytes];
    int16_t offsets_[48];
    int8_t choices_[3];
    uint8_t table_ = 0;
    mira2::FrameState frame_{};
    uint8_t stage_ = 0, mode_ = 0;
    mira2::SaveImage* image_ = nullptr;
    int32_t title_ = 0;
    uint8_t hold_ = 0;
};

// The body under test and the watcher of each frame.
inline void (*g_body)() = nullptr;
inline std::function<void(int frame)> g_watch;
inline int g_body_start = -1, g_body_end = -1;

// Runs `body` in slot 8 from frame 2 of a cycle of `frames` frames; `watch`
// sees every frame after the body's turn. Gives the body's length in frames
// (-1 if it did not return).
inline int run_body(void (*body)(), int frames, std::function<void(int)> watch = {}) {
    g_body = body;
    g_watch = std::move(watch);
    g_body_start = g_body_end = -1;
    // The shell's pack of the test disc: the shell's system update reopens it.
    console::RunConfig config = harness::test_config();
    config.disc_dir = harness::test_disc_dir();
    run_cycle(config, frames, [] {
        mira2::task_create(8, [] {
            mira2::task_sleep(2);
            g_body_start = g_frame;
            g_body();
            g_body_end = g_frame;
            for (;;) mira2::task_sleep(1);
        });
        mira2::task_create(15, [] {
            for (;;) {
                if (g_watch && g_body_start >= 0) g_watch(g_frame - g_body_start);
                mira2::task_sleep(1);
            }
        });
    });
    g_watch = {};
    return g_body_end < 0 ? -1 : g_body_end - g_body_start;
}

}  // namespace mira2_test
