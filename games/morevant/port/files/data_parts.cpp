/*
 * Reads parts of the game's data file into emulated memory by sector and puts images into video
 * memory. load_data_part remembers the last part in current_data_part, so asking again for the
 * same nonzero part does not read the disc. For TIM images, tim_blocks checks the layout against a
 * byte length before upload_tim_bounded uses any pixel, and load_rect then does the upload.
 */
#include "games/morevant/port/files/data_parts.h"

#include <algorithm>
#include <cstring>

#include "games/morevant/data/data_file_parts.h"
#include "games/morevant/port/files/disc_files.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "shell/platform/psx/prim.h"
#include "shell/platform/psx/vram.h"

namespace morevant {

// No part has the number -1, so the first load_data_part reads the disc.
int32_t current_data_part = -1;

namespace {

constexpr uint32_t kTimIdentifier = 0x10;
constexpr uint32_t kTimPaletteFlag = 0x08;
constexpr uint32_t kTim256Colours = 0x01;

// The top byte is made unsigned before its shift, so 0x80 and above does not run into an int's
// sign bit.
uint32_t le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
int16_t le16s(const uint8_t* p) { return static_cast<int16_t>(p[0] | p[1] << 8); }

// A rectangle of 16-bit pixels into video memory; pixels that do not lie on a
// 2-byte boundary go row by row through an aligned copy.
void load_rect(int16_t x, int16_t y, int16_t w, int16_t h, const void* pixels) {
    if (w <= 0 || h <= 0) return;
    if (reinterpret_cast<uintptr_t>(pixels) % alignof(uint16_t) == 0) {
        const PsxRect r{x, y, w, h};
        psx_vram_load_image(&r, static_cast<const uint16_t*>(pixels));
        return;
    }
    // One buffer shared by all calls, so two must not run at once. It holds 1024 pixels, and a
    // wider row is cut to that.
    static uint16_t row[1024];
    const auto* bytes = static_cast<const uint8_t*>(pixels);
    const int16_t width = std::min<int16_t>(w, 1024);
    // The source advances by the full w even when the copy is cut: with w 1100, each row starts
    // 2200 bytes after the last but only 2048 are copied.
    for (int16_t i = 0; i < h; ++i) {
        std::memcpy(row, bytes + size_t(i) * w * 2, size_t(width) * 2);
        const PsxRect r{x, static_cast<int16_t>(y + i), width, 1};
        psx_vram_load_image(&r, row);
    }
}

// One block at byte `at` of an image of `length` bytes: its length word,
// rectangle and data, all inside the image; `next` the byte after it.
bool block(const uint8_t* t, uint64_t length, uint64_t at, int16_t* x, int16_t* y, int16_t* w, int16_t* h,
           const uint8_t** data, uint64_t* next) {
    // Comparing at first keeps the unsigned subtraction from wrapping.
    if (at > length || length - at < 12) return false;
    const uint8_t* b = t + at;
    const uint32_t bytes_of_block = le32(b);
    *x = le16s(b + 4), *y = le16s(b + 6), *w = le16s(b + 8), *h = le16s(b + 10);
    if (*w < 0 || *h < 0) return false;
    const uint64_t data_bytes = uint64_t(*w) * uint64_t(*h) * 2;
    // The length word must cover its own 12-byte head and the data: 16 x 1 pixels need at least
    // 44. A larger value is accepted if it fits the image, and the next block then starts after
    // the extra bytes.
    if (bytes_of_block < 12 || bytes_of_block > length - at || 12 + data_bytes > bytes_of_block) return false;
    *data = b + 12;
    *next = at + bytes_of_block;
    return true;
}

}  // namespace

void data_file_part_read(int part, uint32_t offset) {
    uint8_t* buffer = emu_at(offset);
    // An offset without memory behind it or a part number out of range is ignored, and the caller
    // gets no sign of it.
    if (buffer == nullptr || part < 0 || part >= kParts) return;
    const DiscFileRow& row = disc_file_table[kDataFileRow];
    read_file_by_code_into(buffer, emu_region_room(buffer), static_cast<int32_t>(part_sectors(part)), row.position,
                           static_cast<int32_t>(part_first_sector(part)));
}

// Both parts are read to the same address, so the first image must reach video memory before the
// second read overwrites it. The two rectangles stack without overlap, rows 384-447 and rows
// 0-383.
void load_fixed_images() {
    data_file_part_read(kPartBankHeaders, kRomImage);
    disc_music_pause(0);
    load_rect(768, 384, 256, 64, emu_at(kRomImage));
    data_file_part_read(kPartProgramImage, kRomImage);
    disc_music_pause(0);
    load_rect(768, 0, 256, 384, emu_at(kVramBacking));
}

void load_data_part(int32_t n) {
    if (n < 0 || n >= kDataParts) return;
    // Part 0 has its own area and is read each time, while the others share one area. Asking for
    // 3, 3 reads once; 3, 0, 3 reads part 3 twice, because part 0 also becomes the current part.
    if (n == 0)
        data_file_part_read(kPartFirstDataPart, kDataPart0Area);
    else if (n != current_data_part)
        data_file_part_read(kPartFirstDataPart + n, kDataPartArea);
    disc_music_pause(0);
    current_data_part = n;
}

int32_t tim_blocks(const void* image, uint32_t length, TimBlocks* out) {
    const auto* t = static_cast<const uint8_t*>(image);
    if (t == nullptr || length < 8 || le32(t) != kTimIdentifier) return -1;
    // Filled locally and copied out only when the blocks pass, so a failed parse leaves the
    // caller's struct unchanged.
    TimBlocks b{};
    b.flag = le32(t + 4);
    b.has_palette = (b.flag & kTimPaletteFlag) != 0;
    uint64_t at = 8;
    if (b.has_palette &&
        !block(t, length, at, &b.palette_x, &b.palette_y, &b.palette_w, &b.palette_h, &b.palette, &at))
        return -1;
    uint64_t next = 0;
    // Starts at byte 8 without a palette, otherwise at the byte after the palette block.
    if (!block(t, length, at, &b.image_x, &b.image_y, &b.image_w, &b.image_h, &b.pixels, &next)) return -1;
    *out = b;
    return 0;
}

int32_t upload_tim_bounded(const void* image, uint32_t length) {
    TimBlocks b;
    if (tim_blocks(image, length, &b) != 0) return -1;
    load_rect(b.image_x, b.image_y, b.image_w, b.image_h, b.pixels);
    // A palette placed at 0, 0 is not loaded; the image still is, and the answer stays 0.
    if (b.has_palette && (b.palette_x != 0 || b.palette_y != 0)) {
        // The palette block must hold the colours loaded from it.
        const int64_t colours = int64_t{b.palette_w} * b.palette_h;
        // Flag 0x08 loads 16 colours, 0x09 loads 256.
        const int count = (b.flag & kTim256Colours) != 0 ? 256 : 16;
        if (colours >= count) {
            // Copied because the palette bytes may not lie on a 2-byte boundary.
            uint16_t c[256];
            std::memcpy(c, b.palette, size_t(count) * 2);
            if (count == 256) psx_load_clut256(c, b.palette_x, b.palette_y);
            else psx_load_clut16(c, b.palette_x, b.palette_y);
        }
    }
    return 0;
}

int32_t upload_tim(const void* image) { return upload_tim_bounded(image, emu_region_room(image)); }

}  // namespace morevant
