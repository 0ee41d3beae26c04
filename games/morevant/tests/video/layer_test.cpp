// MOREVANT's own members of the console-style layer: a textured quad moved to
// the page its texture reaches, the flush of 16-bit pages with the colour
// test, the environment packet that saves the picture drawn so far into video
// memory, the start-up clear, the second graphics start, the draw
// environment's area taken modulo 256.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "console/graphics/ge_testhooks.h"
#include "console/kernel/memory.h"
#include "games/mira2/platform/vram.h"
#include "games/morevant/port/video/layer/frame_images.h"
#include "games/morevant/tests/video/video_fixture.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/draw_layout.h"
#include "shell/platform/draw/env.h"
#include "shell/platform/psx/prim.h"
#include "shell/platform/psx/vram.h"

namespace {

namespace gu = console::gu;

uint16_t* frame_image() { return reinterpret_cast<uint16_t*>(console::edram() + kEdramFrameImage); }
uint16_t frame_at(int x, int y) { return frame_image()[y * 512 + x]; }
uint16_t vram_at(int x, int y) { return mira2::vram_page((y / 256) * 16 + x / 64)[(y % 256) * 64 + x % 64]; }

// A frame's list opened onto the frame image, the batch empty.
void begin_drawing() {
    psx_draw_begin();
    psx_draw_state().engine_page = psx_draw_state().engine_clut = psx_draw_state().engine_mode = -1;
}
void end_drawing() {
    psx_gpu_list_end();
    gu::Sync(gu::kSyncFinish, gu::kSyncWait);
}

const gu::VertexTexColor16* batch_vertex(int index) {
    return reinterpret_cast<const gu::VertexTexColor16*>(
               console::edram() + (psx_gpu_list_index() == 0 ? kEdramBatch0 : kEdramBatch1)) +
           index * 4;
}

PsxPolyFT4 quad(uint16_t tpage, uint8_t u0, uint8_t u1, int16_t x0, int16_t y0, int16_t size) {
    PsxPolyFT4 q{};
    psx_prim_init_poly_ft4(&q);
    q.r = q.g = q.b = 128;
    q.tpage = tpage;
    q.x0 = q.x2 = x0, q.x1 = q.x3 = static_cast<int16_t>(x0 + size);
    q.y0 = q.y1 = y0, q.y2 = q.y3 = static_cast<int16_t>(y0 + size);
    q.u0 = q.u2 = u0, q.u1 = q.u3 = u1;
    q.v0 = q.v1 = 0, q.v2 = q.v3 = static_cast<uint8_t>(size);
    return q;
}

TEST(VideoLayer, AQuadPastItsPageIsMovedToThePageItReaches) {
    morevant_test::with_video([] {
        begin_drawing();
        PsxDrawState& st = psx_draw_state();
        struct Case {
            uint16_t tpage;
            uint8_t u0, u1;
            int16_t page;
            uint16_t vertex_u0, vertex_u1;  // the batch's texture coordinates
        };
        // 8-bit: u0 200 reads page + 1 from 72 (every u less 128); 16-bit: u0
        // 130 reads page + 2 from 2; 4-bit: u0 below 256 stays.
        const Case cases[] = {
            {1 << 7 | 3, 200, 230, 4, 72 * 128 / 127, 102 * 128 / 127},
            {2 << 7 | 5, 130, 150, 7, 2 * 64 / 63, 22 * 64 / 63},
            {0 << 7 | 6, 250, 255, 6, 250 * 256 / 255, 256},
        };
        int index = 0;
        for (const Case& c : cases) {
            const PsxPolyFT4 q = quad(c.tpage, c.u0, c.u1, 0, 0, 8);
            index = psx_draw_poly_ft4(&q, index, 0);
            EXPECT_EQ(st.page, c.page) << std::hex << c.tpage;
            EXPECT_EQ(batch_vertex(index - 1)[0].u, c.vertex_u0);
            EXPECT_EQ(batch_vertex(index - 1)[1].u, c.vertex_u1);
        }
        // Colour mode 3, and a page past the store's last, draw nothing.
        const PsxPolyFT4 none = quad(3 << 7, 0, 8, 0, 0, 8), past = quad(1 << 7 | 31, 200, 210, 0, 0, 8);
        EXPECT_EQ(psx_draw_poly_ft4(&none, index, 0), index);
        EXPECT_EQ(psx_draw_poly_ft4(&past, index, 0), index);
        st.batch_start = index;
        end_drawing();
    });
}

// A 16-bit page draws its texels straight, without a CLUT; texels of colour 0
// (and black ones, whose colour is 0 too) are left out by the colour test.
TEST(VideoLayer, SixteenBitPagesDrawWithTheColourTestAndNoBlending) {
    morevant_test::with_video([] {
        std::vector<uint16_t> texels(64 * 4, 0x001F);
        texels[1] = 0;
        texels[2] = 0x8000;
        texels[3] = 0x03E0;
        const PsxRect r{320, 0, 64, 4};
        psx_vram_load_image(&r, texels.data());
        begin_drawing();
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x) frame_image()[(100 + y) * 512 + 50 + x] = 0x7C00;  // blue behind
        const PsxPolyFT4 q = quad(2 << 7 | 5, 0, 4, 50, 100, 4);
        int index = psx_draw_poly_ft4(&q, 0, 0);
        psx_batch_flush(index);
        end_drawing();
        EXPECT_EQ(frame_at(50, 100) & 0x7FFF, 0x001F);
        EXPECT_EQ(frame_at(51, 100) & 0x7FFF, 0x7C00) << "colour 0 is not drawn";
        EXPECT_EQ(frame_at(52, 100) & 0x7FFF, 0x7C00) << "nor black";
        EXPECT_EQ(frame_at(53, 100) & 0x7FFF, 0x03E0);
        EXPECT_FALSE(gu::GetStatus(gu::kColorTest)) << "the test is on only around the 16-bit draw";
        EXPECT_TRUE(gu::GetStatus(gu::kBlend));
    });
}

