/*
 * Runs one video frame from tile conversion to input. frame_hook refreshes the dirty tiles and
 * usually the palettes, then compose_frame flips the double buffer, applies the rules of the
 * current scene, draws the layers into an ordering table and presents it. after_present then reads
 * the pads, serves quit requests and steps the music state. The parts communicate through the
 * shared `video` state and the emulated PPU registers, so the order of the steps matters.
 * video_start has to set up the state and pools before the first frame.
 */
#include "games/morevant/port/video/frame/compose.h"

#include "games/morevant/interfaces/settings_save.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/pads/pad_service.h"
#include "games/morevant/port/video/convert/palettes.h"
#include "games/morevant/port/video/convert/tile_refresh.h"
#include "games/morevant/port/video/frame/capture.h"
#include "games/morevant/port/video/frame/joypads.h"
#include "games/morevant/port/video/frame/neighbours.h"
#include "games/morevant/port/video/frame/rumble.h"
#include "games/morevant/port/video/frame/scene_setup.h"
#include "games/morevant/port/video/render/bg_layers.h"
#include "games/morevant/port/video/render/mode7.h"
#include "games/morevant/port/video/render/prim_pools.h"
#include "games/morevant/port/video/render/sprites.h"
#include "games/morevant/port/video/frame/rotor_layer.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/port/video/vram/scene_pictures.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/psx/ot.h"
#include "shell/platform/psx/vram.h"
#include "shell/platform/sound/sound_api.h"

