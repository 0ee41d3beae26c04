// Character 0's water picture: 64 strips of one texture row each, moved
// sideways by a wave table at a phase that falls one step every four frames,
// with the picture's top rows and a one-pixel column, both draw buffers.
#include <cmath>

#include "games/galvo/engine/battle/planes/cell_plane.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/ending/ending_objects.h"
#include "shell/platform/psx/prim.h"

namespace galvo {

int32_t ending_line_phase = 0;
int16_t ending_wave[2][kWaterWaveEntries];
int16_t ending_water_base_x = 0, ending_water_base_y = 0;
EndingWaterPrims ending_water[2];

namespace {

// Our wave: 32 offsets of a sine of amplitude 4 pixels.
int16_t wave_value(int i) { return int16_t(std::lround(4.0 * std::sin(6.283185307179586 * i / 32.0))); }

// The picture's texture page (the layer-2 images at (384, 256)) and its
// colour table at (256, 2).
constexpr uint32_t kWaterPage = 6 | 1 << 4;
constexpr uint16_t kWaterClut = uint16_t(2 << 6 | 256 >> 4);

void sprite(PsxSprite& s, int16_t x, int16_t y, uint8_t v, int16_t w, int16_t h) {
    psx_prim_init_sprite(&s);
    psx_prim_set_shade_tex(&s, 1);
    s.x = x, s.y = y, s.u = 0, s.v = v, s.w = w, s.h = h;
    s.clut = kWaterClut;
}

}  // namespace

void ending_water_base_remember() {
    const DrawState& ds = draw_state();
    ending_water_base_x = int16_t(ds.draw_ofs_x + 80);
    ending_water_base_y = int16_t(ds.draw_ofs_y + ds.draw_ofs_y2 + 64);
}

void ending_line_table_init() {
    for (auto& table : ending_wave) {
        for (int i = 0; i < kWaterWaveEntries; ++i) table[i] = i < 256 ? wave_value(i % 32) : 0;
    }
}

void ending_line_scroll_build() {
    for (int b = 0; b < 2; ++b) {
        EndingWaterPrims& p = ending_water[b];
        psx_prim_init_tpage(&p.pages[0], 1, 0, kWaterPage);
        psx_prim_init_tpage(&p.pages[1], 1, 0, kWaterPage);
        for (int i = 0; i < kWaterStrips; ++i)
            sprite(p.strips[i], ending_water_base_x, int16_t(ending_water_base_y + i), uint8_t(i), 224, 1);
        sprite(p.top, ending_water_base_x, int16_t(ending_water_base_y - 16), 240, 224, 16);
        sprite(p.column, int16_t(ending_water_base_x - 1), ending_water_base_y, 0, 1, kWaterStrips);
        // One chain: a page, the strips, a page, the top rows and the column.
        psx_prim_set_next(&p.pages[0], &p.strips[0]);
        for (int i = 0; i + 1 < kWaterStrips; ++i) psx_prim_set_next(&p.strips[i], &p.strips[i + 1]);
        psx_prim_set_next(&p.strips[kWaterStrips - 1], &p.pages[1]);
        psx_prim_set_next(&p.pages[1], &p.top);
        psx_prim_set_next(&p.top, &p.column);
        psx_prim_terminate(&p.column);
        ot_chain_add(&extra_plane.ot[b][0], &p.pages[0], &p.column);
    }
}

void ending_line_scroll_place() {
    const int b = plane_buffer() & 1;
    const int phase = int(uint32_t(ending_line_phase) >> 16);
    for (int i = 0; i < kWaterStrips; ++i)
        ending_water[b].strips[i].x = int16_t(ending_wave[b][(phase + i) & 255] + ending_water_base_x);
}

void ending_line_scroll_frame() {
    ending_line_phase -= 0x4000;
    effects_run();
    ending_line_scroll_place();
    stage_cells_place();
}

}  // namespace galvo
