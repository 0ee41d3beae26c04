// The two cell-map background layers: layer A of 16-pixel cells (a 16 x 16
// grid) and layer B of 32-pixel cells (an 8 x 8 grid), each with, per display
// buffer, an ordering table of 27 slots, its grid of sprite primitives and 26
// texture-page primitives. Layer objects place cell maps on them.
#pragma once
#include <cstdint>

#include "games/galvo/engine/interface/engine_blocks.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/screens/title_screens.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "shell/platform/psx/prim.h"

namespace galvo {

constexpr int kCellLayerSlots = 27;
constexpr int kCellLayerPages = 26;
constexpr int kLayerObjectCount = 32;

// A cell entry: code (bit 15 set = empty), palette, ordering slot.
struct CellEntry {
    uint16_t code;
    uint8_t palette;
    uint8_t slot;
};
static_assert(sizeof(CellEntry) == 4);

// A cell-map descriptor: row and column counts and rows x columns entries.
struct CellMap {
    int16_t rows;
    int16_t columns;
    const CellEntry* cells;
};

template <typename Sprite, int Cells>
struct CellLayer {
    uint32_t ot[2][kCellLayerSlots];
    Sprite grid[2][Cells];
    PsxTPagePrim pages[2][kCellLayerPages];
    // Grid sprites already in this frame's table: a second write of one
    // changes its cell but does not link it again (that would loop the table).
    bool linked[2][Cells];
};
using CellLayerA = CellLayer<PsxSprite16, 256>;
using CellLayerB = CellLayer<PsxSprite, 64>;

extern CellLayerA cell_layer_a;
extern CellLayerB cell_layer_b;

struct LayerObjectEntry {
    uint8_t active;
    EffectObject* object;
};
extern LayerObjectEntry layer_objects[kLayerObjectCount];

// Prepares both layers' primitives: codes, the grids' cell places (grid index
// k at x = (k / n) cells, y = (k % n) cells for an n-cell-high grid) and the
// texture-page primitives.
void cell_layers_prepare();

// Clears both layers' tables of the current display buffer, writes every
// active layer object (from the last entry to the first) and links one
// texture-page primitive at the head of each of slots 25 down to 0.
void cell_layers_draw();

void cell_layer_write16(const EffectObject* object);
void cell_layer_write32(const EffectObject* object);

}  // namespace galvo
