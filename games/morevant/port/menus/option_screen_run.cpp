// The option screen's own frames: its pictures from the data file's part 15
// as sprites of the BG1 pool, the backdrop of the BG2 pool, the fade's window
// rectangle, the 384-wide display; and the hidden settings page.
#include <algorithm>
#include <cstring>

#include "games/morevant/data/data_file_parts.h"
#include "games/morevant/interfaces/option_screen_hooks.h"
#include "games/morevant/port/files/data_parts.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/machine/morevant_main.h"
#include "games/morevant/port/menus/menu_links.h"
#include "games/morevant/port/menus/menu_overlay.h"
#include "games/morevant/port/menus/option_screen.h"
#include "games/morevant/port/pads/pad_service.h"
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/video/frame/scene_setup.h"
#include "games/morevant/port/video/render/prim_pools.h"
#include "games/morevant/port/video/video_state.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/psx/ot.h"
#include "shell/platform/psx/vram.h"

namespace morevant {
namespace {

constexpr int kPicturesPart = 15, kVramPart = 17;
constexpr uint32_t kStagingAt = kLoaderBuffers;  // the loaders' buffer area
constexpr uint32_t kStagingBytes = 0x20000;
constexpr int16_t kScreenWidth = 384, kScreenHeight = 240;
constexpr int kPictureEntry = 1, kWindowEntry = 2;
constexpr int kBackdropColumns = 8, kBackdropRows = 5;
constexpr int16_t kBackdropCellW = 64, kBackdropCellH = 48, kBackdropLeft = -120;
constexpr PsxRect kPictureBufferRect = {768, 0, 256, 384};

// option_screen resets this object on every visit. The hidden page takes its backdrop from here
// too, so the sprites must be built before that page runs.
OptionScreen g_screen;

// 4-bit texels, with blending mode 2, which subtracts the drawn colour from what is already there.
// The fade rectangle depends on that mode.
uint16_t option_page() { return psx_tpage_id(0, 2, 384, 0); }

// The pictures of part 15, read into the staging buffer: a count, one
// offset per picture, the images. Each image is uploaded and its sprite set
// up; the count is kept to the 28 pictures that the 40 places take, and an
// offset or image outside the part is skipped.
int read_pictures(OptionPicture* out) {
    data_file_part_read(kPicturesPart, kStagingAt);
    const uint32_t bytes = std::min(part_bytes(kPicturesPart), kStagingBytes);
    const uint8_t* part = emu_at(kStagingAt, bytes);
    const uint32_t count = std::min<uint32_t>(rd16(part) | rd16(part + 2) << 16, kOptionPictures);
    int taken = 0;
    // The second condition keeps the offset table inside the part: entry p ends at byte 4 + 4 x (p
    // + 1), so a part shorter than 8 bytes yields no picture.
    for (uint32_t p = 0; p < count && 4 + 4 * (p + 1) <= bytes; ++p) {
        const uint8_t* entry = part + 4 + 4 * p;
        const uint32_t offset = rd16(entry) | rd16(entry + 2) << 16;
        if (offset >= bytes) continue;
        TimBlocks tim{};
        if (tim_blocks(part + offset, bytes - offset, &tim) != 0) continue;
        upload_tim_bounded(part + offset, bytes - offset);
        // taken advances only for an accepted image, so the output has no gaps and, with count at
        // most 28, stays inside the caller's array.
        out[taken++] = {tim.image_x, tim.image_y, static_cast<uint16_t>(tim.image_w), static_cast<uint16_t>(tim.image_h),
                        tim.palette_x, tim.palette_y};
    }
    return taken;
}

// Buffer 0 draws at y 0 and shows y 256, buffer 1 the reverse, so each one displays the other's
// picture while its own is drawn.
void set_up_display() {
    for (int b = 0; b < 2; ++b) {
        FrameBuffer& f = video.buffers[b];
        f.draw = PsxDrawEnv{};
        psx_draw_env_default(&f.draw, 0, b * 256, kScreenWidth, kScreenHeight);
        f.draw.offset_y = static_cast<int16_t>(b * 256);
        f.draw.clear_background = 1;
        f.display = PsxDispEnv{};
        const int16_t sx = video.screen_x, sy = video.screen_y;
        // A negative screen_x moves the source to the right and narrows the window: -8 gives
        // source x 8, screen x 0 and width 375.
        psx_disp_env_default(&f.display, sx < 0 ? -sx : 0, (b == 0 ? 256 : 0) + (sy < 0 ? -sy : 0), kScreenWidth,
                             kScreenHeight);
        f.display.screen = {static_cast<int16_t>(sx < 0 ? 0 : sx), sy,
                            static_cast<int16_t>(sx < 0 ? kScreenWidth - 1 + sx : kScreenWidth), kScreenHeight};
    }
}

// Prepares, for both halves, the primitives that stay the same over a visit: the draw modes and
// the full-screen rectangle, whose colour run_loop sets each frame. Without semi-transparency the
// rectangle would cover the picture instead of darkening it.
void set_up_pools() {
    for (int half = 0; half < 2; ++half) {
        for (int layer = 0; layer < 2; ++layer) {
            PsxTPagePrim& page = pools.layers[layer].pages[half][0];
            psx_prim_init_tpage(&page, 0, 2, option_page());
        }
        PsxTile& w = pools.window[half];
        psx_prim_init_tile(&w);
        psx_prim_set_semi_trans(&w, 1);
        w.x = 0, w.y = 0, w.w = kScreenWidth, w.h = kScreenHeight;
    }
}

// Adding a primitive puts it at the head of its ordering-table entry, so what is added later is
// drawn earlier. The pictures go in before the backdrop and therefore end up on top of it.
void draw_pictures(FrameBuffer& b, int half, const OptionScreen& s) {
    for (int k = 0; k < s.sprite_count(); ++k) {
        const OptionSprite& o = s.sprite(k);
        PsxSprite& p = pools.layers[0].cells[half][k];
        psx_prim_init_sprite(&p);
        p.x = o.x, p.y = o.y;
        p.u = o.u, p.v = o.v;
        p.w = static_cast<int16_t>(o.w), p.h = static_cast<int16_t>(o.h);
        p.clut = o.clut;
        p.r = p.g = p.b = o.colour;
        psx_ot_add_prim(&b.ot[kPictureEntry], &p);
    }
}

// The backdrop: two picture templates in a checkerboard, moving right one
// pixel a frame.
void draw_backdrop(FrameBuffer& b, int half, const OptionScreen& s) {
    const OptionSprite& a = s.sprite(option_sprite::kBackdropA);
    const OptionSprite& c = s.sprite(option_sprite::kBackdropB);
    static_assert(kBackdropColumns * kBackdropRows == kBackdropSprites);
    for (int n = 0; n < kBackdropSprites; ++n) {
        const int column = n % kBackdropColumns, row = n / kBackdropColumns;
        // Cell 1 (column 1, row 0) has an odd sum and takes c; cell 9 (column 1, row 1) has an
        // even one and takes a.
        const OptionSprite& t = (column + row) % 2 == 0 ? a : c;
        PsxSprite& p = pools.layers[1].cells[half][n];
        psx_prim_init_sprite(&p);
        p.x = static_cast<int16_t>(column * kBackdropCellW + kBackdropLeft + s.backdrop_offset());
        p.y = static_cast<int16_t>(row * kBackdropCellH);
        p.u = t.u, p.v = t.v;
        p.w = kBackdropCellW, p.h = kBackdropCellH;
        p.clut = t.clut;
        p.r = p.g = p.b = kLit;
        psx_ot_add_prim(&b.ot[kPictureEntry], &p);
    }
    // Added last, the page primitives are drawn first in this entry, so the texture page and
    // blending mode are set before the sprites, and still hold for the window entry after them.
    psx_ot_add_prim(&b.ot[kPictureEntry], &pools.layers[1].pages[half][0]);
    psx_ot_add_prim(&b.ot[kPictureEntry], &pools.layers[0].pages[half][0]);
}

FrameBuffer& begin_frame() {
    video.buffer_index ^= 1;
    FrameBuffer& b = video.buffers[video.buffer_index];
    video.current = &b;
    psx_ot_clear(b.ot, kOtEntries);
    return b;
}

// The frame presented as the composer presents, then the pads read.
void present(FrameBuffer& b) {
    video.frame_pending_flag = 1;
    psx_ot_draw_env(b.ot, &b.draw);
    psx_disp_env_put(&b.display);
    // The old words must be saved before the read replaces them.
    video.previous_pad_words = video.pad_words;
    video.pad_words = pad_read_buttons(0);
}

// The shell's quit request ends the run from the screen.
void handle_quit_request() {
    // The request is cleared before the run is left, so it is acted on once.
    if (quit_request == 0) return;
    scene_set_menu_lock(0, -1);
    quit_request = 0;
    soft_reset_request = 1;
    leave_run_from_menu();
}

void run_loop(OptionScreen& s) {
    for (;;) {
        FrameBuffer& b = begin_frame();
        const int half = video.buffer_index & 1;
        const bool more = s.frame(menu_pressed_buttons(), static_cast<uint16_t>(menu_held_buttons() >> 16));
        if (s.hidden_page_asked()) {
            hidden_settings_screen();
            s.hidden_page_done();
        }
        draw_pictures(b, half, s);
        draw_backdrop(b, half, s);
        PsxTile& w = pools.window[half];
        // 0 leaves the picture as it is and larger values darken it: at 112, a channel of 128
        // drops to 16.
        w.r = w.g = w.b = static_cast<uint8_t>(std::min(s.fade(), 255));
        psx_ot_add_prim(&b.ot[kWindowEntry], &w);
        // While the delay runs, a quit request stays pending in quit_request and is taken up once
        // the delay is 0.
        if (s.hidden_delay() == 0) handle_quit_request();
        present(b);
        if (!more) return;
    }
}

}  // namespace

void option_screen() {
    set_up_display();
    psx_frame_swap_enable(0);
    OptionPicture pictures[kOptionPictures];
    const int count = read_pictures(pictures);
    OptionScreen& s = g_screen;
    s = OptionScreen{};
    s.build_sprites(pictures, count);
    set_up_pools();
    data_file_part_read(kVramPart, kVramImage);  // at most the 64 KB image
    psx_frame_swap_enable(1);
    psx_disp_env_put(&video.buffers[video.buffer_index].display);
    option_screen_hook();
    s.begin_visit();
    // An undo runs the loop again with the pictures and pools already in place; any other end of
    // the loop ends the visit.
    for (;;) {
        run_loop(s);
        if (!s.undo_asked()) break;
        s.undo_visit();
    }
    psx_frame_swap_enable(0);
    // The display environments and pools are shared with the rest of the game and were changed for
    // this screen, so both are set up anew before returning.
    display_environments_set_up();
    reset_tile_prims();
    psx_vram_store_image(&kPictureBufferRect, reinterpret_cast<uint16_t*>(emu_at(kVramBacking, kVramBackingBytes)));
}

void hidden_settings_screen() {
    const uint8_t cell = *wram7e(kHiddenCell);
    // Bits 1-3 hold the number and bit 0 the switch: a cell of 11 gives number 5, switch 1. Higher
    // bits are dropped and vanish with the first write back.
    int number = (cell >> 1) & 7, on = cell & 1, line = 0;
    for (;;) {
        FrameBuffer& b = begin_frame();
        const int half = video.buffer_index & 1;
        const uint16_t pressed = menu_pressed_buttons();
        if (pressed & (kPadUp | kPadDown)) {
            line ^= 1;
            sound_command(kSoundMove);
        }
        const int step = (pressed & kPadRight) ? 1 : (pressed & kPadLeft) ? -1 : 0;
        if (step != 0) {
            // Adding 8 keeps the left operand of % from going negative: 0 with step -1 gives 7,
            // and 7 with step 1 gives 0.
            if (line == 0) number = (number + step + 8) % 8;
            else on ^= 1;
            sound_command(kSoundMove);
        }
        *wram7e(kHiddenCell) = static_cast<uint8_t>(number * 2 + on);
        hidden_page_text(b.ot, half, line, number, on);
        draw_backdrop(b, half, g_screen);
        handle_quit_request();
        present(b);
        if (pressed & kPadStart) return;
    }
}

}  // namespace morevant
