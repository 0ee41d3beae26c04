#include "games/morevant/program/scroll/block_map.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/scroll/map_layers.h"

namespace morevant {

namespace {

using cells::b;
using cells::w;

constexpr uint32_t kFetchMost = 64;  // tiles: the buffer's room

// The mirror word at an address, written only inside the mirror.
void mirror_put(uint32_t address, uint32_t value) {
    address &= 0xFFFF;
    if (address < kMirror || address + 1 >= kMirrorEnd) return;
    cells::set_w(address, value);
}

// A fetch's tile count: the word as the record holds it, 0 or more than the
// buffer holds taken as the buffer's room.
uint32_t fetch_count(uint32_t field) {
    const uint32_t n = w(*reg_d + field);
    return n == 0 || n > kFetchMost ? kFetchMost : n;
}

struct Walk {
    uint16_t block, chunk, metatile, tile;  // scratch $20, $22, $24, $26
};

Walk walk_of_edge(uint32_t edge) {
    Walk k{w(edge + layer::kEdgeBlock), w(edge + layer::kEdgeChunk), w(edge + layer::kEdgeMetatile),
           w(edge + layer::kEdgeTile)};
    return k;
}

void scratch_of(const Walk& k, uint32_t left) {
    cells::set_scratch_w(0x20, k.block);
    cells::set_scratch_w(0x22, k.chunk);
    cells::set_scratch_w(0x24, k.metatile);
    cells::set_scratch_w(0x26, k.tile);
    cells::set_scratch_w(0x28, left);
}

// The pointers of the walk into the record, the tile word read.
uint16_t block_pointer(const Walk& k) {
    const uint16_t p = static_cast<uint16_t>(block_map_word(k.block) | 0x8000);
    cells::set_w(*reg_d + layer::kBlockPointer, p);
    return p;
}
// The word at `base` + `index` in the bank of field `read_bank`, OR 0x8000,
// kept in the pointer field `field`.
uint16_t next_pointer(uint32_t field, uint32_t read_bank, uint16_t base, uint16_t index) {
    const uint8_t bank = b(*reg_d + read_bank);
    const uint16_t p = static_cast<uint16_t>(cells::rom_w(bank, (base + index) & 0xFFFF) | 0x8000);
    cells::set_w(*reg_d + field, p);
    return p;
}
uint16_t tile_word(uint16_t metatile, uint16_t index) {
    return cells::rom_w(b(*reg_d + layer::kMetatileBank), (metatile + index) & 0xFFFF);
}

// The walk of a fetch from the edge's indices: down (a column: the lower
// tile, the lower metatile, the next chunk row, the next block row) or right
// (a row: the right tile, the right metatile, the next chunk column, the next
// block), each tile word into the buffer at i, i stepping through the mask.
void walk(Walk& k, uint32_t& left, uint32_t i, uint16_t mask, uint32_t buffer, bool down) {
    const uint16_t toggle = down ? 4 : 2;
    while (left != 0) {
        const uint16_t block = block_pointer(k);
        do {
            const uint16_t chunk = next_pointer(layer::kChunkPointer, layer::kBlockBank, block, k.chunk);
            do {
                const uint16_t meta = next_pointer(layer::kMetatilePointer, layer::kChunkBank, chunk, k.metatile);
                do {
                    cells::set_w(buffer + i, tile_word(meta, k.tile));
                    if (--left == 0) return;
                    i = ((i + 2) & mask) & 0x7E;
                    k.tile ^= toggle;
                } while ((k.tile & toggle) != 0);
                k.metatile ^= toggle;
            } while ((k.metatile & toggle) != 0);
            if (down) {
                k.chunk = static_cast<uint16_t>((k.chunk + 16) & 0x7E);
            } else {
                k.chunk = static_cast<uint16_t>(k.chunk + 2);
            }
        } while (down ? k.chunk >= 16 : (k.chunk & 0x0E) != 0);
        if (down) {
            k.block = static_cast<uint16_t>(k.block + 0x40);
        } else {
            k.chunk = static_cast<uint16_t>(k.chunk - 16);
            k.block = static_cast<uint16_t>(k.block + 2);
        }
    }
}

// A fetch's start: the record, the edge of the direction's table entry, the
// walk from its indices, the tiles to fetch, the edge's address, the mask.
struct Fetch {
    uint32_t d, edge;
    Walk k;
    uint32_t left;
    uint16_t address, mask;
};

Fetch begin_fetch(uint32_t edges, uint32_t length_field, uint32_t mask_field) {
    Fetch f{};
    f.d = *reg_d;
    f.edge = f.d + cells::rom_b(0, edges + *reg_y.b);
    f.k = walk_of_edge(f.edge);
    f.left = fetch_count(length_field);
    f.address = w(f.edge + layer::kEdgeAddress);
    f.mask = w(f.d + mask_field);
    return f;
}

void finish_walk(Fetch& f, uint32_t i, uint32_t buffer_field, bool down) {
    walk(f.k, f.left, i, f.mask, f.d + buffer_field, down);
    scratch_of(f.k, f.left);
}

}  // namespace

uint16_t block_map_word(uint32_t offset) {
    const uint32_t address = (kBlockMap + (offset & 0xFFFF)) & 0xFFFF;
    if (address < kBlockMapFirst || address + 1 >= kBlockMapEnd) return kEmptyBlock;
    return w(address);
}

void xr_block_map_build() {
    for (uint32_t a = kBlockMapFirst; a < kBlockMapEnd; a += 2) cells::set_w(a, kEmptyBlock);
    uint16_t y = cells::rom_w(kSectionBank, kSectionLists + 2 * w(kStage));
    uint32_t count = cells::rom_b(kSectionBank, y);
    cells::scratch_b(0x26) = static_cast<uint8_t>(count);
    cells::set_scratch_w(0x28, 0);
    cells::set_scratch_w(0x30, 0);
    if (count > kSectionsMax) count = kSectionsMax;
    uint32_t write = 0;
    for (uint32_t k = 0; k < count; ++k) {
        const uint16_t kept = y;
        uint16_t p = cells::rom_w(kSectionBank, (y + 1) & 0xFFFF);
        const uint16_t header = cells::rom_w(kSectionBank, p);
        if (k == 0) {
            cells::set_w(kMapRightLimit, (header & 0xFF) << 8);
            cells::set_w(kMapLowerLimit, header & 0xFF00);
            cells::set_scratch_w(0x30, 1);
        }
        const uint32_t columns = (header & 0xFF) + 1, rows = (header >> 8) + 1;
        cells::set_scratch_w(0x20, header & 0xFF);
        cells::set_scratch_w(0x22, header >> 8);
        for (uint32_t r = 0; r < rows; ++r)
            for (uint32_t c = 0; c < columns; ++c) {
                const uint8_t number = cells::rom_b(kSectionBank, (p + 2) & 0xFFFF);
                p = static_cast<uint16_t>(p + 1);
                if (r < kSectionRows && c < kSectionColumns)
                    cells::set_w(kBlockMap + write + 0x40 * r + 2 * c, 0x8000 | number << 7);
            }
        y = static_cast<uint16_t>(kept + 2);
        write += kSectionStride;
        cells::set_scratch_w(0x28, write);
    }
}

void xr_map_fetch_column() {
    Fetch f = begin_fetch(kColumnEdges, layer::kColumnLength, layer::kColumnMask);
    const uint32_t d = f.d, edge = f.edge;
    const uint16_t address = f.address;
    const uint32_t i = (((((address & 0xFBFF) >> 5) + ((address & 0x800) != 0 ? 0x20 : 0)) * 2) & f.mask) & 0x7E;
    finish_walk(f, i, layer::kColumnBuffer, true);
    const uint16_t top = static_cast<uint16_t>((address & 0x41F) | w(d + layer::kVramBase));
    cells::set_w(d + layer::kColumnAddress, top);
    if (d == kLayer1) {
        uint32_t x = ((top & 0x41F) * 2 + cells::rom_w(0, kMirrorPairs + ((w(edge + layer::kEdgeBlock) & 4) >> 1))) & 0xFFFF;
        const uint32_t buffer = d + layer::kColumnBuffer;
        // 32 tiles or fewer: rows 0-15 and 16-31 of one screen; more: the
        // upper and the lower screen.
        const bool one_screen = w(d + layer::kColumnLength) < 0x21;
        const uint32_t rows = one_screen ? 16 : 32, second = one_screen ? 0xB400 : 0xD000;
        for (uint32_t n = 0; n < rows; ++n, x += 0x40) {
            mirror_put(0xB000 + x, w(buffer + 2 * n));
            mirror_put(second + x, w(buffer + 2 * (n + rows)));
        }
    }
    if (!((d & 0xFF) == 0xA2 && b(kLayer1Mirrored) != 0))
        b(d + layer::kColumnPending) = b(d + layer::kColumnLength) > 0x20 ? 2 : 1;
}

void xr_map_fetch_row() {
    Fetch f = begin_fetch(kRowEdges, layer::kRowLength, layer::kRowMask);
    const uint32_t d = f.d, edge = f.edge;
    const uint16_t address = f.address;
    const uint32_t i = ((((address & 0x41F) + ((address & 0x400) != 0 ? 0x20 : 0)) & f.mask) * 2) & 0x7E;
    finish_walk(f, i, layer::kRowBuffer, false);
    const uint16_t start = static_cast<uint16_t>(((address & 0xBE0) & w(d + layer::kAddressMask)) | w(d + layer::kVramBase));
    cells::set_w(d + layer::kRowAddress, start);
    if (d == kLayer1) {
        const uint32_t x = (start & 0x3E0) * 2 + (start >= 0x800 ? 0x2000 : 0);
        const int q = static_cast<int>((w(edge + layer::kEdgeBlock) & 6) / 2);
        const uint16_t kept_x = *reg_x.w;
        *reg_x.w = static_cast<uint16_t>(x);
        *reg_d = static_cast<uint16_t>(d + layer::kRowPending);
        xr_map_mirror_row(w(kStage) == 0 ? 0 : 1, q);
        *reg_d = static_cast<uint16_t>(d);
        *reg_x.w = kept_x;
    }
    if (!((d & 0xFF) == 0xA2 && b(kLayer1Mirrored) != 0)) b(d + layer::kRowPending) = 2;
}

void xr_map_fetch_row_far() { xr_map_fetch_row(); }

void xr_map_mirror_row(int table, int q) {
    const uint32_t row = *reg_d + (layer::kRowBuffer - layer::kRowPending);
    const uint32_t x = *reg_x.w;
    static constexpr uint32_t kScreens[4] = {0xB000, 0xB800, 0xC000, 0xC800};
    // Screens q and q + 1 (mod 4) take the two halves on view; table B also
    // copies the first of them into screen q + 2.
    const uint32_t first_screen = (q & 1) == 0 ? kScreens[q & 3] : kScreens[(q + 1) & 3];
    const uint32_t second_screen = (q & 1) == 0 ? kScreens[(q + 1) & 3] : kScreens[q & 3];
    const uint32_t extra = kScreens[(q + 2) & 3];
    for (uint32_t k = 0; k < 32; ++k) {
        const uint16_t first = w(row + 2 * k), second = w(row + 2 * (32 + k));
        mirror_put(first_screen + x + 2 * k, first);
        mirror_put(second_screen + x + 2 * k, second);
        if (table != 0) mirror_put(extra + x + 2 * k, (q & 1) == 0 ? first : second);
    }
}

}  // namespace morevant
