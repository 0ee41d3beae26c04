/*
 * Everything here works on the buffer that `draw_buffer_rewind` selects: `prim_take` hands out its
 * primitive area front to back, and `draw_chain_link` hangs the finished primitives in its
 * ordering table. Run the rewind first, since both do nothing useful while no buffer is set.
 */
#include "games/galvo/engine/draw/draw_state.h"

#include "games/galvo/engine/video/vram.h"

namespace galvo {

DrawBuffer draw_buffers[2];

DrawState& draw_state() { return *reinterpret_cast<DrawState*>(hot_state().drawing); }

uint8_t& draw_flip() { return draw_state().draw_flip; }

void* prim_take(size_t bytes) {
    DrawState& ds = draw_state();
    DrawBuffer* buffer = ds.draw_buffer.get();
    uint8_t* next = ds.prim_next.get();
    if (buffer == nullptr || next == nullptr) return nullptr;
    // Rounded up to whole words so that the next primitive stays aligned: 10 bytes take 12.
    bytes = (bytes + 3) & ~size_t(3);
    uint8_t* const end = buffer->prims + kDrawPrimAreaBytes;
    // The request is compared with the room left, so `prim_next` moves only when all of it fits.
    if (next < buffer->prims || next > end || size_t(end - next) < bytes) return nullptr;
    ds.prim_next = next + bytes;
    return next;
}

void ot_table_clear(uint32_t* table, int32_t count) {
    if (count < 1) return;
    for (int32_t i = 0; i + 1 < count; ++i) table[i] = psx_link_to(&table[i + 1]);
    table[count - 1] = 0;
}

void ot_chain_add(uint32_t* entry, void* first, void* last) {
    // The old head must be saved in `last` before the entry is overwritten, or the rest of the
    // slot would be lost.
    static_cast<PsxPrim*>(last)->link = *entry;
    *entry = psx_link_to(first);
}

void draw_chain_link(int32_t slot, void* first, void* last) {
    DrawBuffer* buffer = draw_state().draw_buffer.get();
    if (buffer == nullptr || slot < 0 || slot >= kDrawOtSlots) return;
    ot_chain_add(&buffer->ot[slot], first, last);
}

void draw_buffer_rewind(DrawBuffer* buffer) {
    buffer->modes_used = 0;
    buffer->sprites_used = 0;
    buffer->planes_linked = 0;
    ot_table_clear(buffer->ot, kDrawOtSlots);
    DrawState& ds = draw_state();
    ds.draw_buffer = buffer;
    ds.prim_next = buffer->prims;
}

uint16_t page_word_of(uint32_t page_id) {
    // Ids of the columns left of x 64 have no storage: colour mode 3 samples
    // nothing instead of a slot number below 0.
    if ((page_id & 15) == 0) return uint16_t(3u << 7);
    // Page id 31 gives x = 15 x 64 = 960 and y = 16 x 16 = 256, with colour mode and blend 0.
    return tpage_id(int32_t((page_id >> 7) & 3), int32_t((page_id >> 5) & 3), int32_t(page_id & 15) * 64,
                    int32_t(page_id & 16) * 16);
}

}  // namespace galvo
