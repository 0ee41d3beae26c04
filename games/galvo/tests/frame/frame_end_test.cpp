// The frame end: buffers used in turn, the table drawn one frame after it was
// filled, the clear colour, the border, the uploads and the picture of a page
// and a CLUT on the screen.
#include "games/galvo/tests/frame/frame_fixture.h"

namespace galvo {
namespace {

PsxTPagePrim g_page;
PsxSprite g_sprite;

void sprite_into(uint32_t* entry, uint16_t clut) {
    psx_prim_init_tpage(&g_page, 0, 0, 0x00);
    psx_prim_init_sprite(&g_sprite);
    g_sprite.x = 100, g_sprite.y = 100, g_sprite.w = 32, g_sprite.h = 16;
    g_sprite.u = 0, g_sprite.v = 0, g_sprite.clut = clut;
    g_sprite.r = g_sprite.g = g_sprite.b = 128;
    psx_ot_add_prim(entry, &g_sprite);
    psx_ot_add_prim(entry, &g_page);
}

// Frame n draws what was linked into the current buffer's table during it;
// the next buffer starts with its table cleared but for the border in
// slot 15.
TEST_F(FrameTest, BuffersAlternateAndEachTableIsDrawnAtTheEndOfItsFrame) {
    on_display([&] {
        upload_textures();
        display_buffers_init();
        pads_present();
        // A queued effect waiting five frames: each frame end runs the queue once.
        sound_state.prev_set_byte = sound_state.set_byte[0];
        sound_state.queue[0] = SoundQueueEntry{};
        sound_state.queue[0].used = 1;
        sound_state.queue[0].delay = 5;
        ASSERT_EQ(display_buffer_index, 0);
        ASSERT_EQ(display_buffer_cur, &display_buffers[0]);
        EXPECT_EQ(display_buffers[0].disp.display.y, 240);
        EXPECT_EQ(display_buffers[0].draw.clip.y, 0);
        EXPECT_EQ(display_buffers[1].disp.display.y, 0);
        EXPECT_EQ(display_buffers[1].draw.clip.y, 240);
        for (const DisplayBuffer& b : display_buffers) {
            EXPECT_EQ(b.disp.display.w, 384);
            EXPECT_EQ(b.disp.display.h, 240);
            EXPECT_EQ(b.disp.screen.y, 24);
            EXPECT_EQ(b.draw.clear_background, 1);
        }
        const uint8_t colour[3] = {10, 20, 30};
        std::memcpy(clear_colour, colour, 3);
        sprite_into(&display_buffer_cur->ot[4], kClut4);
        struct Frame {
            int32_t index_after;
            size_t draws;
        };
        const Frame frames[] = {{1, 1}, {0, 0}, {1, 0}};
        for (const Frame& f : frames) {
            console::test::ge_log(true);
            frame_end();
            EXPECT_EQ(walk_draws().size(), f.draws);
            console::test::ge_log(false);
            EXPECT_EQ(display_buffer_index, f.index_after);
            EXPECT_EQ(display_buffer_cur, &display_buffers[f.index_after]);
            // The new table: slot 15 links the four border tiles, the others
            // only the next slot.
            const uint32_t* ot = display_buffer_cur->ot;
            for (int i = 0; i + 1 < kDisplayOtSlots; ++i) {
                if (i == kBorderOtSlot) continue;
                EXPECT_EQ(ot[i], psx_link_to(&ot[i + 1])) << i;
            }
            const auto* first = static_cast<const PsxPrim*>(psx_link_target(ot[kBorderOtSlot]));
            int tiles = 0;
            for (const PsxPrim* p = first; p != nullptr && tiles < 5 && p != static_cast<const void*>(&ot[16]);
                 p = static_cast<const PsxPrim*>(psx_link_target(p->link)))
                ++tiles;
            EXPECT_EQ(tiles, 4);
        }
        EXPECT_EQ(sound_state.queue[0].delay, 2) << "the sound queue runs once a frame";
        // The clear colour went into each buffer's draw environment when it was shown.
        for (const DisplayBuffer& b : display_buffers) {
            EXPECT_EQ(b.draw.r0, 10);
            EXPECT_EQ(b.draw.g0, 20);
            EXPECT_EQ(b.draw.b0, 30);
        }
    });
}

// A 4-bit page of four colour columns and a 16-colour CLUT from set 0 of the
// working palettes (uploaded by the frame end, as the count is raised), drawn
// as one 32 x 16 sprite at (100, 100): the next frame shows it on the screen
// texel for texel at its position plus (48, 14) (the display buffers'
// 384 x 240 picture cut to 384 x 220 and centred, display mode 3, size 1),
// and black around it.
TEST_F(FrameTest, APageAndAClutThroughTheFrameEndOnTheScreen) {
    on_display([&] {
        display_buffers_init();
        pads_present();
        // Columns of 8 texels: colours 1, 2, 3, 4.
        std::vector<uint16_t> p4(8 * 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 8; ++x) {
                const uint16_t c = static_cast<uint16_t>(1 + x / 2);
                p4[y * 8 + x] = static_cast<uint16_t>(c | c << 4 | c << 8 | c << 12);
            }
        const PsxRect r4{64, 0, 8, 16};
        vram_load_image(&r4, p4.data());
        const uint16_t colours[5] = {0, 0x001F, 0x03E0, 0x7C00, 0x7FFF};
        for (int i = 0; i < 5; ++i) working_palettes[i] = colours[i];
        palette_dirty_count = 1;
        sprite_into(&display_buffer_cur->ot[4], 0);
        frame_end();
        EXPECT_EQ(palette_dirty_count, 0);
        EXPECT_EQ(clut_slot(0)[1], 0x801F) << "uploaded with the opaque bit";
        frame_end();
        console::display::WaitVblankStart();
        const uint32_t want[5] = {0x000000, 0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFFFFFFFF};
        int wrong = 0;
        for (int y = 96; y < 120; ++y)
            for (int x = 96; x < 136; ++x) {
                const bool inside = x >= 100 && x < 132 && y >= 100 && y < 116;
                const uint32_t expect = inside ? want[1 + (x - 100) / 8] : want[0];
                uint32_t got = console::test::edram_pixel_rgba(
                    console::display::shown().address - console::kEdramBase, x + 48, y + 14);
                if (!inside) got &= 0xFFFFFF;
                if (got != expect && ++wrong <= 4) ADD_FAILURE() << x << "," << y << std::hex << " got " << got;
            }
        EXPECT_EQ(wrong, 0);
    });
}

// Queued uploads run in order, plain or band by band upside down, and the
// count goes back to 0; the palettes go up only when their count is raised.
TEST_F(FrameTest, UploadQueueAndPaletteUpload) {
    std::vector<uint16_t> rows(4 * 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 4; ++x) rows[y * 4 + x] = static_cast<uint16_t>(0x100 + y);
    upload_queue[0] = {rows.data(), {64, 0, 4, 16}, 0};
    upload_queue[1] = {rows.data(), {128, 0, 4, 16}, 1};
    upload_count = 2;
    vram_upload_flush();
    EXPECT_EQ(upload_count, 0);
    for (int y = 0; y < 16; ++y) {
        EXPECT_EQ(pixel(64, y), 0x100 + y);
        EXPECT_EQ(pixel(128, y), 0x100 + 15 - y) << "band upside down";
    }
    struct Case {
        uint8_t dirty;
        bool uploaded;
    };
    for (const Case& c : {Case{0, false}, Case{3, true}}) {
        std::memset(clut_slot(0), 0, kClutSlots * kClutSlotColours * 2);
        for (int i = 0; i < kPaletteColours; ++i) working_palettes[i] = static_cast<uint16_t>(1 + i % 0x7FFF);
        palette_dirty_count = c.dirty;
        palette_upload();
        EXPECT_EQ(palette_dirty_count, 0);
        // Set i lands at row 490 + i: CLUT slots 16 i to 16 i + 15.
        for (int set : {0, 9}) {
            const uint16_t expect = c.uploaded ? static_cast<uint16_t>((1 + set * 256 + 17) | 0x8000) : 0;
            EXPECT_EQ(clut_slot(16 * set + 1)[1], expect) << "set " << set;
        }
    }
}

TEST_F(FrameTest, BorderSetsDrawBufferAndStateClear) {
    struct Case {
        int32_t set;
        int16_t ofs_x, ofs_y;
        PsxTile top, right;
    };
    const Case cases[] = {
        {0, 0, 0, {}, {}},
        {1, 4, -2, {}, {}},
        {2, 0, 0, {}, {}},
    };
    const int16_t want[3][2][4] = {
        {{-32, -24, 448, 32}, {384, -24, 32, 320}},
        {{-32 + 4, -24 - 2, 704, 32}, {640 + 4, -24 - 2, 32, 560}},
        {{-34, -26, 2, 2}, {-34, -26, 2, 2}},
    };
    for (const Case& c : cases) {
        draw_state().draw_ofs_x = c.ofs_x;
        draw_state().draw_ofs_y = c.ofs_y;
        screen_border_set(c.set);
        const PsxTile* got[2] = {&border_tiles[0], &border_tiles[3]};
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(got[k]->x, want[c.set][k][0]) << c.set;
            EXPECT_EQ(got[k]->y, want[c.set][k][1]) << c.set;
            EXPECT_EQ(got[k]->w, want[c.set][k][2]) << c.set;
            EXPECT_EQ(got[k]->h, want[c.set][k][3]) << c.set;
            EXPECT_EQ(got[k]->r | got[k]->g | got[k]->b, 0);
        }
    }
    draw_state().draw_ofs_x = draw_state().draw_ofs_y = 0;
    screen_border_set(2);
    draw_ofs_y2_set(-8);
    EXPECT_EQ(draw_state().draw_ofs_y2, -8);
    EXPECT_EQ(border_tiles[1].y, 232) << "set 0 again";

