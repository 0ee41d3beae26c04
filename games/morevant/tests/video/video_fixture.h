// The video layer's tests run inside a console run with the graphics set up
// afresh (MOREVANT's graphics start, display mode 0, screen size 0, no
// wallpaper), the emulated machine cleared, the video layer as the module
// starts it and as main leaves it before a run (reset_game_state,
// reset_tile_prims). Everything is set back afterwards. Also: the frame
// image's 256 x 240 picture, its pixels, and a PNG of it when the environment
// names a folder (MOREVANT_PICTURES) to look at.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "console/graphics/display.h"
#include "console/graphics/ge_testhooks.h"
#include "console/host/headless/screenshot.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/video/convert/palettes.h"
#include "games/morevant/port/video/convert/tile_convert.h"
#include "games/morevant/port/video/convert/tile_refresh.h"
#include "games/morevant/port/video/frame/compose.h"
#include "games/morevant/port/video/frame/scene_setup.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/port/video/vram/data_port.h"
#include "games/morevant/port/video/vram/dma.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/draw_layout.h"
#include "shell/platform/draw/env.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/psx/vram.h"
#include "shell/platform/settings_store.h"
#include "shell/shell_reset.h"
#include "testing/harness/run_console.h"

namespace morevant_test {

// The video layer's cells, the machine and the video memory as at start.
inline void video_cells_clear() {
    morevant::machine_state_attach(true);
    morevant::emu_memory_clear();
    morevant::video_state_reset();
    morevant::vram_dirty_clear();
    morevant::vram_block_counter = 0;
    morevant::conversion_cells_restore({0, 0, 0, 0, 0});
    morevant::clut_staging = {};
    morevant::last_label_set = 0xFF;
    psx_vram_clear();
}

// A test of the video layer's parts outside a console run: the cells as at
// start before and after it.
class VideoCellsTest : public ::testing::Test {
protected:
    void SetUp() override { video_cells_clear(); }
    void TearDown() override { video_cells_clear(); }
};

// `body` in a console run on the test disc (the scene set-ups load the
// scenes' banks and data) with the video layer started (see above).
inline void with_video(const std::function<void()>& body) {
    console::RunConfig config = harness::test_config();
    config.disc_dir = harness::test_disc_dir();
    const console::RunResult r = harness::run_console(config, [&] {
        game_interface_attach();
        settings_set_display_mode(0);
        settings_set_screen_size(0);
        settings_set_wallpaper_set(0);
        psx_draw_reset();
        psx_gpu_reset(0);
        video_cells_clear();
        morevant::video_start();
        morevant::reset_game_state();
        morevant::reset_tile_prims();
        body();
        video_cells_clear();
        game_interface_detach();
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

// One frame as the program's frame step runs it: the scheduler's video tick,
// then the frame interrupt's scroll latch and frame hook.
inline void video_frame() {
    morevant::video_task_tick();
    morevant::latch_bg_scroll();
    morevant::frame_hook();
}

constexpr int kPictureWidth = 256, kPictureHeight = 240;

// Pixel (x, y) of the frame image, 15 bits (the alpha bit left out).
inline uint16_t picture_pixel(int x, int y) {
    return console::test::edram_pixel16(kEdramFrameImage, x, y) & 0x7FFF;
}

// The frame image's 256 x 240 as RGBA, written (twice the size) into
// $MOREVANT_PICTURES/<name>.png when that is set.
inline console::Rgba picture(const std::string& name) {
    const console::Rgba p =
        console::capture_buffer(kEdramFrameImage, 512, console::display::kFormat5551, kPictureWidth, kPictureHeight);
    if (const char* dir = std::getenv("MOREVANT_PICTURES")) {
        console::Rgba big;
        big.width = p.width * 2, big.height = p.height * 2;
        big.pixels.resize(static_cast<size_t>(big.width * big.height * 4));
        for (int y = 0; y < big.height; ++y)
            for (int x = 0; x < big.width; ++x)
                std::memcpy(&big.pixels[static_cast<size_t>((y * big.width + x) * 4)],
                            &p.pixels[static_cast<size_t>((y / 2 * p.width + x / 2) * 4)], 4);
        std::string error;
        EXPECT_TRUE(console::png_write(std::string(dir) + "/" + name + ".png", big, &error)) << error;
    }
    return p;
}

}  // namespace morevant_test