// Switching back to the area at x 0 saves the frame image's 256 x 256 at
// (320, 0), with what the batch held drawn first, and clears; x 320 only
// clears.
TEST(VideoLayer, TheEnvironmentPacketAtX0SavesThePictureAndAt320OnlyClears) {
    morevant_test::with_video([] {
        // A 4-bit page at (384, 0) of colour 1 and its CLUT: white.
        std::vector<uint16_t> units(64 * 8, 0x1111);
        const PsxRect r{384, 0, 64, 8};
        psx_vram_load_image(&r, units.data());
        const uint16_t colours[16] = {0, 0x7FFF};
        const uint16_t clut = psx_load_clut16(colours, 0, 500);
        begin_drawing();
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) frame_image()[y * 512 + x] = static_cast<uint16_t>(0x8000 | (x + y) % 0x7C00);
        PsxPolyFT4 q = quad(6, 0, 8, 10, 20, 8);
        q.clut = clut;
        const int index = psx_draw_poly_ft4(&q, 0, 0);
        PsxEnvPrim at0{}, at320{};
        PsxDrawEnv env{};
        psx_draw_env_default(&env, 0, 268, 256, 220);
        env.tpage = 0x1F;
        psx_prim_init_env(&at0, &env);
        EXPECT_EQ(psx_prim_apply_env(&at0, index, 0), index);
        end_drawing();
        EXPECT_EQ(vram_at(320 + 5, 3), 0x8000 | 8);
        EXPECT_EQ(vram_at(320 + 255, 255), 0x8000 | 510);
        EXPECT_EQ(vram_at(320 + 12, 22), 0xFFFF) << "the batch's quad is in the saved picture";
        EXPECT_EQ(frame_at(5, 3), 0) << "cleared";
        EXPECT_EQ(psx_current_draw_env().clip.y, 12);
        EXPECT_EQ(psx_current_draw_env().tpage, 0x1F);

        begin_drawing();
        frame_image()[3 * 512 + 5] = 0x1234;
        psx_draw_env_default(&env, 320, 0, 256, 256);
        psx_prim_init_env(&at320, &env);
        psx_prim_apply_env(&at320, 0, 0);
        end_drawing();
        EXPECT_EQ(frame_at(5, 3), 0);
        EXPECT_EQ(vram_at(320 + 5, 3), 0x8000 | 8) << "nothing saved";
    });
}

TEST(VideoLayer, TheStartUpClearAndTheSecondGraphicsStart) {
    morevant_test::with_video([] {
        EXPECT_EQ(psx_gpu_init(), -1);
        EXPECT_EQ(morevant::second_frame_image(), morevant::kEdramSecondFrameImage);
        std::vector<uint16_t> ones(64 * 512, 0x4444);
        const PsxRect wide{320, 0, 64, 256}, next{576, 0, 64, 4};
        psx_vram_load_image(&wide, ones.data());
        psx_vram_load_image(&next, ones.data());
        auto* second = reinterpret_cast<uint16_t*>(console::edram() + morevant::kEdramSecondFrameImage);
        second[10 * 512 + 10] = 0x5555;
        second[250 * 512 + 10] = 0x5555;  // below the display's 240 lines
        psx_disp_env_put(&morevant::video.buffers[0].display);
        morevant::vram_clear_at_start();
        EXPECT_EQ(vram_at(320, 0), 0);
        EXPECT_EQ(vram_at(383, 255), 0);
        EXPECT_EQ(vram_at(576, 0), 0x4444) << "past the start-up rectangle";
        EXPECT_EQ(second[10 * 512 + 10], 0);
        EXPECT_EQ(second[250 * 512 + 10], 0x5555);
    });
}

TEST(VideoLayer, TheDrawEnvironmentsAreaIsTakenModulo256) {
    morevant_test::with_video([] {
        PsxDrawEnv env{};
        psx_draw_env_default(&env, 0, 268, 256, 220);
        psx_draw_env_put(&env);
        EXPECT_EQ(psx_current_draw_env().clip.y, 12);
        psx_draw_env_default(&env, 0, -20, 256, 220);
        psx_draw_env_put(&env);
        EXPECT_EQ(psx_current_draw_env().clip.y, -20) << "its sign kept";
    });
}

}  // namespace
