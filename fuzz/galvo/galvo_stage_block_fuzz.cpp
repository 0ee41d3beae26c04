// GALVO's stage graphics block from the input: its last byte chooses the
// half (odd: the first, side mode 1; even: the second), the rest is the
// block, in a buffer known to the loaders that holds both halves. Converted,
// built into the planes and linked into a frame, its image list uploaded.
// What must hold: a refused block is left byte for byte as it was and no
// block is current; an accepted one has every tile and run on a page of the
// planes (6-31), at most 264 runs, converts again to the same bytes; the
// frame's table walks from its first slot to its end through records of the
// planes and the draw buffer, each met once; an image list refused uploads
// nothing.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

#include "fuzz/support/require.h"
#include "games/galvo/engine/battle/planes/bg_planes.h"
#include "games/galvo/engine/battle/planes/cell_plane.h"
#include "games/galvo/engine/battle/planes/image_lists.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/planes/stage_block.h"
#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/engine/loaders/buffer_room.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/video/vram.h"

namespace {

using namespace galvo;

constexpr uint32_t kBufferBytes = 2 * kStageHalfBytes;
alignas(8) uint8_t g_buffer[kBufferBytes];

uint32_t vram_hash() {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(vram_page(0));
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < size_t(kPageSlots) * kPageBytes; i += 61) h = (h ^ p[i]) * 16777619u;
    return h;
}

bool page_ok(int page) { return page >= kPlaneFirstPage && page <= kPlaneLastPage; }

void check_accepted(const StageBlock& b) {
    for (int n = 0; n < kLayer1Cells; ++n) {
        const uint8_t* c = b.data(b.s32(kHdrLayer1Map) + 4 * n, 4);
        require(c != nullptr, "an accepted block's layer-1 map outside it");
        const int code = c[0] | c[1] << 8;
        if (code != 0) require(page_ok((code >> 8) + b.u8(kHdrLayer1Page)), "a layer-1 tile off the planes' pages");
    }
    for (int n = 0; n < kLayer2Cells; ++n) {
        const uint8_t* c = b.data(b.s32(kHdrLayer2Map) + 4 * n, 4);
        require(c != nullptr, "an accepted block's layer-2 map outside it");
        const int code = c[0] | c[1] << 8;
        if (code != 0) require(page_ok((code >> 6) + b.u8(kHdrLayer2Page)), "a layer-2 tile off the planes' pages");
    }
    require(cell_lists.run_count <= kCellRunsMax, "more than 264 runs");
    for (int r = 0; r < cell_lists.run_count; ++r)
        require(page_ok(cell_lists.runs[r].page_offset + b.u8(kHdrCellPage)), "a run off the planes' pages");
}

// The frame's walk from slot 0: every node a record met once, ending at the
// table's end.
void check_frame() {
    DrawBuffer* d = draw_state().draw_buffer.get();
    std::set<const void*> seen;
    uint32_t link = console::Ref32<uint32_t>(&d->ot[0]).raw();
    for (int n = 0; n < 200000; ++n) {
        const auto* node = static_cast<const uint32_t*>(psx_link_target(link));
        require(seen.insert(node).second, "a record met twice in the frame");
        link = *node;
        if (link == 0) return;
    }
    require(false, "the frame's walk does not end");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    engine_buffer_register(g_buffer, kBufferBytes);
    std::memset(g_buffer, 0, kBufferBytes);
    const bool first = (data[size - 1] & 1) != 0;
    const size_t bytes = size - 1 < kStageHalfBytes ? size - 1 : kStageHalfBytes;
    uint8_t* half = g_buffer + (first ? 0 : kStageHalfBytes);
    std::memcpy(half, data, bytes);
    side_mode = first ? 1 : 0;
    const std::vector<uint8_t> before(half, half + kStageHalfBytes);

    const bool accepted = stage_block_convert(g_buffer);
    if (!accepted) {
        require(std::memcmp(half, before.data(), before.size()) == 0, "a refused block was changed");
        require(!current_stage_block.valid(), "a refused block is current");
        require(cell_lists.run_count == 0, "a refused block left runs");
    } else {
        check_accepted(current_stage_block);
        const std::vector<uint8_t> once(half, half + kStageHalfBytes);
        require(stage_block_convert(g_buffer), "a converted block refused the second time");
        require(std::memcmp(half, once.data(), once.size()) == 0, "a second conversion changed the block");
    }

    bg_lists_clear();
    bg_layer_init(kCellPlane);
    bg_layer_init(kLayer1);
    bg_layer_init(kLayer2);
    cell_plane_build();
    const StageBlock& b = current_stage_block;
    bg1_build(b.data(b.s32(kHdrLayer1Map), int64_t(kLayer1Cells) * 4), kLayer1Cells);
    bg2_build(b.data(b.s32(kHdrLayer2Map), int64_t(kLayer2Cells) * 4), kLayer2Cells);
    draw_buffer_rewind(&draw_buffers[0]);
    plane_order = 0x3210;
    plane_enable_mask = 15;
    stage_cells_place();
    bg1_place();
    bg2_place();
    plane_order_link();
    check_frame();

    const uint32_t vram = vram_hash();
    if (!stage_block_images_upload(g_buffer)) require(vram_hash() == vram, "a refused image list uploaded");
    return 0;
}
