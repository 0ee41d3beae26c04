// Presenting a frame: the draw-environment put, the drop count and the swap
// flag, seen on the shown screen.
#include "games/galvo/tests/ot/ot_fixture.h"

#include "shell/platform/draw/draw_internal.h"

namespace galvo {
namespace {

struct RedFrame {
    uint32_t ot[1];
    PsxTile tile;
};
RedFrame g_red;

// A frame of one red tile over the whole picture is drawn and presented;
// a dropped frame or one with swapping off is swapped too, but shows black
// when no wallpaper is chosen.
TEST_F(OtTest, DroppedAndUnswappedFramesAreSwappedBlack) {
    struct Case {
        const char* what;
        int32_t drop;
        int32_t swap;
        bool red;
        int32_t drop_after;
    };
    const Case cases[] = {
        {"shown", 0, 1, true, 0},
        {"dropped", 1, 1, false, 0},
        {"two to drop", 2, 1, false, 1},
        {"swapping off", 0, 0, false, 0},
        {"a negative count shows the frame", -1, 1, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        on_display([&] {
            RedFrame& f = g_red;
            psx_ot_clear(f.ot, 1);
            psx_prim_init_tile(&f.tile);
            f.tile.x = 0, f.tile.y = 0, f.tile.w = 320, f.tile.h = 240;
            f.tile.r = 120, f.tile.g = 0, f.tile.b = 0;
            psx_ot_add_prim(&f.ot[0], &f.tile);
            frame_swap_enable(c.swap);
            ot_draw(f.ot);
            psx_frame_skip_set(c.drop);
            console::display::WaitVblankStart();
            const uint32_t before = console::display::shown().address;
            PsxDrawEnv env = psx_current_draw_env();
            EXPECT_EQ(draw_env_put(&env), &env);
            // Screen centre: picture point (160, 122) in the 320 x 220 rectangle at (80, 26).
            const uint32_t pixel = shown_pixel(240, 136);
            EXPECT_NE(console::display::shown().address, before) << "the buffers are swapped";
            EXPECT_EQ(pixel & 0xFF, c.red ? 0xF7u : 0u) << std::hex << pixel;
            EXPECT_EQ(psx_draw_internal::g_flags.frames_to_skip, c.drop_after);
        });
    }
}

TEST_F(OtTest, DrawEnvironmentPutTakesClipYModulo240) {
    on_display([&] {
        PsxDrawEnv env{};
        psx_draw_env_default(&env, 8, 250, 300, 200);
        env.tpage = 0x1F;
        EXPECT_EQ(draw_env_put(&env), &env);
        EXPECT_EQ(psx_current_draw_env().clip.y, 10);
        EXPECT_EQ(psx_current_draw_env().clip.x, 8);
        EXPECT_EQ(psx_current_draw_env().tpage, 0x1F);
        EXPECT_EQ(env.clip.y, 250) << "the caller's environment is left as it was";
        EXPECT_EQ(draw_env_put(nullptr), nullptr);
        EXPECT_EQ(psx_current_draw_env().clip.y, 10) << "no environment keeps the current one";
        psx_frame_swap_enable(0);
        EXPECT_EQ(frame_swap_flag, 0);
        EXPECT_EQ(frame_swap_mirror(), 0);
        psx_frame_swap_enable(1);
        EXPECT_EQ(frame_swap_flag, 1);
        EXPECT_EQ(frame_swap_mirror(), 1);
    });
}

// The shell's own frame (a scene over the held game) is shown with swapping
// forced on and no drop, and leaves the engine's swap flag and drop count as
// they were.
TEST_F(OtTest, TheShellsSceneFrameIsShownAndKeepsTheSwapFlag) {
    on_display([&] {
        frame_swap_enable(0);
        psx_frame_skip_set(3);
        console::display::WaitVblankStart();
        const uint32_t before = console::display::shown().address;
        psx_scene_frame_present();
        console::display::WaitVblankStart();
        EXPECT_NE(console::display::shown().address, before);
        EXPECT_EQ(frame_swap_flag, 0);
        EXPECT_EQ(psx_draw_internal::g_flags.frames_to_skip, 3);
        psx_gpu_list_end();
    });
}

}  // namespace
}  // namespace galvo
