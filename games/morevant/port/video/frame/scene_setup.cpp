// The display's buffers, the reset of the video state before every run, the
// layer pools' reset and the set-up of each scene.
#include "games/morevant/port/video/frame/scene_setup.h"

#include <cstring>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/video/frame/neighbours.h"
#include "games/morevant/port/video/layer/frame_images.h"
#include "games/morevant/port/video/render/mode7.h"
#include "games/morevant/port/video/render/prim_pools.h"
#include "games/morevant/port/video/frame/rotor_layer.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/port/video/vram/data_port.h"
#include "games/morevant/port/video/vram/scene_pictures.h"
#include "games/morevant/program/data/packed_data.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/psx/vram.h"

namespace morevant {
namespace {

void tile_at(PsxTile& t, int16_t x, int16_t y, int16_t w, int16_t h) { t.x = x, t.y = y, t.w = w, t.h = h; }

// Leaves the tile at position 0 with size 0, so any tile_at has to come after it. The zeroing
// comes before the init call, as it would wipe what that call writes.
void flat(PsxTile& t, uint8_t level) {
    t = PsxTile{};
    psx_prim_init_tile(&t);
    t.r = t.g = t.b = level;
}

void env_prim(PsxEnvPrim& p, int16_t x, int16_t y) {
    PsxDrawEnv env{};
    psx_draw_env_default(&env, x, y, 256, 256);
    env.clear_background = 1;
    psx_prim_init_env(&p, &env);
}

// The strip templates' texture corners.
void strip_corners(uint8_t u0, uint8_t v0, uint8_t u1, uint8_t v1) {
    for (auto& half : pools.strip_templates)
        for (PsxPolyFT4& q : half) {
            // Corners 0 and 2 form the left edge and 0 and 1 the top edge, the vertex order of a
            // quad drawn as a strip.
            q.u0 = q.u2 = u0, q.u1 = q.u3 = u1;
            q.v0 = q.v1 = v0, q.v2 = q.v3 = v1;
        }
}

// Replaces the whole code byte in both halves, so a call without the semi-transparency flag also
// removes one set earlier.
void bg2_code(uint8_t code) {
    for (auto& half : pools.layers[1].cells)
        for (PsxSprite& s : half) s.code = code;
}

}  // namespace

void display_environments_set_up() {
    for (int b = 0; b < 2; ++b) {
        FrameBuffer& f = video.buffers[b];
        f.draw = PsxDrawEnv{};
        psx_draw_env_default(&f.draw, 0, b * 256 + 12, 256, 220);
        // The offset is the buffer's own top, not the clip's: a primitive at y 0 belongs to the
        // buffer's first line and its first 12 lines are clipped away.
        f.draw.offset_y = static_cast<int16_t>(b * 256);
        f.draw.clear_background = 1;
        f.display = PsxDispEnv{};
        const int16_t sx = video.screen_x, sy = video.screen_y;
        // A negative x setting moves the start of the area read instead of the screen rectangle:
        // -8 reads from column 8 and leaves the rectangle at x 0.
        psx_disp_env_default(&f.display, sx < 0 ? -sx : 0, (b == 0 ? 256 : 0) + (sy < 0 ? -sy : 0), 256, 240);
        f.display.screen = {static_cast<int16_t>(sx < 0 ? 0 : sx), sy, static_cast<int16_t>(sx < 0 ? 255 + sx : 256),
                            240};
        // Built last, because the packet is made from the offset and clear flag set above.
        psx_prim_init_env(&pools.own_env[b], &f.draw);
    }
}

void reset_game_state() {
    for (int b = 0; b < 2; ++b) {
        flat(pools.window[b], 1);
        flat(pools.hdma[b], 1);
    }
    tile_at(pools.hdma[video.buffer_index & 1], 0, 0, 0, 0);
    vram_dirty_clear();
    video.menu_open_flag = 0;
    menu_overlay_reset();
    video.window_sequence = 0;
    rotor_layer_phase = 0;
    video.band_mode_flag = 0;
    video.hdma_window = nullptr;
    video.rules_applied_flag = 0;
    video.rumble_queue = 0;
    soft_reset_request = 0;
    video.fire_suppress_flag = 0;
    port_unpack_started = 0;
    video.translucent_flag = 0;
    video.all_in_front_flag = 0;
    video.dark_flag = 0;
    layer_order_default = 1;
    video.clip_disable_flag = 1;
    video.keep_late_palette_flag = 1;
    // The ten slot numbers are all different, so no sprite priority starts out sharing a slot with
    // a background entry. Scene set-up overrides some sprite slots afterwards, and this copy
    // undoes those overrides at the next reset.
    const int16_t layers[6] = {6, 9, 5, 8, 0, 3}, sprites[4] = {1, 4, 7, 10};
    std::memcpy(video.bg_layer_slots, layers, sizeof layers);
    std::memcpy(video.obj_priority_slots, sprites, sizeof sprites);
    vram_clear_at_start();
    // Packets at x 320 make psx_prim_apply_env clear the draw buffer without saving the picture,
    // whereas one at x 0 saves it first. The y of 256 becomes 0 there, modulo 256.
    env_prim(pools.offscreen[0], 320, 0);
    env_prim(pools.offscreen[1], 320, 256);
    for (auto& half : pools.strip_templates)
        for (PsxPolyFT4& q : half) q.tpage = kCapturePage;
    video.rotation = PsxMatrix{};
}

void reset_tile_prims() {
    for (int layer = 0; layer < 3; ++layer)
        for (int half = 0; half < 2; ++half)
            for (int i = 0; i < kLayerCells; ++i) {
                // Sprite i and page primitive i belong to the same cell, so each cell can carry
                // its own texture page.
                PsxSprite& s = pools.layers[layer].cells[half][i];
                s = PsxSprite{};
                psx_prim_init_sprite(&s);
                s.w = s.h = 8;
                s.r = s.g = s.b = 120;
                PsxTPagePrim& p = pools.layers[layer].pages[half][i];
                p = PsxTPagePrim{};
                // Layers 0 and 1 start on the texture page at (256, 0), layer 2 on the one at
                // (256, 256).
                psx_prim_init_tpage(&p, 0, 0, psx_tpage_id(0, 0, 256, layer == 2 ? 256 : 0));
            }
    // The cells just made take the brightness again at the next frame.
    video.brightness_memory = 0xFFFF;
}

void plane_scene_display() {
    video.frame_pending_flag = 0;
    video.late_palette_flag = 0;
    init_grid_prims();
    for (PsxTile& w : pools.window) tile_at(w, 0, 0, 256, 48);
    // Sprite priority 0 moves from slot 1 to slot 4, which priority 1 already uses after a reset.
    video.obj_priority_slots[0] = 4;
    std::memset(video.char_flags, 0, sizeof video.char_flags);
}

void set_scene_display() {
    psx_frame_swap_enable(0);
    // Has to precede the switch: it zeroes the window tiles and restores the sprite slots that the
    // scene cases then change.
    reset_game_state();
    // Takes back the semi-transparency that scene 1 gives these cells.
    bg2_code(kPsxCodeSprite);
    // The default for every scene; scene 2 clears it again below, and scenes 3 and 4 do so through
    // plane_scene_display.
    video.late_palette_flag = 1;
    const uint8_t scene = scene_number();
    auto bank_and_data = [](int32_t bank, int32_t data) {
        select_stage_sound_bank(bank);
        load_data_part(data);
    };
    switch (scene) {
        case 0:
            bank_and_data(2, 3);
            // Sprite priority 3 goes from slot 10 to 7, shared with priority 2, and so passes to
            // the other side of background slots 8 and 9.
            video.obj_priority_slots[3] = 7;
            video.picture_upload_done = 0;
            break;
        case 1:
            bank_and_data(3, 4);
            bg2_code(kPsxCodeSprite | kPsxFlagSemiTrans);
            // The y is not set here, since the reset above has left it at 0.
            for (PsxTile& w : pools.window) w.x = 0, w.w = 256, w.h = 256;
            for (uint32_t i = 0; i < 3; ++i) scene_picture_upload(i);
            video.flash_flag = 0;
            flat(pools.white_box, 255);
            tile_at(pools.white_box, 0, 0, 256, 256);
            psx_frame_skip_set(40);
            break;
        case 2:
            video.late_palette_flag = 0;
            bank_and_data(4, 5);
            // Leaves an equal margin of 40 texels on each side of a 256-texel page: 0-39 and
            // 216-255.
            strip_corners(40, 40, 215, 215);
            break;
        case 3:
        case 4:
            bank_and_data(5, 6);
            plane_scene_display();
            break;
        case 5:
            // The display-memory clear (an empty operation of this platform
            // layer), then the scene's bank and data.
            bank_and_data(5, 6);
            break;
        case 6:
            bank_and_data(6, 7);
            video.obj_priority_slots[3] = 7;
            video.scene_progress = 0;
            psx_frame_skip_set(40);
            break;
        case 7:
        case 8:
        case 9:
            // The scene number gives both arguments: scene 8 selects bank 8 and loads data part 9.
            bank_and_data(scene, scene + 1);
            video.obj_priority_slots[3] = 7;
            break;
        // Any other scene number keeps the reset state, with no bank selected and no data loaded.
        default: break;
    }
}

void port_noop_hook(int32_t, int32_t, int32_t, int32_t) {}

}  // namespace morevant
