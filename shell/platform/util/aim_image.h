// The holder of one loaded AIM image: a copy of the file's 32-byte header and
// the blocks it owns, the pixel data and, when the image has one, the palette
// (both 16-byte aligned).
// The file is the header, then the data (data-size bytes), then the palette
// (palette-count 32-bit colours).
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int32_t kAimHeaderSize = 32;
constexpr int32_t kAimPackDataGranule = 2048;  // data blocks read from the pack round up to this

// The header as stored; the fields are little-endian.
struct AimHeader {
    uint8_t bytes[kAimHeaderSize];

    uint16_t header_size() const { return u16(0); }
    uint16_t palette_count() const { return u16(2); }
    uint16_t pixel_format() const { return u16(4); }
    uint16_t image_width() const { return u16(6); }
    uint16_t image_height() const { return u16(8); }
    uint16_t buffer_width() const { return u16(10); }
    uint16_t buffer_height() const { return u16(12); }
    int32_t data_size() const;

private:
    uint16_t u16(int at) const { return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8); }
};

// Bytes the pixel rows of the header's buffer need (buffer width x buffer
// height in its pixel format), or -1 for a pixel format outside 0-7.
int64_t aim_buffer_bytes(const AimHeader& header);
// Bits per pixel of a pixel format (0-7), 0 for anything else.
int32_t aim_bits_per_pixel(int32_t format);

class CAimImage {
public:
    CAimImage();
    virtual ~CAimImage();
    CAimImage(const CAimImage&) = delete;
    CAimImage& operator=(const CAimImage&) = delete;

    // Reads the member in three consecutive pieces from the asset pack:
    // header, data (into a block rounded up to 2048 bytes), palette. 1 on
    // success; 0, with the holder empty, when the member is missing or
    // shorter than its header says, or the header does not hold together (an
    // unknown pixel format, a buffer of no rows or columns, an image larger
    // than its buffer, data short of the buffer's rows).
    int LoadFromPack(const char* path);
    // Copies header, data (a block of exactly the data size) and palette out
    // of an image in memory; 1, or 0 (holder empty) for a header that does not
    // hold together. The sized form also refuses an image whose data or
    // palette would run past `size` bytes.
    int LoadFromMemory(const void* image);
    int LoadFromMemory(const void* image, size_t size);
    // Frees both blocks and clears the header.
    void Release();
    // Grows the data block to at least `bytes` (16-byte aligned, the data
    // kept, the bytes past it zero): a texture's reader can reach past the
    // buffer's rows. Nothing without a loaded image.
    void ReserveData(size_t bytes);

    bool Loaded() const { return data_ != nullptr; }
    const AimHeader& Header() const { return header_; }
    void* Data() const { return data_; }
    uint32_t* Palette() const { return palette_; }  // none for an image without a palette
    size_t DataCapacity() const { return data_capacity_; }
    size_t PaletteBytes() const { return palette_bytes_; }

private:
    int LoadFromMemoryWithin(const uint8_t* image, int64_t size);
    void AllocatePalette();

    AimHeader header_;
    void* data_ = nullptr;
    uint32_t* palette_ = nullptr;
    size_t data_capacity_ = 0;
    size_t palette_bytes_ = 0;
};
