// The drawing fields of the hot state and the two draw buffers that the frame
// draw fills: everything the drawers share while one object is drawn.
#pragma once
#include <cstddef>
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "shell/platform/psx/prim.h"

namespace galvo {

struct SpriteBank;
struct SpriteCell;

constexpr int kDrawModePrims = 40;
constexpr int kDrawSprites = 672;
constexpr int kDrawOtSlots = 13;
constexpr int32_t kDrawPrimWords = 5248;
constexpr size_t kDrawPrimAreaBytes = size_t(kDrawPrimWords) * 4;

// One of the two draw buffers: draw-mode primitives and 16 x 16 sprites
// prepared once, the buffer's ordering table, and the primitive area that
// `prim_next` walks. The two counts say how many prepared primitives this
// frame has taken; the buffer's selection rewinds them and the planes' mark.
struct DrawBuffer {
    PsxTPagePrim modes[kDrawModePrims];
    PsxSprite16 sprites[kDrawSprites];
    uint32_t ot[kDrawOtSlots];
    uint16_t modes_used;
    uint16_t sprites_used;
    uint8_t planes_linked;  // the background planes went into the table this frame
    alignas(8) uint8_t prims[kDrawPrimAreaBytes];
};
extern DrawBuffer draw_buffers[2];

// The drawing fields, laid out in the hot state's drawing area. Addresses are
// 32-bit references.
struct DrawState {
    console::Ref32<ObjectHead> draw_obj;         // the object being drawn
    console::Ref32<const SpriteCell> draw_cell;  // its cell
    console::Ref32<const SpriteBank> draw_bank;  // the cell's bank
    console::Ref32<uint8_t> prim_next;           // next free byte of the primitive area
    console::Ref32<const uint32_t> mask_ptr;     // the cell's tile-presence mask
    console::Ref32<uint8_t> stage_ptr;           // next free byte of the cell staging area
    console::Ref32<PsxPrim> chain_first;         // first primitive of the chain being built
    console::Ref32<DrawBuffer> draw_buffer;      // the back draw buffer
    int16_t origin_x, origin_y;                  // first tile's corner
    int16_t cell_cols;
    uint16_t cache_page;                         // page id of the cell's cache slot
    uint16_t cache_row;                          // pixel row of the slot
    int16_t screen_x, screen_y;
    int16_t rot_x, rot_y;                        // a rotated tile's corner
    int16_t ot_layer;                            // ordering slot of the draw buffer
    int16_t draw_ofs_x, draw_ofs_y, draw_ofs_y2; // added to every primitive coordinate
    uint8_t draw_flip;                           // bit 0 horizontal, bit 1 vertical
    uint8_t draw_rotate;
    console::Ref32<const uint8_t> overlay_table; // the stage's overlay table
    uint16_t overlay_bytes;                      // its loaded length
    uint8_t part_latch;                          // new_image handed to a fighter's parts
    uint8_t reserved;
};
static_assert(sizeof(DrawState) <= sizeof(HotState::drawing));

DrawState& draw_state();
// The flip bits of the cell being drawn.
uint8_t& draw_flip();

// Takes `bytes` of the current buffer's primitive area, or null when it has
// no room left (the caller then draws nothing more).
void* prim_take(size_t bytes);

// Ordering-table links as the platform layer makes them (each slot to the
// next, the last to 0; a chain goes in at the head of its slot), kept here
// so that the engine's tables link without the platform's drawing.
void ot_table_clear(uint32_t* table, int32_t count);
void ot_chain_add(uint32_t* entry, void* first, void* last);

// Links the chain first..last at the head of slot `slot` of the current draw
// buffer's ordering table; a slot outside the table links nothing.
void draw_chain_link(int32_t slot, void* first, void* last);

// Starts the current buffer's frame: the prepared primitives unused, the
// primitive area empty, the ordering table cleared. The draw-buffer
// selection of the frame end runs it on the buffer it selects.
void draw_buffer_rewind(DrawBuffer* buffer);

// The page word of a page id as the cache slots and tile pairs give it:
// colour mode in bits 7-8, blend in bits 5-6, x = (id & 15) x 64 and
// y = (id & 16) x 16 (video memory).
uint16_t page_word_of(uint32_t page_id);

}  // namespace galvo
