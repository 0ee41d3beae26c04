// MOREVANT's pictures of a scene's data: the input as the data part the
// loader put at EmuMemory 0x1DB000 (our directory of a count and offsets, the
// pictures as TIM images). Every picture the directory gives lies inside the
// area, every pixel block the TIM reader gives lies inside its picture's
// bytes, and loading each picture (at its own place, with its palette, and
// at a place of the input's choosing) writes nothing past the video memory
// or the colour-table plane.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "fuzz/support/require.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/video/vram/scene_pictures.h"
#include "shell/platform/psx/vram.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace morevant;
    uint8_t* area = emu_at(kDataPartArea, kDataPartAreaBytes);
    const size_t n = std::min<size_t>(size, kDataPartAreaBytes);
    std::memset(area, 0, kDataPartAreaBytes);
    std::memcpy(area, data, n);
    const uint8_t* end = area + kDataPartAreaBytes;
    for (uint32_t i = 0; i < kScenePicturesMax + 2; ++i) {
        uint32_t bytes = 0;
        const uint8_t* picture = scene_picture(i, &bytes);
        if (picture == nullptr) continue;
        require(picture >= area && picture + bytes == end, "a picture outside the data area");
        const TimPixels p = tim_pixels(picture, bytes);
        if (p.pixels != nullptr) {
            const auto* first = reinterpret_cast<const uint8_t*>(p.pixels);
            const size_t pixel_bytes = size_t(uint16_t(p.rect.w)) * uint16_t(p.rect.h) * 2;
            require(first >= picture && first + pixel_bytes <= picture + bytes, "a pixel block outside its picture");
        }
        scene_picture_upload(i);
        const int32_t x = n > 1 ? data[0] * 4 - 8 : 0, y = n > 1 ? data[1] * 2 - 8 : 0;
        scene_picture_load_at(i, x, y);
    }
    psx_vram_clear();
    return 0;
}