    display_buffer_index = 1;
    std::memset(draw_buffers[1].ot, 0, sizeof draw_buffers[1].ot);
    draw_buffers[1].sprites_used = 5;
    draw_state().stage_ptr = cell_staging + 4096;
    draw_buffer_select();
    EXPECT_EQ(draw_state().draw_buffer.get(), &draw_buffers[1]);
    EXPECT_EQ(draw_state().prim_next.get(), draw_buffers[1].prims);
    EXPECT_EQ(draw_state().stage_ptr.get(), cell_staging) << "the staging area from its start";
    EXPECT_EQ(draw_buffers[1].sprites_used, 0);
    EXPECT_EQ(draw_buffers[1].ot[0], psx_link_to(&draw_buffers[1].ot[1]));
    EXPECT_EQ(draw_buffers[1].ot[kDrawOtSlots - 1], 0u);

    game_flow.mode = 4;
    game_flow.frame_count = 99;
    clear_colour[1] = 7;
    sound_state.set_byte[0] = 0x12;
    sound_state.set_byte[1] = 3;
    backup_reload_flag = 0;
    game_state_clear();
    EXPECT_EQ(game_flow.mode, 0);
    EXPECT_EQ(game_flow.frame_count, 0);
    EXPECT_EQ(clear_colour[1], 0);
    EXPECT_EQ(sound_state.set_byte[0] | sound_state.set_byte[1], 0);
    EXPECT_EQ(backup_reload_flag, 1);
}

}  // namespace
}  // namespace galvo
