/*
 * Steps four animation channels through their scripts and carries out the VRAM transfers they and
 * the sprite queue ask for. Stepping transfers nothing: it stores a list address and sets the
 * channel's upload flag, and xr_tile_anim_upload later clears the flag and performs the list. If a
 * channel steps twice before its upload, the newer list replaces the older. D selects the channel
 * for stepping and starting, X for the upload.
 */
#include "games/morevant/program/video/tile_animation.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/video/vram/data_port.h"
#include "games/morevant/port/video/vram/dma.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/sprites/frame_changes.h"

namespace morevant {
namespace {

constexpr uint32_t kListEntryBytes = 8;
constexpr uint32_t kMostListEntries = 0x10000 / kListEntryBytes;

// Follows D, so D must point at a channel before this is used.
uint8_t& field(uint32_t f) { return cells::b(*reg_d + f); }

// Channel 0's images for one transfer: VRAM address, two registers from an
// incrementing source, source word and bank, byte count, the increment mode.
void program_channel0(uint16_t vram, uint16_t source, uint8_t bank, uint16_t bytes, uint8_t step) {
    vram_address_set(vram);
    *dma_reg(0x4300) = 1;
    *dma_reg(0x4301) = ppu_bbus_byte(0x2118);
    wr16(dma_reg(0x4302), source);
    *dma_reg(0x4304) = bank;
    wr16(dma_reg(0x4305), bytes);
    *ppu_reg(0x2115) = step;
}

}  // namespace

void xr_tile_anim_frame() {
    const uint16_t d = *reg_d;
    for (int c = 0; c < kTileAnimChannelCount; ++c) {
        *reg_d = static_cast<uint16_t>(kTileAnimChannels + kTileAnimChannelBytes * c);
        if (field(kAnimActive) == 0) continue;
        // Starting leaves one frame to go, so the decrement below reaches 0 and the first script
        // frame loads in this same call.
        if (field(kAnimStarted) == 0) xr_tile_anim_start();
        field(kAnimFramesLeft) = static_cast<uint8_t>(field(kAnimFramesLeft) - 1);
        if (field(kAnimFramesLeft) != 0) continue;
        // The position counts bytes, 3 a frame: with length 9 it runs 0, 3, 6, 0.
        uint8_t n = static_cast<uint8_t>(field(kAnimFrame) + 3);
        if (n >= field(kAnimLength)) n = 0;
        field(kAnimFrame) = n;
        const uint32_t script = cells::w(*reg_d + kAnimScript);
        // A duration of 0 wraps at the next decrement and lasts 256 calls.
        field(kAnimFramesLeft) = cells::rom_b(0, script + n);
        cells::set_w(*reg_d + kAnimList, cells::rom_w(0, script + n + 1));
        field(kAnimUpload) = 2;
    }
    *reg_d = d;
}

void xr_tile_anim_start() {
    field(kAnimStarted) = 0x80;
    // A position past the script's end: 0x80 + 3 = 0x83 is not below a length of up to 0x83, so
    // the first step goes to frame 0.
    field(kAnimFrame) = 0x80;
    field(kAnimFramesLeft) = 1;
    const uint8_t index = field(kAnimIndex);
    // The index is added unscaled, so it is a byte offset to the entry's length byte, with the
    // script word right after it.
    field(kAnimLength) = cells::rom_b(0, kTileAnimTable + index);
    cells::set_w(*reg_d + kAnimScript, cells::rom_w(0, kTileAnimTable + 1 + index));
}

void xr_tile_anim_upload() {
    const uint32_t channel = kTileAnimChannels + *reg_x.w;
    cells::b(channel + kAnimUpload) = 0;
    *reg_y.w = cells::w(channel + kAnimList);
    for (uint32_t n = 0; n < kMostListEntries; ++n) {
        const uint32_t e = *reg_y.w;
        program_channel0(cells::rom_w(0, e), cells::rom_w(0, e + 2), cells::rom_b(0, e + 4), cells::rom_w(0, e + 5),
                         0x80);
        dma_to_vram(1);
        // Tested after the transfer, so a list performs at least one entry. The channel's own list
        // address is not moved.
        if (cells::rom_b(0, e + 7) == 0) return;
        *reg_y.w = static_cast<uint16_t>(e + kListEntryBytes);
    }
}

void xr_vram_queue_flush() {
    const uint8_t count = cells::b(kTileQueueCount);
    // Without the request the records stay queued for a later call.
    if (cells::b(kTileQueueGo) == 0 || count == 0) return;
    const uint32_t records = count < kTileQueueRoom ? count : kTileQueueRoom;
    for (uint32_t i = 0; i < records; ++i) {
        const uint32_t r = kTileQueue + 8 * i;
        program_channel0(cells::w(r + kRecordDestination), cells::w(r + kRecordSource), cells::b(r + kRecordBank),
                         cells::w(r + kRecordCount), cells::b(r + kRecordMode));
        dma_with_substitutions();
    }
    // Cleared after the transfers, which makes room for new records from the queue's start.
    cells::b(kTileQueueGo) = 0;
    cells::b(kTileQueueCount) = 0;
}

}  // namespace morevant
