/*
 * Loads an image, stored as header, pixel data and a palette of 4-byte colours in that order, from
 * an asset pack or from memory. Both routes empty the object, take the header, have header_fits
 * check its sizes, then allocate and fill the two blocks, which the object owns until Release. A
 * failed load returns 0 and leaves the object empty.
 */
#include "shell/platform/util/aim_image.h"

#include <cstring>

#include "shell/platform/util/aligned_block.h"
#include "shell/platform/disc/asset_pack.h"
#include "shell/platform/debug_print.h"

// Lowest byte first, so 00 02 00 00 gives 512. A top byte of 0x80 or more gives a negative size,
// which header_fits refuses as smaller than needed.
int32_t AimHeader::data_size() const {
    return static_cast<int32_t>(uint32_t{bytes[28]} | uint32_t{bytes[29]} << 8 | uint32_t{bytes[30]} << 16 |
                                uint32_t{bytes[31]} << 24);
}

int32_t aim_bits_per_pixel(int32_t format) {
    static constexpr int32_t kBits[8] = {16, 16, 16, 32, 4, 8, 16, 32};
    return format >= 0 && format < 8 ? kBits[format] : 0;
}

// A 64 by 32 buffer at 4 bits takes 64 * 32 * 4 / 8 = 1024 bytes. The -1 for an unknown format
// makes header_fits fail.
int64_t aim_buffer_bytes(const AimHeader& h) {
    if (h.pixel_format() > 7) return -1;
    return int64_t{h.buffer_width()} * h.buffer_height() * aim_bits_per_pixel(h.pixel_format()) / 8;
}

namespace {

// The header describes an image that fits `available` bytes of file (-1 =
// unknown): a known pixel format, a buffer of at least one row and column
// that holds the image, data that covers the buffer's rows, and data and
// palette inside the file.
bool header_fits(const AimHeader& h, int64_t available, const char* what) {
    const int64_t needed = aim_buffer_bytes(h);
    const int64_t n = h.data_size();
    const int64_t total = kAimHeaderSize + n + int64_t{h.palette_count()} * 4;
    const bool buffer_holds_image = h.buffer_width() > 0 && h.buffer_height() > 0 &&
                                    h.image_width() <= h.buffer_width() && h.image_height() <= h.buffer_height();
    const bool fits = needed >= 0 && buffer_holds_image && n >= needed && (available < 0 || total <= available);
    if (!fits) debug_printf("CAimImage : %s does not hold together\n", what);
    return fits;
}

}  // namespace

CAimImage::CAimImage() { std::memset(header_.bytes, 0, sizeof header_.bytes); }

CAimImage::~CAimImage() { Release(); }

void CAimImage::Release() {
    free_and_clear(&data_);
    free_and_clear(&palette_);
    data_capacity_ = 0;
    palette_bytes_ = 0;
    std::memset(header_.bytes, 0, sizeof header_.bytes);
}

// Growing from 1000 to 1500 bytes copies 1000 and zeroes 500; pointers into the old block are then
// invalid. Does nothing before a load or when the capacity suffices.
void CAimImage::ReserveData(size_t bytes) {
    if (data_ == nullptr || bytes <= data_capacity_) return;
    void* grown = aligned_block_alloc(bytes);
    std::memcpy(grown, data_, data_capacity_);
    std::memset(static_cast<uint8_t*>(grown) + data_capacity_, 0, bytes - data_capacity_);
    free_and_clear(&data_);
    data_ = grown;
    data_capacity_ = bytes;
}

// Needs the header in place for the count, and Release beforehand, as it overwrites palette_
// without freeing it.
void CAimImage::AllocatePalette() {
    palette_bytes_ = size_t{header_.palette_count()} * 4;
    if (palette_bytes_ > 0) palette_ = static_cast<uint32_t*>(aligned_block_alloc(palette_bytes_));
}

int CAimImage::LoadFromPack(const char* path) {
    Release();
    pack_forget_current();
    // The member is read piece by piece, so the loads must keep the order header, data, palette.
    if (pack_load(path, header_.bytes, kAimHeaderSize) != kAimHeaderSize) {
        Release();
        return 0;
    }
    // The member size: a size query continues the member just read and moves nothing.
    if (!header_fits(header_, pack_load(path, nullptr, 0), path)) {
        Release();
        return 0;
    }
    const int32_t n = header_.data_size();
    // Rounds up to whole granules: one byte over a granule takes two. The 64-bit sum keeps sizes
    // near the int32_t limit from overflowing.
    data_capacity_ = static_cast<size_t>((int64_t{n} + kAimPackDataGranule - 1) / kAimPackDataGranule *
                                         kAimPackDataGranule);
    data_ = aligned_block_alloc(data_capacity_);
    AllocatePalette();
    // A piece of 0 bytes is not read: a load of size 0 would mean the whole member.
    const int32_t p = static_cast<int32_t>(palette_bytes_);
    if ((n > 0 && pack_load(path, data_, n) != n) || (p > 0 && pack_load(path, palette_, p) != p)) {
        Release();
        return 0;
    }
    return 1;
}

// Without a size, just the header's own consistency is checked, so the caller must pass a complete
// image.
int CAimImage::LoadFromMemory(const void* image) {
    return LoadFromMemoryWithin(static_cast<const uint8_t*>(image), -1);
}

int CAimImage::LoadFromMemory(const void* image, size_t size) {
    if (size < static_cast<size_t>(kAimHeaderSize)) {
        Release();
        return 0;
    }
    return LoadFromMemoryWithin(static_cast<const uint8_t*>(image), static_cast<int64_t>(size));
}

int CAimImage::LoadFromMemoryWithin(const uint8_t* image, int64_t size) {
    // Frees the old blocks before the copy, so image must not point into this object's own data.
    Release();
    if (image == nullptr) return 0;
    std::memcpy(header_.bytes, image, kAimHeaderSize);
    if (!header_fits(header_, size, "image in memory")) {
        Release();
        return 0;
    }
    const size_t n = static_cast<size_t>(header_.data_size());
    data_capacity_ = n;
    data_ = aligned_block_alloc(n);
    std::memcpy(data_, image + kAimHeaderSize, n);
    AllocatePalette();
    if (palette_bytes_ > 0) std::memcpy(palette_, image + kAimHeaderSize + n, palette_bytes_);
    return 1;
}
