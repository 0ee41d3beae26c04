/*
 * Links the mode-7 picture of the current buffer. Scene 2's stages and the screens outside a stage
 * have BG1 drawn off-screen first, then use that capture as a texture. This relies on the ordering
 * table running from entry 0 up: the capture takes entries 0 to 2, its users 8 and 9. Scenes 3 and
 * 4 draw a grid instead, which init_grid_prims must have prepared for the same scene.
 */
#include "games/morevant/port/video/render/mode7.h"

#include <array>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/video/frame/neighbours.h"
#include "games/morevant/port/video/frame/rotor_layer.h"
#include "games/morevant/port/video/render/bg_layers.h"
#include "games/morevant/port/video/render/prim_pools.h"
#include "games/morevant/port/video/vram/dma.h"
#include "shell/platform/psx/geometry.h"
#include "shell/platform/psx/ot.h"

namespace morevant {
namespace {

// BG1 drawn into the off-screen area: the switch at entry 0, the cells at
// entry 1, the switch back (which saves the capture) at entry 2.
void capture_bg1(FrameBuffer& b, int half, uint16_t hscroll, uint16_t vscroll) {
    psx_ot_add_prim(&b.ot[0], &pools.offscreen[half]);
    // The flag is left set, so a draw_sprites call that follows adds no clip reset either.
    video.clip_disable_flag = 1;
    draw_bg1_layer(b, hscroll, vscroll);
    psx_ot_add_prim(&b.ot[2], &pools.own_env[half]);
}

// The four strips of the rotated plane: texture rows 40-215 and these
// columns of the capture.
struct StripColumns {
    int first, last;
};
// Widths 24, 64, 63 and 24 add up to 175, so the strips run from -88 to 87 about the centre.
constexpr std::array<StripColumns, kRotatedStrips> kStripColumns = {{{40, 63}, {64, 127}, {129, 191}, {192, 215}}};

void rotated_plane(FrameBuffer& b, int half) {
    const int32_t f = rotor_plane_size();
    // 4096 is a full turn. Each step of the byte is 1/256 of it and 1024 adds a quarter, so a byte
    // of 64 gives a half turn.
    const PsxSVector angles{0, 0, static_cast<int16_t>(wram7e_byte(0x1F2B) * 16 + 1024), 0};
    PsxMatrix m{};
    psx_rotation_matrix(&angles, &m);
    m.t[0] = m.t[1] = m.t[2] = 0;
    psx_set_rotation_matrix(&m);
    psx_set_translation(&m);
    const int32_t ox = 128 - video.scroll.bg1_h, oy = 640 - video.scroll.bg1_v;
    int t = 0;
    for (int k = 0; k < kRotatedStrips; ++k) {
        const int w = kStripColumns[k].last + 1 - kStripColumns[k].first;
        PsxPolyFT4& q = pools.strips[half][k];
        // The copy replaces the whole primitive, link included, so it comes before the texture
        // fields and the linking.
        q = pools.strip_templates[half][0];
        q.u0 = q.u2 = static_cast<uint8_t>(kStripColumns[k].first);
        q.u1 = q.u3 = static_cast<uint8_t>(kStripColumns[k].last + 1);
        q.v0 = q.v1 = 40;
        q.v2 = q.v3 = 216;
        const int cx[4] = {t - 88, t + w - 88, t - 88, t + w - 88}, cy[4] = {-88, -88, 88, 88};
        int16_t* xs[4] = {&q.x0, &q.x1, &q.x2, &q.x3};
        int16_t* ys[4] = {&q.y0, &q.y1, &q.y2, &q.y3};
        for (int c = 0; c < 4; ++c) {
            // With f 232 the edge at -88 becomes -79, and the one at -64 becomes -58 in both
            // strips that meet there, so no gap opens.
            const PsxSVector corner{static_cast<int16_t>(cx[c] * f / 256), static_cast<int16_t>(cy[c] * f / 256), 0, 0};
            PsxVector out{};
            psx_rot_trans(&corner, &out);
            *xs[c] = static_cast<int16_t>(out.x + ox);
            *ys[c] = static_cast<int16_t>(out.y + oy);
        }
        psx_ot_add_prim(&b.ot[8], &q);
        t += w;
    }
}

// The title's capture as 4 x 4 pieces, each corner moved about (100, 138)
// by the zoom.
void zoomed_capture(FrameBuffer& b, int half) {
    const int32_t f = mode7_zoom();
    // The centre stays put at any zoom: with f 512, x 0 goes to -100 and x 64 to 28; with f 0 each
    // corner falls on (100, 138).
    const auto zoom_x = [f](int x) { return static_cast<int16_t>((x - 100) * f / 256 + 100); };
    const auto zoom_y = [f](int y) { return static_cast<int16_t>((y - 138) * f / 256 + 138); };
    for (int k = 0; k < kZoomQuads; ++k) {
        PsxPolyFT4& q = pools.zoom[half][k];
        const int x0 = k % 4 * 64, y0 = k / 4 * 64, y1 = k / 4 == 3 ? 232 : y0 + 64;
        q.x0 = q.x2 = zoom_x(x0);
        q.x1 = q.x3 = zoom_x(x0 + 64);
        q.y0 = q.y1 = zoom_y(y0);
        q.y2 = q.y3 = zoom_y(y1);
        psx_ot_add_prim(&b.ot[9], &q);
    }
}

}  // namespace

int32_t mode7_zoom() {
    // Words 0 and 1 both halve to 0, which must not reach the division.
    const int32_t d = direct_word(0x42) >> 1;
    return d == 0 ? 0 : 65536 / d;
}

int32_t rotor_plane_size() { return direct_word(0x42) >> 1; }

void draw_mode7(FrameBuffer& b) {
    const int half = video.buffer_index & 1;
    if (!in_stage()) {
        capture_bg1(b, half, video.scroll.bg1_h, video.scroll.bg1_v);
        zoomed_capture(b, half);
        return;
    }
    switch (scene_number()) {
        case 2:
            // Captured at scroll 0, since rotated_plane applies the real scroll when it places the
            // strips.
            capture_bg1(b, half, 0, 0);
            if (rotor_layer_phase == 2) {
                video.late_palette_flag = 1;
                *direct_cell(0x52) = 1;
            } else if (rotor_layer_phase == 1 && half == 0 && !video.menu_open_flag) {
                // In phase 1 this takes the plane's place on half 0 while no menu is open, so the
                // plane is then linked on half 1 only.
                swap_label_tiles(0, true);
            } else {
                rotated_plane(b, half);
            }
            break;
        case 3:
        case 4:
            draw_rotated_grid(b);
            psx_ot_add_prim(&b.ot[9], &pools.window[half]);
            break;
        default: break;
    }
}

void draw_rotated_grid(FrameBuffer& b) {
    psx_geom_set_offset(128, 136);
    // The row count has to agree with the one init_grid_prims used. It also shifts the origin:
    // bg1_h - 24 in scene 3, bg1_h - 36 in scene 4.
    const int32_t rows = scene_number() == 3 ? 38 : 41, columns = 41;
    rotated_grid_draw(&b.ot[7], &b.ot[5], pools.grid, wram7e_byte(0x1F2B) * -32,
                      video.scroll.bg1_h - 4 * rows + 128, video.scroll.bg1_v - 4 * columns + 128);
    psx_geom_set_offset(0, 0);
}

void init_grid_prims() {
    const uint8_t* map = emu_at(kVramImage + 0x4000, 128 * 128);
    rotated_grid_init(pools.grid, map, scene_number() == 4 ? 41 : 38, static_cast<uint16_t>(1 << 7 | 4),
                      clut_of(768, 496), video.char_flags);
}

void set_grid_colour(uint8_t red, uint8_t green, uint8_t blue) {
    for (PsxPolyFT4& q : pools.grid) q.r = red, q.g = green, q.b = blue;
}

}  // namespace morevant
