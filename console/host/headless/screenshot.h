// Display capture: the shown frame as RGBA and as a PNG file. The headless
// back end writes a run's periodic screenshots with these (--screenshot-every
// N --out DIR); tests compare pictures by their hash.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace console {

constexpr int kScreenWidth = 480, kScreenHeight = 272;

// An RGBA picture, 4 bytes a pixel, rows of width pixels, red first.
struct Rgba {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

// A buffer of video memory as the display reads it, copied unconverted: rows
// of `width` pixels of `bytes_per_pixel` bytes. A row's pixels from
// `row_pixels[y]` on lie outside the buffer's row or outside video memory:
// their bytes are zero and they show black.
struct RawFrame {
    int width = 0, height = 0;
    int pixel_format = 0;
    int bytes_per_pixel = 2;
    std::vector<uint8_t> bytes;
    std::vector<int> row_pixels;
    bool operator==(const RawFrame&) const = default;
};

// Copies a buffer of video memory (offset, stride and format of the display)
// into *out, reusing its storage.
void copy_frame(uint32_t edram_offset, int stride, int pixel_format, int width, int height, RawFrame* out);
// Converts a copied buffer to RGBA into *out, reusing its storage.
void convert_frame(const RawFrame& raw, Rgba* out);

// The 480 x 272 frame the display shows now, converted from its format.
Rgba capture_shown();
// Converts a buffer of video memory (offset, stride and format of the display).
Rgba capture_buffer(uint32_t edram_offset, int stride, int pixel_format, int width, int height);
// A 64-bit FNV-1a hash of the RGBA bytes (golden values in tests).
uint64_t rgba_hash(const Rgba& picture);

// Writes / reads an 8-bit RGBA PNG. Returns false with *error set on failure.
bool png_write(const std::string& path, const Rgba& picture, std::string* error);
bool png_read(const std::string& path, Rgba* picture, std::string* error);
// The bytes png_write writes, into *out (its storage reused).
bool png_encode(const Rgba& picture, std::vector<uint8_t>* out, std::string* error);

}  // namespace console
