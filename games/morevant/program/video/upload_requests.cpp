/*
 * Moves prepared graphics and map data into video memory when a request cell is nonzero. Mode,
 * source, count, step and start address go into the register images first, because helpers such as
 * dma_from_wram take no arguments and depend on what was set before. Graphics requests and page
 * scrolling share send_gfx_record, while the layer strips find their data through D. The clear
 * request's cell must keep its value until the chosen routine has run.
 */
#include "games/morevant/program/video/upload_requests.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/video/vram/data_port.h"
#include "games/morevant/port/video/vram/dma.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/video/byte_tilemap.h"
#include "games/morevant/program/video/vram_transfers.h"

namespace morevant {
namespace {

constexpr uint8_t kTwoRegisters = 0x01, kOneRegister = 0x00, kTwoFixed = 0x09, kOneFixed = 0x08, kFromVram = 0x81;
constexpr uint8_t kStepAfterHigh = 0x80, kStepBy32 = 0x81, kStepAfterLow = 0x00;
constexpr uint32_t kMapFirstRowWord = 0x2312;
constexpr int kFillWords = 0x1000;

// Channel 0's images: mode, destination register, source, byte count.
void channel0(uint8_t mode, uint32_t reg, uint32_t source, uint32_t bytes) {
    *dma_reg(0x4300) = mode;
    *dma_reg(0x4301) = ppu_bbus_byte(reg);
    wr24(dma_reg(0x4302), source);
    wr16(dma_reg(0x4305), bytes);
}
void vmain(uint8_t v) { *ppu_reg(0x2115) = v; }
void enable() { *io_reg(0x420B) = 1; }

// The five bytes of a record after its VRAM address: source and count.
void channel0_from_record(uint32_t record) {
    // Bytes 2 to 6 of the record replace the source and count that channel0 wrote, so this must
    // run after channel0.
    for (uint32_t i = 0; i < 5; ++i) *dma_reg(0x4302 + i) = cells::rom_b(0, record + 2 + i);
}

// One strip of 32 words from D + field at VRAM word `address`.
void strip(uint32_t address, uint8_t step, uint32_t field) {
    vram_address_set(address);
    vmain(step);
    channel0(kTwoRegisters, 0x2118, (*reg_d + field) & 0xFFFF, 0x40);
    enable();
    dma_from_wram();
}

// A layer record's pair of strips: pending byte, address word, strips A and B
// and the second strip's address bit.
void strip_pair(uint32_t pending, uint32_t address, uint32_t a, uint32_t b, uint32_t other, uint8_t step) {
    const uint8_t count = cells::b(*reg_d + pending);
    if (count == 0) return;
    cells::b(*reg_d + pending) = 0;
    const uint16_t first = cells::w(*reg_d + address);
    strip(first, step, a);
    // A count of 1 sends strip A alone, other nonzero counts send both. The XOR flips one address
    // bit for B: 0x5C20 ^ 0x0800 = 0x5420.
    if (count != 1) strip(first ^ other, step, b);
}

// A graphics record of ROM 00:$8870 / $8871 by index, sent.
void send_gfx_record(uint32_t index) {
    vmain(kStepAfterHigh);
    const uint32_t o = cells::rom_b(0, kGfxRecordOffsets + index);
    const uint32_t record = kGfxRecords + o;
    vram_address_set(cells::rom_w(0, record));
    channel0_from_record(record);
    enable();
    dma_table_entry(o);
}

}  // namespace

void xr_mode7_map_upload() {
    const uint8_t m = cells::b(kMode7MapRequest);
    if (m == 0) return;
    cells::b(kMode7MapRequest) = 0;
    const uint32_t record = kMode7Records + cells::rom_b(0, kMode7RecordOffsets + m);
    channel0(kOneRegister, 0x2118, 0, 0);
    vmain(kStepAfterLow);
    vram_address_set(cells::rom_w(0, record));
    channel0_from_record(record);
    enable();
    dma_text_bytes();
}

void xr_scroll_strips_upload() {
    // xr_layer_strips_upload finds its record through D, so D is pointed at the three records and
    // then restored for the caller.
    const uint16_t d = *reg_d;
    for (uint32_t record : kLayerRecords) {
        *reg_d = static_cast<uint16_t>(record);
        xr_layer_strips_upload();
    }
    *reg_d = d;
}

void xr_scroll_strips_upload_entry() { xr_scroll_strips_upload(); }

void xr_layer_strips_upload() {
    // The strips of 0x40 bytes fill the record: A at 0x53-0x92, B at 0x93-0xD2, the second pair up
    // to 0x155, with records 0x156 bytes apart. The first pair runs down columns, the second along
    // rows.
    strip_pair(0x50, 0x51, 0x53, 0x93, 0x0800, kStepBy32);
    strip_pair(0xD3, 0xD4, 0xD6, 0x116, 0x0400, kStepAfterHigh);
}

void xr_gfx_requests() {
    xr_gfx_request(0);
    xr_gfx_request(1);
}

void xr_gfx_requests_entry() { xr_gfx_requests(); }

void xr_gfx_request(uint32_t n) {
    const uint32_t cell = kGfxRequests + (n & 1);
    const uint8_t r = cells::b(cell);
    if (r == 0) return;
    cells::b(cell) = 0;
    // Below 0x80 whole words are sent, 0x80-0x89 and 0x94 send words from a fixed source, the rest
    // high bytes only. Bit 7 is then dropped, so 0x05 and 0x85 send the same record in different
    // ways.
    if (r < 0x80) channel0(kTwoRegisters, 0x2118, 0, 0);
    else if (r == 0x94 || r < 0x8A) channel0(kTwoFixed, 0x2118, 0, 0);
    else channel0(kOneRegister, 0x2119, 0, 0);
    send_gfx_record(r & 0x7F);
}

void xr_scroll_gfx_upload() {
    if (cells::b(kScrollGfxOn) == 0) return;
    const uint8_t page = cells::b(kScrollPage);
    // The difference counts as signed, so 0xFF to 0x00 is a step forward. Forward sends the page
    // ahead, back the page itself: 5 after 4 gives p = 6 and record (6 & 3) + 6 = 8; 3 after 4
    // gives record 9.
    const uint8_t d = static_cast<uint8_t>(page - cells::b(kScrollPageSent));
    if (d == 0) return;
    const uint8_t p = static_cast<uint8_t>((d & 0x80) == 0 ? page + 1 : page);
    channel0(kTwoRegisters, 0x2118, 0, 0);
    send_gfx_record((p & 3u) + 6);
    cells::b(kScrollPageSent) = page;
}

void xr_vram_clear_request() {
    const uint8_t v = cells::b(kVramClearRequest);
    if (v == 0) return;
    switch (v >> 1) {
        case 1: xr_mode7_block_write(); break;
        case 2: case 3: case 4: case 6: xr_vram_fill(); break;
        case 5: xr_vram_readback(); break;
        default: break;
    }
    // Cleared last, because xr_vram_fill reads the cell again to choose its page.
    cells::b(kVramClearRequest) = 0;
}

void xr_vram_fill() {
    static constexpr uint8_t kPages[5] = {0x10, 0x20, 0x30, 0x00, 0x00};
    // Requests 4, 6 and 8 give k = 0, 1, 2 and words 0x1000, 0x2000, 0x3000; 12 gives k = 4 and
    // word 0. A value under 4 wraps to a large k and fills nothing.
    const uint32_t k = static_cast<uint8_t>(cells::b(kVramClearRequest) - 4) >> 1;
    if (k >= 5) return;
    vram_address_set(kPages[k] * 256u);
    vmain(kStepAfterLow);
    channel0(kOneFixed, 0x2118, kFillSource, 0x1000);
    enable();
    for (int i = 0; i < kFillWords; ++i) {
        *ppu_reg(0x2118) = 0x40;
        *ppu_reg(0x2119) = 0;
        vram_data_write();
    }
}

void xr_vram_readback() {
    vmain(kStepAfterHigh);
    channel0(kFromVram, 0x2139, 0x7F0000 | kReadBackTarget, kReadBackBytes);
    vram_address_set(kReadBackVram);
    (void)*ppu_reg(0x213A);
    enable();
    // From the VRAM image into work RAM, as the transfer's direction asks.
    for (uint32_t i = 0; i < kReadBackBytes / 2; ++i)
        wr16(wram7f(kReadBackTarget + 2 * i), vram_word(kReadBackVram + i));
    vram_address_set(kReadBackVram + kReadBackBytes / 2);
}

void xr_mode7_block_write() {
    vmain(kStepAfterLow);
    cells::set_w(0x0032, kMapFirstRowWord);
    uint32_t index = 0;
    // Counts from 5 until the byte turns negative, giving six rows of 8 bytes. Map rows are 0x80
    // words apart, so they start at 0x2312, 0x2392 and on to 0x2592.
    for (cells::b(0x0034) = 5; (cells::b(0x0034) & 0x80) == 0; cells::b(0x0034) = static_cast<uint8_t>(cells::b(0x0034) - 1)) {
        vram_address_set(cells::w(0x0032));
        for (int i = 0; i < 8; ++i) byte_map_write(cells::rom_b(0, kMode7Block + index++));
        cells::set_w(0x0032, cells::w(0x0032) + 0x80u);
    }
}

void xr_sprite_block_upload() {
    // The cell is only read here, so the block is sent on each call while it stays nonzero.
    if (cells::b(kSpriteBlockRequest) == 0) return;
    vmain(kStepAfterHigh);
    channel0(kTwoRegisters, 0x2118, kChannelBufferSource, kSpriteBlockBytes);
    vram_address_set(kSpriteBlockVram);
    enable();
    dma_to_vram(1);
}

void xr_map_buffer_upload() {
    if (cells::b(kMapBufferGo) == 0) return;
    vmain(kStepAfterHigh);
    cells::b(kMapBufferGo) = 0;
    vram_address_set(cells::w(kMapBufferVram));
    channel0(kTwoRegisters, 0x2118, 0x7F0000 | kMapBuffer, cells::w(kMapBufferBytesCell));
    enable();
    dma_block_from_7f();
}

}  // namespace morevant
