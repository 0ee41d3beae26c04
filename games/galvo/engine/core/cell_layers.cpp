/*
 * Draws cell maps as two grids of sprites that are built once and reused. The prepare step fixes
 * each sprite's place, size and colour in both display buffers; each frame then empties the
 * current buffer's ordering tables, writes texture and palette into the sprites the active objects
 * cover, and links those sprites into the slots their cells name. Texture pages are linked last,
 * at the head of their slots, so that they take effect before the sprites there. Preparing must
 * come before the first draw.
 */
#include "games/galvo/engine/core/cell_layers.h"
#include "games/galvo/engine/text/text_layer.h"

#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/engine/frame/frame.h"

namespace galvo {

CellLayerA cell_layer_a;
CellLayerB cell_layer_b;
LayerObjectEntry layer_objects[kLayerObjectCount];

namespace {

void ot_clear(uint32_t* table, int count) { ot_table_clear(table, count); }
void ot_add(uint32_t* entry, void* prim) { ot_chain_add(entry, prim, prim); }

int buffer_index() { return display_buffer_current() & 1; }

// Cell size, cells per grid column, texture cells per page row and the CLUT
// base below palette 32 of the two layers.
struct LayerShape {
    int cell;
    int per_column;
    // Held as a bit count: 4 gives 16 texture cells per row, 3 gives 8.
    int code_bits;
    int clut_base;
};
constexpr LayerShape kShapeA{16, 16, 4, 256};
constexpr LayerShape kShapeB{32, 8, 3, 512};

template <typename Layer>
void layer_write(Layer& layer, const LayerShape& shape, const EffectObject* object) {
    const CellMap* map = object->cell_map.get();
    if (!map || !map->cells) return;
    constexpr int cells = sizeof(layer.grid[0]) / sizeof(layer.grid[0][0]);
    const int buffer = buffer_index();
    const int x = object->x >> 16, y = object->y >> 16;
    // A map's rows run across the grid and its columns run down it. In layer A an object at x 288,
    // y 239 gives first 2 and down 1, so map row 1, column 3 lands on index (1 + 2) * 16 + 1 + 3 =
    // 52, the sprite at x 48, y 64.
    const int first = (x - 256) / shape.cell;
    const int down = (255 - y) / shape.cell;
    const uint16_t code_mask = uint16_t((1 << shape.code_bits) - 1);
    for (int i = 0; i < map->rows; ++i) {
        for (int j = 0; j < map->columns; ++j) {
            const CellEntry& cell = map->cells[i * map->columns + j];
            if (cell.code & 0x8000) continue;
            const int index = (i + first) * shape.per_column + down + j;
            // A map placed past the grid, or a slot past the table, draws
            // nothing there rather than writing outside the layer.
            if (index < 0 || index >= cells || cell.slot >= kCellLayerSlots) continue;
            auto& sprite = layer.grid[buffer][index];
            // The low bits of the code pick the texture column and the next bits the row: code
            // 0x35 gives u 80, v 48 in layer A, but u 160, v 192 in layer B.
            sprite.u = uint8_t((cell.code & code_mask) * shape.cell);
            sprite.v = uint8_t(((cell.code >> shape.code_bits) & code_mask) * shape.cell);
            sprite.clut = cell.palette < 32 ? palette_clut_id(shape.clut_base, cell.palette)
                                            : palette_clut_id(1024, cell.palette - 32);
            // A sprite written twice stays in the slot of its first write, even when the later
            // cell names another slot.
            if (layer.linked[buffer][index]) continue;
            layer.linked[buffer][index] = true;
            ot_add(&layer.ot[buffer][cell.slot], &sprite);
        }
    }
}

template <typename Layer>
void layer_clear(Layer& layer, int buffer) {
    // Table and flags are reset together: a flag left set would keep its sprite out of the emptied
    // table.
    ot_clear(layer.ot[buffer], kCellLayerSlots);
    for (bool& l : layer.linked[buffer]) l = false;
}

template <typename Layer>
void layer_prepare(Layer& layer, const LayerShape& shape, uint8_t code) {
    for (auto& buffer : layer.grid) {
        int k = 0;
        for (auto& sprite : buffer) {
            sprite = {};
            sprite.code = code;
            sprite.r = sprite.g = sprite.b = 0x80;
            sprite.x = int16_t(k / shape.per_column * shape.cell);
            sprite.y = int16_t(k % shape.per_column * shape.cell);
            ++k;
        }
    }
    // The page words are the planes' (bg_layer_init writes them).
    for (auto& buffer : layer.pages)
        for (PsxTPagePrim& page : buffer) page = PsxTPagePrim{0, 0, 0, 0, kPsxCodeTPage, page.tpage, 0};
    for (int buffer = 0; buffer < 2; ++buffer) layer_clear(layer, buffer);
}

template <typename Layer>
void layer_pages_link(Layer& layer) {
    const int buffer = buffer_index();
    for (int slot = kCellLayerPages - 1; slot >= 0; --slot) ot_add(&layer.ot[buffer][slot], &layer.pages[buffer][slot]);
}

}  // namespace

void cell_layers_prepare() {
    layer_prepare(cell_layer_a, kShapeA, kPsxCodeSprite16);
    layer_prepare(cell_layer_b, kShapeB, kPsxCodeSprite);
    // This has to follow layer_prepare, which zeroes the sprites. Layer A's primitive code already
    // implies 16 x 16.
    for (auto& buffer : cell_layer_b.grid)
        for (PsxSprite& sprite : buffer) sprite.w = sprite.h = 32;
}

void cell_layer_write16(const EffectObject* object) { layer_write(cell_layer_a, kShapeA, object); }
void cell_layer_write32(const EffectObject* object) { layer_write(cell_layer_b, kShapeB, object); }

void cell_layers_draw() {
    const int buffer = buffer_index();
    layer_clear(cell_layer_a, buffer);
    layer_clear(cell_layer_b, buffer);
    // Where two maps cover the same grid place, the entry with the lower number is written later
    // and its cell shows.
    for (int e = kLayerObjectCount - 1; e >= 0; --e) {
        const LayerObjectEntry& entry = layer_objects[e];
        if (!entry.active || !entry.object) continue;
        if (entry.object->layer_kind)
            cell_layer_write32(entry.object);
        else
            cell_layer_write16(entry.object);
    }
    layer_pages_link(cell_layer_a);
    layer_pages_link(cell_layer_b);
}

}  // namespace galvo
