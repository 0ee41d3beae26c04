// The general DMA into the VRAM image and its scene substitutions.
#include "games/morevant/port/video/vram/dma.h"

#include <array>
#include <iterator>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/port/video/vram/data_port.h"
#include "games/morevant/port/video/vram/scene_pictures.h"
#include "shell/platform/psx/vram.h"

namespace morevant {
namespace {

// A source that runs past the emulated block supplies zero words; the transfer still completes its
// count.
uint16_t emu_word(uint32_t offset) {
    const uint8_t* p = emu_at(offset, 2);
    return p != nullptr ? rd16(p) : 0;
}

// One channel's registers.
struct Channel {
    uint8_t control;
    uint32_t source;  // 24-bit
    uint32_t bytes;   // 16-bit count
};
Channel channel(int c) {
    // Each channel's registers lie 16 bytes after the last one's, so channel 3 starts at 0x4330.
    // The values are copied and never written back, so a transfer leaves the source and count as
    // the program set them.
    const uint32_t r = 0x4300 + 16 * static_cast<uint32_t>(c);
    return {*dma_reg(r), rd24(dma_reg(r + 2)), rd16(dma_reg(r + 5))};
}

bool block_dirty(uint32_t word) { return (vram_dirty_mask[(word >> 12) & 7] >> ((word >> 8) & 15)) & 1; }
// The tile conversion works from the dirty masks, so cleaning a block keeps it from converting
// tiles whose picture is uploaded or moved here instead.
void block_clean(uint32_t word) {
    vram_dirty_mask[(word >> 12) & 7] = static_cast<uint16_t>(vram_dirty_mask[(word >> 12) & 7] & ~(1u << ((word >> 8) & 15)));
}

// A 64 x 16 image of the tile cache (column 256) moved to (x, y).
void cache_move(int32_t row, int32_t x, int32_t y, int16_t w = 64) {
    const PsxRect r{256, static_cast<int16_t>(row), w, 16};
    psx_vram_move_image(&r, x, y);
}

// Scenes 6 and 1, after a general transfer from source address s.
void scene_substitutions(uint32_t s) {
    const uint8_t scene = scene_number();
    if (scene == 6) {
        // The two blocks are cleaned after every general transfer in this scene, whatever its
        // destination. The picture number steps once per 0x200 source bytes: source 0x0400 gives
        // picture 2.
        block_clean(0x5200), block_clean(0x5300);
        scene_picture_upload((s >> 9) & 3);
    } else if (scene == 1) {
        // Both blocks have to be dirty, which may take more than one transfer; the source of the
        // transfer that completes the pair then picks the rows. Source 0x0600 gives index 3, so
        // cache rows 0 and 32 go to y 288 and 304.
        if (block_dirty(0x5A00) && block_dirty(0x5B00)) {
            block_clean(0x5A00), block_clean(0x5B00);
            static constexpr std::array<std::array<int16_t, 2>, 7> kPairs = {
                {{128, 160}, {144, 176}, {160, 128}, {0, 32}, {16, 48}, {32, 0}, {48, 16}}};
            // Index 7 names no pair: nothing is copied for it.
            const uint32_t i = (s >> 9) & 7;
            if (i < kPairs.size()) {
                cache_move(kPairs[i][0], 704, 288);
                cache_move(kPairs[i][1], 704, 304);
            }
        } else if (block_dirty(0x5000) && block_dirty(0x5100) && block_dirty(0x5200) && block_dirty(0x5300)) {
            for (uint32_t b = 0x5000; b <= 0x5300; b += 0x100) block_clean(b);
            static constexpr std::array<std::array<int16_t, 2>, 4> kRows = {{{176, 144}, {128, 160}, {144, 176}, {160, 128}}};
            // Here one step is 0x400 source bytes, and the mask keeps the index inside the four
            // entries: source 0x0800 gives index 2, rows 144 and 176.
            const uint32_t i = (s >> 10) & 3;
            cache_move(kRows[i][0], 576, 0);
            cache_move(kRows[i][1], 576, 16);
        }
    }
}

// `words` words from EmuMemory offset `source` through the data port, the
// block of each word's address marked dirty first; with `fixed` the first word
// every time.
void port_transfer(uint32_t source, uint32_t words, bool fixed) {
    const uint16_t first = emu_word(source);
    for (uint32_t i = 0; i < words; ++i) {
        vram_data_set(fixed ? first : emu_word(source + 2 * i));
        // The mark has to come before the write, because the write moves the address on to the
        // next word.
        vram_mark_dirty(vram_address());
        vram_data_write();
    }
}

}  // namespace

uint32_t map_long_address(uint32_t address24) {
    const uint8_t bank = static_cast<uint8_t>(address24 >> 16);
    const uint32_t address = address24 & 0xFFFF;
    uint32_t page = page_of_bank(bank);
    // Source $05:1234 therefore reads the same byte as $7E:1234, while $05:9234 stays in page 5.
    if (address < 0x8000 && page != 0x13 && page != 0x15) page = 0x11;
    return kPageBase + page * kRomBankBytes + address;
}

void dma_to_vram(uint8_t enable) {
    for (int c = 0; c < 8; ++c) {
        if (!((enable >> c) & 1)) continue;
        const Channel ch = channel(c);
        // The count is in bytes: 0 stands for the full 65536, and the last byte of an odd count is
        // not transferred.
        const uint32_t words = ch.bytes == 0 ? 0x8000 : ch.bytes / 2;
        port_transfer(map_long_address(ch.source), words, (ch.control & 8) != 0);
        // This runs after the channel's own transfer because it tests the dirty bits that the
        // transfer sets.
        scene_substitutions(ch.source & 0xFFFF);
    }
}

// Tries the scene cases first, each of which returns without touching the VRAM image, the dirty
// masks or the port address; what is left goes through port_transfer. The substitutions of
// dma_to_vram are not run on this path.
void dma_with_substitutions() {
    const Channel ch = channel(0);
    const uint8_t bank = static_cast<uint8_t>(ch.source >> 16);
    const uint32_t address = ch.source & 0xFFFF;
    // Unlike map_long_address, this takes the bank number itself as the page and has no low-RAM
    // mirror for addresses below $8000.
    const uint32_t source = bank == 0x7E ? kWram7E + address
                            : bank == 0x7F ? kWram7F + address
                                           : kPageBase + bank * kRomBankBytes + address;
    // A count of 0 moves nothing here, and the channel's fixed-source bit is not consulted.
    const uint32_t words = ch.bytes / 2;
    const uint16_t destination = vram_address();
    const uint8_t scene = scene_number();
    const bool from_7f = bank == 0x7F;

    // Uses the latched scroll word, not the live register, and both ends of the range are
    // included.
    if (scene == 1 && video.scroll.bg1_h >= 513 && video.scroll.bg1_h <= 1791) {
        if (destination == 0x7300) return;
        if (destination == 0x7200) {
            static constexpr std::array<uint16_t, 4> kSources = {0x0B80, 0x0B00, 0x0A80, 0x0A00};
            int16_t row = 0;
            // The four sources give rows 240, 224, 208 and 192 in table order; any other source
            // leaves row 0. The strip moved is 4 units wide instead of 64.
            for (size_t i = 0; i < kSources.size(); ++i)
                if (from_7f && address == kSources[i]) row = static_cast<int16_t>(240 - 16 * i);
            cache_move(row, 704, 16, 4);
            return;
        }
    }
    if (scene == 2 && from_7f) {
        static constexpr std::array<uint16_t, 7> kFrames = {0x62A0, 0x6740, 0x6A20, 0x6CE0, 0x7000, 0x74C0, 0x78A0};
        static constexpr std::array<uint16_t, 7> kDropped = {0x6440, 0x6920, 0x6BE0, 0x6EC0, 0x7200, 0x76C0, 0x7A80};
        for (size_t i = 0; i < kFrames.size(); ++i)
            if (address == kFrames[i]) {
                // The table position is the picture number. The destination's top digit picks a
                // 64-unit column and the next digit an 8-line row: 0x7200 gives x = 7 x 64 + 256 =
                // 704 and y = 16.
                scene_picture_load_at(static_cast<uint32_t>(i), (destination >> 12) * 64 + 256,
                                      ((destination >> 8) & 15) * 8);
                return;
            }
        // These sources are dropped with no upload; a source in neither table goes on to the
        // ordinary transfer.
        for (uint16_t d : kDropped)
            if (address == d) return;
    }
    if (scene == 0 && wram7e_byte(0x028F) == 0 && from_7f &&
        ((address >= 0x19A0 && address <= 0x37E0) || (address >= 0x5080 && address <= 0x5E00))) {
        static constexpr std::array<uint16_t, 25> kFrames = {
            0x19A0, 0x1BE0, 0x1E20, 0x2020, 0x21A0, 0x2340, 0x2520, 0x2700, 0x28E0, 0x2AA0, 0x2C80, 0x2F60, 0x31E0,
            0x3400, 0x3580, 0x3640, 0x3760, 0x5080, 0x5220, 0x53C0, 0x5500, 0x5620, 0x57E0, 0x59E0, 0x5BA0};
        // Only the exact start addresses upload a picture, 0x5080 being number 17; other sources
        // inside the two ranges are dropped by the return after the loop.
        for (size_t i = 0; i < kFrames.size(); ++i)
            if (address == kFrames[i]) {
                uint32_t bytes = 0;
                const uint8_t* frame = scene_picture(static_cast<uint32_t>(i), &bytes);
                if (frame == nullptr) return;
                const int32_t x = (destination >> 12) * 64 + 256 + ((destination & 0x80) ? 16 : 0);
                const int32_t y = ((destination >> 8) & 15) * 8;
                tim_load_at(frame, bytes, x, y);
                // `bytes` is what remains of the whole data area, not this picture's length, so
                // the test only shows that there is room for a second image 832 bytes on.
                // tim_load_at uploads nothing if no valid TIM starts there. The second image goes
                // 16 units to the right, or 48 in the last column: 640 gives 656, but 704 gives
                // 752.
                if (bytes > 832) tim_load_at(frame + 832, bytes - 832, x == 704 ? x + 48 : x + 16, y);
                return;
            }
        return;
    }
    const uint8_t kept[4] = {*direct_cell(0x20), *direct_cell(0x21), *direct_cell(0x22), *direct_cell(0x23)};
    port_transfer(source, words, false);
    for (int i = 0; i < 4; ++i) *direct_cell(0x20 + static_cast<uint32_t>(i)) = kept[i];
}

}  // namespace morevant
