// The shown frame as RGBA and its hash.
#include "console/host/headless/screenshot.h"

#include <algorithm>
#include <cstring>

#include "console/graphics/display.h"
#include "console/kernel/memory.h"
#include "console/graphics/render.h"

namespace console {

namespace {

// One row of a format; the format is a constant, so the decoding inlines.
template <int Format, int Bpp>
void convert_row(const uint8_t* src, int pixels, int width, uint8_t* d) {
    for (int x = 0; x < pixels; ++x, src += Bpp, d += 4) {
        uint32_t raw = 0;
        // Copying by bytes needs no alignment of src; on a little-endian host a two-byte format
        // leaves the upper half of raw zero.
        std::memcpy(&raw, src, Bpp);
        const ge::Color8 c = ge::decode_color(Format, raw);
        d[0] = uint8_t(c.r);
        d[1] = uint8_t(c.g);
        d[2] = uint8_t(c.b);
        d[3] = 255;  // the display shows no alpha
    }
    for (int x = pixels; x < width; ++x, d += 4) d[0] = d[1] = d[2] = 0, d[3] = 255;
}

}  // namespace

// Copies row by row and clips each one, so a stride or offset that reaches too far gives zero
// bytes instead of a read past video memory. resize keeps the capacity of *out, so a reused frame
// of the same size allocates nothing.
void copy_frame(uint32_t edram_offset, int stride, int pixel_format, int width, int height, RawFrame* out) {
    const int bpp = pixel_format == display::kFormat8888 ? 4 : 2;
    out->width = width;
    out->height = height;
    out->pixel_format = pixel_format;
    out->bytes_per_pixel = bpp;
    out->bytes.resize(size_t(width) * size_t(height) * size_t(bpp));
    out->row_pixels.resize(size_t(height));
    for (int y = 0; y < height; ++y) {
        uint8_t* d = out->bytes.data() + size_t(y) * size_t(width) * size_t(bpp);
        // The row's pixels inside the buffer's row and inside video memory.
        int pixels = 0;
        // Computed in 64 bits so that a large offset cannot wrap round to a valid place.
        const uint64_t at = edram_offset + uint64_t(y) * uint64_t(stride) * uint64_t(bpp);
        // At least one whole pixel must fit, which also keeps the subtraction below from going
        // under zero. Away from the end of memory, with width 480, a stride of 512 copies 480
        // pixels; a stride of 256 copies 256 and leaves 224 to be zeroed.
        if (stride > 0 && at + uint64_t(bpp) <= kEdramSize)
            pixels = int(std::min<uint64_t>(uint64_t(std::min(width, stride)), (kEdramSize - at) / uint64_t(bpp)));
        if (pixels > 0) std::memcpy(d, edram() + at, size_t(pixels) * size_t(bpp));
        // The storage may hold an older frame; zeroing the rest makes equal pictures compare equal
        // with RawFrame's operator==.
        std::memset(d + size_t(pixels) * size_t(bpp), 0, size_t(width - pixels) * size_t(bpp));
        out->row_pixels[size_t(y)] = pixels;
    }
}

void convert_frame(const RawFrame& raw, Rgba* out) {
    out->width = raw.width;
    out->height = raw.height;
    out->pixels.resize(size_t(raw.width) * size_t(raw.height) * 4);
    for (int y = 0; y < raw.height; ++y) {
        const uint8_t* src = raw.bytes.data() + size_t(y) * size_t(raw.width) * size_t(raw.bytes_per_pixel);
        uint8_t* d = out->pixels.data() + size_t(y) * size_t(raw.width) * 4;
        const int pixels = raw.row_pixels[size_t(y)];
        switch (raw.pixel_format) {
            case display::kFormat5650: convert_row<display::kFormat5650, 2>(src, pixels, raw.width, d); break;
            case display::kFormat5551: convert_row<display::kFormat5551, 2>(src, pixels, raw.width, d); break;
            case display::kFormat4444: convert_row<display::kFormat4444, 2>(src, pixels, raw.width, d); break;
            case display::kFormat8888: convert_row<display::kFormat8888, 4>(src, pixels, raw.width, d); break;
            default: convert_row<-1, 2>(src, pixels, raw.width, d); break;  // decoded as 8888 from 2 bytes
        }
    }
}

Rgba capture_buffer(uint32_t edram_offset, int stride, int pixel_format, int width, int height) {
    RawFrame raw;
    copy_frame(edram_offset, stride, pixel_format, width, height, &raw);
    Rgba out;
    convert_frame(raw, &out);
    return out;
}

Rgba capture_shown() {
    const display::Shown s = display::shown();
    // The address may be absolute or already an offset into video memory.
    const uint32_t offset = s.address >= kEdramBase ? s.address - kEdramBase : s.address;
    return capture_buffer(offset, s.line_width, s.pixel_format, kScreenWidth, kScreenHeight);
}

uint64_t rgba_hash(const Rgba& picture) {
    // Only the pixel bytes enter the hash, not width or height, so equal bytes in another shape
    // hash the same; an empty picture gives this start value.
    uint64_t h = 0xcbf29ce484222325ull;
    for (uint8_t b : picture.pixels) {
        h ^= b;
        h *= 0x100000001b3ull;
    }
    return h;
}

}  // namespace console