namespace morevant {
namespace {

// The pads of the frame, then the quit request, the ending's exit and the
// stream's start-up with the pending sound command.
void after_present() {
    // The old word must be saved before the new read, because the difference between them is what
    // counts as a press.
    video.previous_pad_words = video.pad_words;
    video.pad_words = pad_read_buttons(0);
    settings_save_step();
    sound_api_update();
    latch_joypads(video.pad_words);

    if (quit_request != 0) {
        scene_set_menu_lock(0, -1);
        // Requests and flags are settled before abort_to_main, which ends by unwinding to main, so
        // nothing after that call can be relied on to run.
        quit_request = 0;
        if (title_active) {
            soft_reset_request = 1;
        } else if (video.one_shot_reset) {
            video.one_shot_reset = 0;
            soft_reset_request = 1;
        } else {
            game_mode = 3;
        }
        video.run_aborted = 1;
        abort_to_main();
    }
    // Buttons that went down this frame: 0x0041 after 0x0040 leaves 0x0001, and a held button
    // gives nothing.
    const uint16_t pressed = static_cast<uint16_t>(video.pad_words & ~video.previous_pad_words);
    if (ending_started != 0 && sound_api_bgm_ended() != 0 && ending_exit_ready == 1 && pressed != 0) {
        ending_exit_ready = 0;
        soft_reset_request = 1;
        abort_to_main();
    }

    // A music command sets the state 0; from the next frame (1) the frame
    // waits while the music thread plays; once it is idle the stream state is
    // 2 again, and a music command to resume (a looping track) is given again.
    if (music_stream_state == 0) {
        music_stream_state = 1;
        video.sound_wait_flag = 1;
    }
    // A state moved from 0 to 1 just above is tested in the same call, so if the music is already
    // idle the wait ends at once.
    if (music_stream_state != 2 && sound_api_bgm_busy() == 0) {
        video.sound_wait_flag = 0;
        music_stream_state = 2;
        disc_music_pause(0);
    }
    // 255 means that no music command is pending.
    if (!video.sound_wait_flag && pending_music != 255) sound_command(static_cast<uint32_t>(pending_music));
}

// Zeroes `rows` x `words` tile words from `first` (rows 32 words apart).
void clear_map_block(uint32_t first, int rows, int words, uint16_t value = 0, uint32_t offset = 0) {
    // The mask wraps the word address inside the 0x8000-word VRAM image. From 0x1557, twelve rows
    // start at 0x1557, 0x1577 and so on up to 0x16B7.
    for (int r = 0; r < rows; ++r)
        for (int w = 0; w < words; ++w) wr16(emu_at(kVramImage + ((first + offset + r * 32u + w) & 0x7FFF) * 2, 2), value);
}

void set_window(PsxTile& t, int16_t x, int16_t y, int16_t w, int16_t h) { t.x = x, t.y = y, t.w = w, t.h = h; }

void scene0_rules(int half) {
    emulate_hdma_windows();
    if (wram7e_byte(0x1F9E) != 0) {
        // window_sequence goes up on each pass, so the map blocks are cleared on the pass that
        // finds it at 1, while the window is set on all of them.
        if (video.window_sequence == 1) {
            clear_map_block(0x1557, 12, 5);
            clear_map_block(0x1557, 12, 5, 7840, 0x3F0);
        }
        set_window(pools.window[half], 0, 0, 256, 56);
        ++video.window_sequence;
    } else if (!video.picture_upload_done && video.scroll.bg1_h >= 1600 && video.scroll.bg1_h <= 2000) {
        // The done flag limits this to one upload, however long the scroll stays between 1600 and
        // 2000.
        scene_picture_upload(0);
        video.picture_upload_done = 1;
    }
    // The high nibble is the mosaic size, so this matches register values 0xD0-0xDF.
    if ((ppu_byte(0x2106) >> 4) == 13) psx_frame_swap_enable(1);
}

void scene1_rules(int half) {
    const bool section = wram7e_byte(0x028F) != 0;
    video.bg_layer_slots[kBg2High] = section ? 8 : 11;
    if (section) video.obj_priority_slots[3] = 7;
    const uint8_t level = wram7e_byte(kBrightnessCell) & 15;
    // Level 15 gives 128 and level 1 gives 16; level 0 gives 0 instead of the 8 the formula would
    // yield.
    const uint8_t v = (level == 0 || video.dark_flag) ? 0 : static_cast<uint8_t>(level * 8 + 8);
    PsxTile& w = pools.window[half];
    w.r = 0, w.g = v, w.b = v;
    if (in_stage() || video.translucent_flag) {
        // The translucent bank: the staging with bit 15 on every non-zero
        // colour (the plane's rule for every table).
        for (int row = 0; row < 16; ++row) {
            // Columns 800 and 816 lie 32 to the right of the normal CLUT columns 768 and 784, so
            // both banks use the same row numbers.
            psx_load_clut16(clut_staging.rows[row], 800, 480 + row);
            psx_load_clut16(clut_staging.rows[row] + 16, 816, 480 + row);
        }
    }
    if (video.hdma_window != nullptr) emulate_hdma_windows();
}

void scene2_rules(int half) {
    if (!in_stage()) return;
    video.clip_disable_flag = 0;
    // The two buffers are drawn 256 rows apart, so the clip starts at row 12 or 268.
    const int16_t y = static_cast<int16_t>(half * 256 + 12);
    // The window registers hold left and right edges: 40 and 200 give x = 40 and a width of 160.
    const int16_t x = ppu_byte(0x2126), w = static_cast<int16_t>(ppu_byte(0x2127) - ppu_byte(0x2126));
    const PsxRect first{x, y, w, 220}, full{0, y, 256, 220};
    psx_prim_init_draw_area(&pools.clips[half][0], &first);
    psx_prim_init_draw_area(&pools.clips[half][1], &full);
    if (wram7e_byte(0x028F) != 0) video.obj_priority_slots[3] = 7;
    if (layer_order_default == 0) video.obj_priority_slots[0] = video.obj_priority_slots[1] = 7;
}

void scene5_rules(int half) {
    // True on the first pass only, since apply_scene_video_rules sets the flag once the scene's
    // rules have run.
    if (!video.rules_applied_flag) reset_tile_prims();
    const uint8_t mosaic = ppu_byte(0x2106);
    if ((mosaic >> 4) == 13) psx_frame_swap_enable(1);
    // From 0xE0 up the swap is turned off; this range does not overlap the 0xD0-0xDF one above.
    if (mosaic >= 224) psx_frame_swap_enable(0);
    if (wram7e_byte(0x1F9E) != 0) {
        if (video.window_sequence == 1) clear_map_block(0x14D4, 16, 6);
        set_window(pools.window[half], 160, 0, 64, 32);
        ++video.window_sequence;
    }
}

void scene6_rules() {
    const uint16_t h = video.scroll.bg1_h;
    if (h > 1024) *wram7e(0x1562) = *wram7e(0x1572) = static_cast<uint8_t>((direct_byte(0x4E) >> 1) & 1);
    if (h > 2944) {
        video.scene_progress = 2;
    } else if (h > 1824 && video.scene_progress == 0) {
        // Moving from 0 to 1 makes the clearing below happen once; scrolling back and forth over
        // 1824 does not repeat it.
        video.scene_progress = 1;
        wr16(wram7f(0x989E), 0);
        wr16(wram7f(0x9E9E), 0);
        for (uint32_t i = 0; i < 8; ++i) wr16(wram7f(0x98F0 + 2 * i), 0), wr16(wram7f(0x9EF0 + 2 * i), 0);
    }
    const int16_t front[4] = {11, 11, 11, 11}, usual[4] = {1, 4, 7, 7};
    // All four slots are rewritten on every pass, so the usual order returns as soon as the flag
    // is cleared.
    for (int p = 0; p < 4; ++p) video.obj_priority_slots[p] = video.all_in_front_flag ? front[p] : usual[p];
}

}  // namespace

void apply_scene_video_rules() {
    // compose_frame has already flipped buffer_index, so this is the half about to be drawn.
    const int half = video.buffer_index & 1;
    switch (scene_number()) {
        case 0: scene0_rules(half); break;
        case 1: scene1_rules(half); break;
        case 2: scene2_rules(half); break;
        case 3:
        case 4:
            if (in_stage()) {
                *ppu_reg(0x212C) = 21;
                // The 21 just written to the main-screen register is 16 + 4 + 1. compose_frame
                // reads that register after these rules, and bits 16 and 4 make it draw the
                // sprites and the status tiles.
                const int16_t slots[4] = {6, 6, 8, 8};
                for (int p = 0; p < 4; ++p) video.obj_priority_slots[p] = slots[p];
                if (!video.rules_applied_flag) psx_frame_swap_enable(1);
            }
            break;
        case 5: scene5_rules(half); break;
        case 6:
            scene6_rules();
            if (video.hdma_window != nullptr) emulate_hdma_windows();
            break;
        case 7:
            if (video.hdma_window != nullptr) emulate_hdma_windows();
            if ((ppu_byte(0x2106) >> 4) == 13) psx_frame_swap_enable(1);
            break;
        case 8:
            if (video.hdma_window != nullptr) emulate_hdma_windows();
            break;
        default: break;
    }
    // Set after the switch, because scenes 3, 4 and 5 test it to recognise their first pass.
    video.rules_applied_flag = 1;
    if (!in_stage()) video.clip_disable_flag = 1;
}

void select_bg_renderers() {
    const uint32_t index = video.scroll.bg2_h / 256u;
    // Index 1 to 16 means a horizontal BG2 scroll of 256 to 4351.
    const bool wanted = index >= 1 && index <= 16;  // entry 0 is 0, entries 1-16 are 1
    // The frame-skip cell is the platform layer's count of frames presented
    // without a swap (the scene set-ups' psx_frame_skip_set).
    video.plain_renderers_flag = scene_number() == 0 && in_stage() && psx_frame_skip_count() == 0 && wanted;
}

void compose_frame() {
    video.buffer_index ^= 1;
    FrameBuffer& b = video.buffers[video.buffer_index];
    video.current = &b;
    // Comes after the buffer flip, whose index it uses, and before the drawing, so that the slots,
    // windows and registers it sets apply to this frame.
    apply_scene_video_rules();
    psx_ot_clear(b.ot, kOtEntries);
    // The low three bits are the BG mode; mode 7 draws its plane in place of the three tile
    // layers.
    if ((ppu_byte(0x2105) & 7) == 7) {
        draw_mode7(b);
    } else {
        const uint8_t enabled = layer_enable();
        const BgScrollState& s = video.scroll;
        if (enabled & 1) draw_bg1_layer(b, s.bg1_h, s.bg1_v);
        if (enabled & 2) draw_bg2_layer(b, s.bg2_h, s.bg2_v);
        if (enabled & 4) draw_bg3_layer(b, s.bg3_h, s.bg3_v);
    }
    const uint8_t main_screen = ppu_byte(0x212C);
    if (main_screen & 0x10) draw_sprites(b, video.buffer_index);
    if (in_stage() && (main_screen & 4)) draw_status_tiles(b, video.buffer_index);
    if (video.menu_open_flag) draw_menu_overlay(b, video.buffer_index);
    draw_scene_overlays(b, video.buffer_index);
    update_rumble();
    // Runs after the layers are drawn, so a change of the flag reaches them no earlier than the
    // next frame.
    select_bg_renderers();
    if (const uint8_t mosaic = ppu_byte(0x2106)) picture_capture_step(mosaic);
    // The counterpart of the test in frame_hook: with the flag set, the conversion is put off
    // until the layers have been drawn.
    if (video.late_palette_flag) convert_palettes();
    if (!video.keep_late_palette_flag) video.late_palette_flag = 0;
    // Copied after the line above may have cleared the flag, so a frame is pending only while the
    // late palette is being kept.
    video.frame_pending_flag = video.late_palette_flag;
    psx_ot_draw_env(b.ot, &b.draw);
    psx_disp_env_put(&b.display);
    // Stays last because it may leave through abort_to_main, and by then the frame has been handed
    // over.
    after_present();
}

void frame_hook() {
    // Tiles are refreshed first so that compose_frame draws with textures matching the current
    // VRAM image.
    refresh_dirty_tiles();
    if (!video.late_palette_flag) convert_palettes();
    compose_frame();
}

void video_start() {
    video_state_reset();
    video_pools_init();
    reset_tile_prims();
    display_environments_set_up();
}

}  // namespace morevant
