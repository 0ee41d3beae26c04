/*
 * Keeps the edges of the three layers in step with their scroll positions and has the newly
 * visible tiles fetched. Each frame the tracking compares scroll with streamed position and queues
 * events; serving them fetches the strip under an edge, then steps the enabled edges of that
 * record. Stage start runs the same column fetch in a loop to draw the first screen. The routines
 * find their record through *reg_d, so it must be set before a call; the init, start and frame
 * routines restore it at the end.
 */
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/scroll/block_map.h"
#include "games/morevant/program/scroll/map_layers.h"
#include "games/morevant/program/video/upload_requests.h"

namespace morevant {

namespace {

using cells::b;
using cells::w;

constexpr uint32_t kRecords[3] = {kLayer1, kLayer2, kLayer3};
constexpr uint32_t kEdges[4] = {layer::kEdgeLeft, layer::kEdgeRight, layer::kEdgeTop, layer::kEdgeBottom};
// Runs parallel to kEdges: entry k is the enable bit of edge k, so both must keep one order.
constexpr uint8_t kEdgeBits[4] = {layer::kLeftBit, layer::kRightBit, layer::kTopBit, layer::kBottomBit};

uint16_t tilemap_address(uint16_t x, uint16_t y) {
    // For x = 0x128, y = 0x50: column 5, row bits 0x140 and right-screen bit 0x400 give 0x545.
    // Higher bits of x and y drop out, which makes the map repeat every 512 pixels.
    return static_cast<uint16_t>(((x & 0xFF) >> 3) | (y & 0xF8) << 2 | (x & 0x100) << 2 | (y & 0x100) << 3);
}

void set_position(uint16_t x, uint32_t edge_offset, uint16_t y) {
    const uint32_t d = *reg_d, e = d + edge_offset;
    cells::set_w(e + layer::kEdgeAddress, (tilemap_address(x, y) & w(d + layer::kAddressMask)) | w(d + layer::kVramBase));
    cells::set_scratch_w(0x20, x);
    cells::set_scratch_w(0x22, y);
    // The 1 added to each block index and the 0x42 taken off (a row of 0x40 and a column of 2)
    // cancel out, but let x or y just below 0 wrap to the block before the base. For x = 0x230, y
    // = 0x110: 6 + 0x80 - 0x42 = 0x44, one row down and two columns across.
    const uint16_t block = static_cast<uint16_t>(((((x >> 8) + 1) * 2) & 0xFE) + (((y + 0x100) & 0xFF00) >> 2) - 0x42 +
                                                 w(d + layer::kBlockBase));
    cells::set_w(e + layer::kEdgeBlock, block);
    // The indices are byte offsets into tables of words, so columns count in twos. x = 0x38 gives
    // 2 in all three fields: second chunk (32), second metatile (16), second tile (8), together 56
    // pixels.
    cells::set_w(e + layer::kEdgeChunk, ((x >> 4) & 0x0E) | ((y >> 1) & 0x70));
    cells::set_w(e + layer::kEdgeMetatile, ((x >> 3) & 2) | ((y >> 2) & 4));
    cells::set_w(e + layer::kEdgeTile, ((x >> 2) & 2) | ((y >> 1) & 4));
}

// The edge set's pair for the edge at edge-set offset `set` placed.
void place(uint32_t edge_offset, uint32_t set) {
    const uint32_t d = *reg_d;
    cells::scratch_b(0x30) = static_cast<uint8_t>(edge_offset);
    const uint16_t y = static_cast<uint16_t>(w(d + layer::kScrollY) + cells::rom_w(0, kEdgeSets + 2 + set));
    const uint16_t x = static_cast<uint16_t>(w(d + layer::kScrollX) + cells::rom_w(0, kEdgeSets + set));
    set_position(x, edge_offset, y);
}

void place_edges(uint32_t set) {
    // The set's pairs lie in the order of kEdges, 4 bytes each.
    for (uint32_t edge : kEdges) {
        place(edge, set & 0xFFFF);
        set += 4;
    }
}

void config(uint32_t c) {
    const uint32_t d = *reg_d, at = kLayerConfigs + c;
    // Only the high byte is written here, as for the tile-map base and the screen toggle; their
    // low bytes keep what the record held.
    b(d + layer::kBlockBase + 1) = cells::rom_b(0, at);
    b(d + layer::kVramBase + 1) = cells::rom_b(0, at + 1);
    cells::set_w(d + layer::kAddressMask, cells::rom_w(0, at + 2));
    b(d + layer::kScreenToggle + 1) = cells::rom_b(0, at + 4);
    b(d + layer::kColumnLength) = cells::rom_b(0, at + 5);
    b(d + layer::kRowLength) = cells::rom_b(0, at + 6);
    b(d + layer::kBlockBank) = cells::rom_b(0, at + 7);
    b(d + layer::kChunkBank) = cells::rom_b(0, at + 8);
    b(d + layer::kMetatileBank) = cells::rom_b(0, at + 9);
    b(d + layer::kColumnMask) = cells::rom_b(0, at + 10);
    b(d + layer::kRowMask) = cells::rom_b(0, at + 11);
    b(d + layer::kEdgeEnable) = cells::rom_b(0, at + 12);
}

// One axis of the tracking: scroll word, streamed word, the queue and its
// write index.
void track(uint32_t scroll, uint32_t streamed, uint32_t queue, uint32_t write) {
    const uint32_t d = *reg_d;
    uint16_t diff = static_cast<uint16_t>(w(d + scroll) - w(d + streamed));
    uint16_t direction = 0;
    if ((diff & 0x8000) != 0) {
        direction = 1;
        diff = static_cast<uint16_t>(-diff);
    }
    // The threshold below the 8-pixel step keeps small back-and-forth moves from queueing events:
    // scroll 0x106 against 0x100 queues one and moves the streamed position to 0x108, and the
    // opposite event then needs scroll 0x102 or less. A larger jump is caught up by one event a
    // call.
    if (diff < 6) return;
    const uint8_t at = b(write);
    // No test for a full queue: equal indices mean empty, so 16 waiting events would look like
    // none. The frame pass adds at most three per axis and serves them all before it ends.
    cells::set_w(queue + at, d);
    cells::set_w(queue + at + 2, direction);
    b(write) = static_cast<uint8_t>((at + 4) & 0x3F);
    cells::set_w(d + streamed, w(d + streamed) + cells::rom_w(0, kStreamSteps + 2 * direction));
}

// The events of one axis served.
void serve(uint32_t queue, uint32_t read, uint32_t write, uint32_t direction_field, uint32_t enables,
           void (*fetch)(), void (*step)()) {
    while (b(read) != b(write)) {
        const uint8_t at = b(read);
        *reg_d = w(queue + at);
        const uint8_t direction = b(queue + at + 2);
        // Stored before the step, which reads the direction from the record and not from the
        // queue.
        b(*reg_d + direction_field) = direction;
        b(read) = static_cast<uint8_t>((at + 4) & 0x3F);
        // The fetch uses the edge where it stands, so it must come before the step. A disabled
        // edge on this side skips the fetch only; the step still moves the other enabled edges.
        if ((cells::rom_b(0, enables + direction) & b(*reg_d + layer::kEdgeEnable)) != 0) {
            *reg_y.w = direction;
            fetch();
        }
        step();
    }
}

void edge_left(uint32_t e) {
    const uint8_t old = b(e);
    // Column 0 wraps to 31 and flips the left/right screen bit, with the row untouched: 0x0420
    // becomes 0x003F.
    if ((old & 0x1F) == 0) {
        b(e) = old | 0x1F;
        b(e + 1) ^= 4;
    } else {
        b(e) = static_cast<uint8_t>(old - 1);
    }
    const uint8_t t = b(e + layer::kEdgeTile);
    b(e + layer::kEdgeTile) = t ^ 2;
    // Tile, metatile and chunk act as digits of one position: a second half just becomes the
    // first, while a first half borrows from the next larger unit, down to the block.
    if ((t & 2) != 0) return;
    const uint8_t m = b(e + layer::kEdgeMetatile);
    b(e + layer::kEdgeMetatile) = m ^ 2;
    if ((m & 2) != 0) return;
    if ((b(e + layer::kEdgeChunk) & 0x0E) != 0) {
        b(e + layer::kEdgeChunk) = static_cast<uint8_t>(b(e + layer::kEdgeChunk) - 2);
    } else {
        b(e + layer::kEdgeChunk) |= 0x0E;
        cells::set_w(e + layer::kEdgeBlock, w(e + layer::kEdgeBlock) - 2);
    }
}

void edge_right(uint32_t e) {
    const uint8_t old = b(e);
    if ((old & 0x1F) == 0x1F) {
        b(e) = old & 0xE0;
        b(e + 1) ^= 4;
    } else {
        b(e) = static_cast<uint8_t>(old + 1);
    }
    const uint8_t t = b(e + layer::kEdgeTile);
    b(e + layer::kEdgeTile) = t ^ 2;
    if ((t & 2) == 0) return;
    const uint8_t m = b(e + layer::kEdgeMetatile);
    b(e + layer::kEdgeMetatile) = m ^ 2;
    if ((m & 2) == 0) return;
    // Only the column bits wrap: chunk 0x2E becomes 0x20 and the block moves one word right.
    if ((b(e + layer::kEdgeChunk) & 0x0E) == 0x0E) {
        b(e + layer::kEdgeChunk) &= 0x70;
        cells::set_w(e + layer::kEdgeBlock, w(e + layer::kEdgeBlock) + 2);
    } else {
        b(e + layer::kEdgeChunk) = static_cast<uint8_t>(b(e + layer::kEdgeChunk) + 2);
    }
}

void edge_up(uint32_t d, uint32_t e) {
    const uint16_t old = w(e);
    uint16_t v = static_cast<uint16_t>(old - 32);
    // Row 31 after the subtraction means row 0 was left and the borrow spoiled the higher bits, so
    // the address is rebuilt from the old one. With toggle 0x0800, 0x0005 becomes 0x0BE5.
    if (((v >> 5) & 31) == 31) v = static_cast<uint16_t>((old ^ w(d + layer::kScreenToggle)) | 0x3E0);
    cells::set_w(e, v);
    b(e + layer::kEdgeTile) ^= 4;
    if ((b(e + layer::kEdgeTile) & 4) == 0) return;
    b(e + layer::kEdgeMetatile) ^= 4;
    if ((b(e + layer::kEdgeMetatile) & 4) == 0) return;
    const uint8_t c = static_cast<uint8_t>((b(e + layer::kEdgeChunk) - 16) & 0x7E);
    b(e + layer::kEdgeChunk) = c;
    // A wrapped row shows as 0x70 or more: chunk 0x06 becomes 0x76, and the block goes up one map
    // row of 32 words.
    if (c >= 0x70) cells::set_w(e + layer::kEdgeBlock, w(e + layer::kEdgeBlock) - 0x40);
}

void edge_down(uint32_t d, uint32_t e) {
    const uint16_t old = w(e);
    uint16_t v = static_cast<uint16_t>(old + 32);
    // The reverse wrap: with toggle 0x0800, 0x03E5 becomes 0x0805, row 0 of the other screen.
    if (((v >> 5) & 31) == 0) v = static_cast<uint16_t>((old ^ w(d + layer::kScreenToggle)) & 0xFC1F);
    cells::set_w(e, v);
    b(e + layer::kEdgeTile) ^= 4;
    if ((b(e + layer::kEdgeTile) & 4) != 0) return;
    b(e + layer::kEdgeMetatile) ^= 4;
    if ((b(e + layer::kEdgeMetatile) & 4) != 0) return;
    const uint8_t c = static_cast<uint8_t>((b(e + layer::kEdgeChunk) + 16) & 0x7E);
    b(e + layer::kEdgeChunk) = c;
    if (c < 16) cells::set_w(e + layer::kEdgeBlock, w(e + layer::kEdgeBlock) + 0x40);
}

}  // namespace

void xr_map_tilemap_address() { *reg_a.w = tilemap_address(*reg_a.w, *reg_y.w); }

void xr_map_edge_set_position() { set_position(*reg_a.w, *reg_x.w, *reg_y.w); }
void xr_map_edge_set_position_far() { xr_map_edge_set_position(); }

void xr_map_edge_block_indices() {
    // The whole edge but its address word, which is kept.
    const uint32_t e = *reg_d + *reg_x.w;
    const uint16_t address = w(e);
    set_position(*reg_a.w, *reg_x.w, *reg_y.w);
    cells::set_w(e, address);
}

void xr_map_edge_place() {
    place(*reg_a.w, *reg_x.w);
    *reg_x.w = static_cast<uint16_t>(*reg_x.w + 4);
}

void xr_map_layer_place_edges() { place_edges(*reg_a.b); }
void xr_map_layer_config() { config(*reg_a.b); }

void xr_map_layers_init() {
    const uint16_t d = *reg_d;
    const uint8_t stage = b(kStage);
    uint8_t q = cells::rom_b(0, kLayerConfigs + stage);
    for (uint32_t k = 0; k < 3; ++k) {
        *reg_d = static_cast<uint16_t>(kRecords[k]);
        // All records are configured before any edge is placed, because placing reads the address
        // mask, tile-map base and block base.
        config(cells::rom_b(0, (kLayerConfigs + q + k) & 0xFFFF));
    }
    q = cells::rom_b(0, kEdgeSets + stage);
    for (uint32_t k = 0; k < 3; ++k) {
        *reg_d = static_cast<uint16_t>(kRecords[k]);
        place_edges(cells::rom_b(0, (kEdgeSets + q + k) & 0xFFFF));
    }
    *reg_d = d;
}

void xr_map_layers_start() {
    if (*direct_cell(kBgModeLess1) != 0) return;
    const uint16_t d = *reg_d;
    xr_map_layers_init();
    b(kLayersLeft) = 3;
    // Each stage has four bytes: the start column counts of the three layers, then the mirrored
    // flag.
    const uint8_t quad = static_cast<uint8_t>(b(kStage) * 4);
    b(kLayer1Mirrored) = cells::rom_b(0, kMirroredFlags + quad);
    for (uint32_t k = 0; k < 3; ++k) {
        *reg_d = static_cast<uint16_t>(kRecords[k]);
        const uint8_t n = cells::rom_b(0, kStartColumns + quad + k);
        b(kColumnsLeft) = n;
        // The record holds one pending column, so each is uploaded before the next fetch. The left
        // edge is the one walked across the screen, by edge_right directly, which does not look at
        // the enable bits.
        for (; b(kColumnsLeft) != 0; --b(kColumnsLeft)) {
            *reg_y.w = 1;
            xr_map_fetch_column();
            edge_right(*reg_d + layer::kEdgeLeft);
            xr_scroll_strips_upload_entry();
        }
        --b(kLayersLeft);
    }
    // The drawing left each left edge as many tiles to the right as columns were drawn; this puts
    // it back at the scroll position.
    xr_map_layers_init();
    if (b(kLayer1Mirrored) != 0) {
        // The 256-pixel page of the scroll x and the one after it, modulo 4: page 3 requests 9,
        // then 6. Both use the same cell, so the first is run before the second is written.
        const uint8_t page = b(kLayer1 + layer::kScrollX + 1);
        b(kGfxRequests) = static_cast<uint8_t>((page & 3) + 6);
        xr_gfx_requests_entry();
        b(kGfxRequests) = static_cast<uint8_t>(((page + 1) & 3) + 6);
        xr_gfx_requests_entry();
    }
    *reg_d = d;
}

void xr_map_stream_frame() {
    const uint16_t d = *reg_d;
    for (uint32_t record : kRecords) {
        *reg_d = static_cast<uint16_t>(record);
        if (b(record + layer::kEdgeEnable) != 0 || b(record + layer::kColumnPending) != 0) {
            xr_map_track_scroll_x();
            xr_map_track_scroll_y();
        }
    }
    // Columns come first: their step also shifts the top and bottom edges sideways, so a row
    // fetched in the same frame starts from the new column.
    serve(kQueueX, kQueueXRead, kQueueXWrite, layer::kDirectionX, kColumnEnables, xr_map_fetch_column,
          xr_map_edges_step_x);
    serve(kQueueY, kQueueYRead, kQueueYWrite, layer::kDirectionY, kRowEnables, xr_map_fetch_row,
          xr_map_edges_step_y);
    *reg_d = d;
}

void xr_map_track_scroll_x() { track(layer::kScrollX, layer::kStreamedX, kQueueX, kQueueXWrite); }
void xr_map_track_scroll_y() { track(layer::kScrollY, layer::kStreamedY, kQueueY, kQueueYWrite); }

void xr_map_edges_step_x() {
    const uint32_t d = *reg_d;
    const bool left = b(d + layer::kDirectionX) != 0;
    for (int k = 0; k < 4; ++k) {
        // Top and bottom edges move sideways too, since each holds the column its row starts at.
        if ((b(d + layer::kEdgeEnable) & kEdgeBits[k]) == 0) continue;
        if (left) edge_left(d + kEdges[k]);
        else edge_right(d + kEdges[k]);
    }
}

void xr_map_edges_step_y() {
    const uint32_t d = *reg_d;
    const bool up = b(d + layer::kDirectionY) != 0;
    for (int k = 0; k < 4; ++k) {
        if ((b(d + layer::kEdgeEnable) & kEdgeBits[k]) == 0) continue;
        if (up) edge_up(d, d + kEdges[k]);
        else edge_down(d, d + kEdges[k]);
    }
}

void xr_map_edge_left() {
    if ((*reg_a.b & b(*reg_d + layer::kEdgeEnable)) != 0) edge_left(*reg_d + *reg_x.w);
}
void xr_map_edge_up() {
    if ((*reg_a.b & b(*reg_d + layer::kEdgeEnable)) != 0) edge_up(*reg_d, *reg_d + *reg_x.w);
}
// Unlike the left and up entries, these two do not test an enable bit.
void xr_map_edge_right() { edge_right(*reg_d + *reg_x.w); }
void xr_map_edge_down() { edge_down(*reg_d, *reg_d + *reg_x.w); }

}  // namespace morevant
