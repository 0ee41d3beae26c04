/*
 * Looks up a scene's ready-made pictures and checks each before it is uploaded. An index becomes a
 * pointer and the bytes left in the data area, tim_pixels checks the image against that limit, and
 * the loaders upload only if it returns pixels. Nothing is copied on the way: the pixel pointer
 * leads into the emulated memory, so it is good only while that data part stays loaded.
 */
#include "games/morevant/port/video/vram/scene_pictures.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "shell/platform/psx/vram.h"

namespace morevant {
namespace {

uint32_t word_at(const uint8_t* p) { return rd16(p) | static_cast<uint32_t>(rd16(p + 2)) << 16; }

}  // namespace

TimPixels tim_pixels(const uint8_t* tim, uint32_t bytes) {
    TimPixels none{{0, 0, 0, 0}, nullptr};
    // Null is accepted, so a failed lookup can be passed straight in. The 20 bytes are the 8-byte
    // header and one block header.
    if (tim == nullptr || reinterpret_cast<uintptr_t>(tim) % 4 != 0 || bytes < 8 + 12 || word_at(tim) != 0x10)
        return none;
    uint32_t at = 8;
    if (word_at(tim + 4) & 8) {
        // The palette block keeps the pixel block on a 4-byte boundary.
        const uint32_t clut_length = word_at(tim + at);
        // The length is compared with the space left, not added to `at` first, so a huge value
        // cannot wrap past the test.
        if (clut_length < 12 || clut_length % 4 != 0 || clut_length > bytes - at) return none;
        at += clut_length;
    }
    // The pixel block: its length word, x, y, w, h, then the pixels.
    if (at + 12 > bytes) return none;
    const uint32_t length = word_at(tim + at);
    const PsxRect rect{static_cast<int16_t>(rd16(tim + at + 4)), static_cast<int16_t>(rd16(tim + at + 6)),
                       static_cast<int16_t>(rd16(tim + at + 8)), static_cast<int16_t>(rd16(tim + at + 10))};
    // A width or height of 0x8000 or more turns negative when narrowed and is refused here; 0
    // passes.
    if (rect.w < 0 || rect.h < 0) return none;
    const uint64_t pixel_bytes = uint64_t{static_cast<uint16_t>(rect.w)} * static_cast<uint16_t>(rect.h) * 2;
    // The subtraction is reached only once the length is at least 12, and the 64-bit sum cannot
    // wrap. A 64 x 16 block needs 2048 pixel bytes, so a length of 2060 or more; extra bytes are
    // allowed.
    if (length < 12 || pixel_bytes > length - 12 || at + uint64_t{length} > bytes) return none;
    return {rect, reinterpret_cast<const uint16_t*>(tim + at + 12)};
}

const uint8_t* scene_picture(uint32_t index, uint32_t* bytes_left) {
    const uint8_t* area = emu_at(kDataPartArea, kDataPartAreaBytes);
    const uint32_t count = word_at(area);
    // Testing the index against both limits keeps the directory read within its first 1028 bytes,
    // whatever count the data holds.
    if (index >= count || index >= kScenePicturesMax) return nullptr;
    const uint32_t offset = word_at(area + 4 + 4 * index);
    if (offset >= kDataPartAreaBytes || offset % 4 != 0) return nullptr;
    *bytes_left = kDataPartAreaBytes - offset;
    return area + offset;
}

bool tim_load_at(const uint8_t* tim, uint32_t bytes, int32_t x, int32_t y) {
    const TimPixels p = tim_pixels(tim, bytes);
    if (p.pixels == nullptr) return false;
    // Only the size comes from the image; its stored position and any palette are ignored.
    const PsxRect r{static_cast<int16_t>(x), static_cast<int16_t>(y), p.rect.w, p.rect.h};
    psx_vram_load_image(&r, p.pixels);
    return true;
}

bool scene_picture_load_at(uint32_t index, int32_t x, int32_t y) {
    uint32_t bytes = 0;
    const uint8_t* tim = scene_picture(index, &bytes);
    return tim != nullptr && tim_load_at(tim, bytes, x, y);
}

bool scene_picture_upload(uint32_t index) {
    uint32_t bytes = 0;
    const uint8_t* tim = scene_picture(index, &bytes);
    const TimPixels p = tim_pixels(tim, bytes);
    if (p.pixels == nullptr) return false;
    psx_vram_load_image(&p.rect, p.pixels);
    if (word_at(tim + 4) & 8) {
        // The palette block: length, x, y, w, h, then the colours (inside
        // the image, as tim_pixels found).
        const int32_t x = rd16(tim + 12), y = rd16(tim + 14);
        const auto* colours = reinterpret_cast<const uint16_t*>(tim + 20);
        const uint32_t colour_bytes = word_at(tim + 8) - 12;
        const bool wide = word_at(tim + 4) & 1;
        // 512 and 32 bytes are 256 and 16 colours of two bytes. A shorter palette is skipped, yet
        // the result is still true because the pixels are already uploaded.
        if ((x != 0 || y != 0) && colour_bytes >= (wide ? 512u : 32u)) {
            if (wide)
                psx_load_clut256(colours, x, y);
            else
                psx_load_clut16(colours, x, y);
        }
    }
    return true;
}

}  // namespace morevant
