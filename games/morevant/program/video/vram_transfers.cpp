/*
 * Fills, unpacks and uploads tile data, taking the processor's register images as arguments and
 * low work-RAM cells as pointers and counters. Data goes to video memory through the data port or
 * straight into the VRAM image, or it waits in the map buffer for a later send. Several entry
 * points only prepare X, Y or $2115 and then enter a shared loop, so a direct call to such a loop
 * needs those set beforehand.
 */
#include "games/morevant/program/video/vram_transfers.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/machine/w65_ops.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/port/video/vram/data_port.h"
#include "games/morevant/program/data/transfer_tables.h"
#include "games/morevant/program/runtime/cells.h"

namespace morevant {
namespace {

constexpr uint32_t kLastWordOffset = kMapBufferBytes - 2;
constexpr uint32_t kStreamRepeat = 0x40;
constexpr uint32_t kStreamCount = 0x3F;
constexpr uint32_t kBankBytes = 0x10000;

// The map-buffer word at byte offset `offset` (not written past the buffer).
void map_buffer_put(uint32_t offset, uint32_t value) {
    // An offset of 0x7FF is refused too, since the word's second byte would fall outside the
    // buffer.
    if (offset > kLastWordOffset) return;
    wr16(wram7f(kMapBuffer + offset), value);
}

uint8_t* ppu(uint32_t reg) { return ppu_reg(reg); }

}  // namespace

void port_tile_reconvert_request(int request) {
    switch (request) {
        case 1: video.char_area_flag = 1; break;
        case 2: video.bg3_refresh_flag = 1; break;
        case 3: video.area6000_refresh_flag = 1; break;
        default: break;
    }
}

void xr_fill_map_buffer() {
    *reg_x.w = static_cast<uint16_t>(kLastWordOffset);
    xr_fill_map_buffer_down();
}

void xr_fill_map_buffer_range() { xr_fill_map_buffer_down(); }

void xr_fill_map_buffer_down() {
    // X passes from 0 to 0xFFFE, whose bit 15 ends the loop after the word at 0 is stored. An X of
    // 0x8000 or more at entry stores nothing.
    while ((*reg_x.w & 0x8000) == 0) {
        map_buffer_put(*reg_x.w, *reg_a.w);
        *reg_x.w = static_cast<uint16_t>(*reg_x.w - 2);
    }
}

void xr_vram_port_preset() {
    *ppu(0x2115) = 0x80;
    vram_address_set(0);
    vram_data_set(*reg_a.w);
}

void xr_vram_port_preset_20() {
    *reg_a.w = 0x0020;
    xr_vram_port_preset();
}

void xr_vram_upload_by_offset() {
    *ppu(0x2115) = 0x80;
    *reg_x.w = *reg_a.b;
    xr_vram_upload();
}

void xr_vram_upload_by_index() {
    *ppu(0x2115) = 0x80;
    // Records are 7 bytes long, so A = 3 gives X = 24 - 3 = 21.
    cells::set_scratch_w(0x20, *reg_a.w);
    *reg_x.w = static_cast<uint16_t>(8 * *reg_a.w - *reg_a.w);
    xr_vram_upload();
}

void xr_vram_upload() {
    *reg_d = 0;
    // A record holds 3 bytes of source pointer, 2 of VRAM word address and 2 of word count.
    const uint8_t* record =
        transfer_table_bytes(kVramUploadTableAt, kVramUploadTableBytes, *reg_x.w, kVramUploadRecordBytes);
    if (record == nullptr) return;
    uint8_t* pointer = direct_cell(0x20);
    pointer[0] = record[0], pointer[1] = record[1], pointer[2] = record[2];
    vram_address_set(rd16(record + 3));
    *reg_x.w = rd16(record + 5);
    *reg_y.w = 0;
    vram_block_counter = 0;
    while (*reg_x.w != 0) {
        uint16_t word = 0;
        w65_load16_long(&word, pointer, pointer[2], *reg_y.w);
        vram_data_set(word);
        // Tested for each word, as a record can cross regions: address 0x3FFF raises request 1,
        // 0x4000 raises 1 and 2.
        switch (*ppu(0x2117) >> 4) {
            case 2: case 3: port_tile_reconvert_request(1); break;
            case 4: case 5: port_tile_reconvert_request(1), port_tile_reconvert_request(2); break;
            case 6: case 7: port_tile_reconvert_request(3); break;
            default: break;
        }
        vram_data_write();
        *reg_y.w = static_cast<uint16_t>(*reg_y.w + 2);
        *reg_x.w = static_cast<uint16_t>(*reg_x.w - 1);
    }
}

void xr_copy_tilemap_rect() {
    *reg_d = 0;
    const uint32_t r = kTilemapRects + *reg_a.b;
    cells::set_scratch_w(0x26, cells::rom_w(0, r));
    uint8_t* source = direct_cell(0x20);
    source[0] = cells::rom_b(0, r + 2), source[1] = cells::rom_b(0, r + 3), source[2] = cells::rom_b(0, r + 4);
    cells::set_scratch_w(0x24, cells::rom_w(0, r + 5));
    uint32_t index = 0;
    while (cells::scratch_w(0x24) != 0) {
        uint32_t address = cells::scratch_w(0x26);
        for (int i = 0; i < 16; ++i) {
            uint16_t word = 0;
            w65_load16_long_paged(&word, source, index);
            vram_data_set(word);
            vram_put_word(address, word);
            address = (address + 1) & 0xFFFF;
            vram_address_set(address);
            index = (index + 2) & 0xFFFF;
        }
        // Rows are 16 words long but start 0x20 words apart in the map, such as 0x5000 then
        // 0x5020, while the source index runs straight on.
        cells::set_scratch_w(0x26, cells::scratch_w(0x26) + 0x20);
        cells::set_scratch_w(0x24, cells::scratch_w(0x24) - 1u);
    }
}

void xr_unpack_map_stream() {
    *reg_y.w = *reg_x.w;
    xr_decode_map_stream();
}

void xr_unpack_map_stream_by_index() {
    *reg_y.w = cells::rom_w(kMapStreamBank, kMapStreamTable + *reg_a.b);
    xr_decode_map_stream();
}

void xr_decode_map_stream() {
    // Y wraps at 16 bits, so without this count a stream lacking a 0 command could run forever.
    // The limit is checked between commands.
    uint32_t read = 0;  // bytes taken from the stream
    auto take8 = [&] {
        const uint8_t v = cells::rom_b(kMapStreamBank, *reg_y.w);
        *reg_y.w = static_cast<uint16_t>(*reg_y.w + 1);
        ++read;
        return v;
    };
    auto word_at_y = [] { return cells::rom_w(kMapStreamBank, *reg_y.w); };
    while (read < kBankBytes) {
        const uint8_t c = take8();
        if (c == 0) break;
        // In hex, 43 00 01 34 12 stores 0x1234 at offsets 0x100, 0x102 and 0x104, while 02 00 01
        // 34 12 78 56 stores 0x1234 at 0x100 and 0x5678 at 0x102.
        const bool repeat = (c & kStreamRepeat) != 0;
        cells::set_scratch_w(0x20, c & kStreamCount);
        *reg_x.w = word_at_y();
        *reg_y.w = static_cast<uint16_t>(*reg_y.w + 2);
        read += 2;
        do {
            map_buffer_put(*reg_x.w, word_at_y());
            if (!repeat) *reg_y.w = static_cast<uint16_t>(*reg_y.w + 2), read += 2;
            *reg_x.w = static_cast<uint16_t>(*reg_x.w + 2);
            // Only the low byte is tested, and after the decrement, so a count of 0 (command 0x40
            // or 0x80) runs 256 times.
            cells::set_scratch_w(0x20, cells::scratch_w(0x20) - 1u);
        } while (cells::scratch_b(0x20) != 0);
        if (repeat) *reg_y.w = static_cast<uint16_t>(*reg_y.w + 2), read += 2;
    }
    // A nonzero cell makes xr_map_buffer_upload send the buffer; the destination and length cells
    // it reads are not set here.
    cells::b(kMapBufferGo) = static_cast<uint8_t>(cells::b(kMapBufferGo) + 1);
}

}  // namespace morevant
