// The background-layer renderers: each cell of a layer's tile map becomes a
// textured sprite primitive (with its texture-page primitive) of the layer's
// pool half for the current buffer index, in the ordering-table entry its
// priority chooses. Runs of cells whose map words follow each other become one
// wider primitive.
//
// A map word: bits 0-9 tile number, 10-12 palette, 13 priority, 14 mirror
// left-right, 15 mirror top-bottom. An 8 x 8 cell's texture: u = (tile & 15)
// x 8 (248 - that mirrored), v = ((tile >> 4) & 15) x 8 (248 - that
// mirrored), in page character base + ((tile >> 8) & 3) + 4 (BG1, BG2) or
// + 20 (BG3); CLUT column 768 (BG1, BG2) or 784 (BG3), row 480 + palette.
#pragma once
#include <cstdint>

#include "games/morevant/port/video/video_state.h"

namespace morevant {

// The layer functions: the plain form while the plain-renderers flag is set,
// else the full form.
void draw_bg1_layer(FrameBuffer& buffer, uint16_t hscroll, uint16_t vscroll);
void draw_bg2_layer(FrameBuffer& buffer, uint16_t hscroll, uint16_t vscroll);
void draw_bg3_layer(FrameBuffer& buffer, uint16_t hscroll, uint16_t vscroll);

void draw_bg1(FrameBuffer& buffer, uint16_t hscroll, uint16_t vscroll);
void draw_bg2(FrameBuffer& buffer, uint16_t hscroll, uint16_t vscroll);
void draw_bg3(FrameBuffer& buffer, uint16_t hscroll, uint16_t vscroll);
void draw_bg1_plain(FrameBuffer& buffer, uint16_t hscroll, uint16_t vscroll);
void draw_bg2_plain(FrameBuffer& buffer, uint16_t hscroll, uint16_t vscroll);
void draw_bg3_plain(FrameBuffer& buffer, uint16_t hscroll, uint16_t vscroll);

// The CLUT id of a palette position: row x 64 + column / 16.
constexpr uint16_t clut_of(int32_t column, int32_t row) { return static_cast<uint16_t>(row * 64 + column / 16); }

}  // namespace morevant
