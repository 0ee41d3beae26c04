// The stage overlay quads: up to three layers of textured quads described by
// the loaded stage data, placed each frame to follow the floor's per-line
// scroll.
#pragma once
#include <cstdint>

#include "shell/platform/psx/prim.h"

namespace galvo {

constexpr int kOverlayLayers = 3;
constexpr int kOverlayQuads = 16;
constexpr int kOverlayOtSlots = 2;

struct StageOverlayLayer {
    uint8_t count;       // quads built
    uint8_t row_offset;  // the high four bits of the layer header
    uint8_t active;      // header + 1: 0 inactive
    uint8_t frame;       // set by the stage animation
    uint32_t ot[2][kOverlayOtSlots];
    PsxPolyFT4 quads[2][kOverlayQuads];
    PsxRect rects[kOverlayQuads];  // x, y, width + 1, height
};
extern StageOverlayLayer stage_overlays[kOverlayLayers];

// Stage data offsets: layer j's header at 80 + 4 j, its page column base at
// 82 + 4 j, its quad descriptors (8 bytes each, x = 0x8000 ends) at
// 256 + 128 j.
constexpr int kOverlayHeaderOffset = 80;
constexpr int kOverlayQuadOffset = 256;
constexpr int kOverlayQuadBytes = 8;
constexpr uint16_t kOverlayListEnd = 0x8000;

void stage_overlays_build();
void stage_overlays_update();
int32_t stage_overlay_x(int32_t x, int32_t line);
void stage_overlay_tables_clear();

// Raised while a stage overlay layer is active.
extern uint8_t overlay_present;

}  // namespace galvo
