// MOREVANT's TIM uploads: the input is a TIM image as the port layer finds
// it, in host memory of its exact size and in EmuMemory at the end of a
// region (work RAM $7F, whose room ends the image). Read by the port's
// bounded reader, an image is refused whole (video memory and the palette
// store unchanged) or its blocks lie inside the input, and its pixels land in
// video memory where its rectangle lies inside the area; a palette at (0, 0)
// is not loaded.
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/support/console_session.h"
#include "fuzz/support/require.h"
#include "games/mira2/platform/vram.h"
#include "games/morevant/data/data_file_parts.h"
#include "games/morevant/port/files/data_parts.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "shell/platform/psx/prim.h"
#include "shell/platform/psx/vram.h"

namespace {

using namespace morevant;

constexpr size_t kMaxInput = 1 << 16;

// A plain read of the video memory, 0 outside the area.
uint16_t vram_at(int32_t x, int32_t y) {
    if (x < 0 || x >= 1024 || y < 0 || y >= 512) return 0;
    uint16_t p = 0;
    const PsxRect r{static_cast<int16_t>(x), static_cast<int16_t>(y), 1, 1};
    psx_vram_store_image(&r, &p);
    return p;
}

bool vram_all_zero() {
    for (int page = 0; page < 32; ++page) {
        const uint16_t* p = mira2::vram_page(page);
        for (int i = 0; i < 64 * 256; ++i)
            if (p[i] != 0) return false;
    }
    return true;
}

bool cluts_all_zero(const TimBlocks& b) {
    // The rows a palette of the image could have reached.
    for (int64_t row = 0; row < 16; ++row) {
        const int64_t id = int64_t{b.palette_y} * 64 + b.palette_x / 16 + row;
        if (id < 0 || id >= 32768) continue;
        const uint16_t* c = mira2::clut_row(static_cast<uint32_t>(id));
        for (int i = 0; i < 16; ++i)
            if (c[i] != 0) return false;
    }
    return true;
}

void check_upload(const uint8_t* image, size_t size, bool bounded) {
    psx_vram_clear();
    TimBlocks b{};
    const int32_t parsed = tim_blocks(image, static_cast<uint32_t>(size), &b);
    const int32_t r = bounded ? upload_tim_bounded(image, static_cast<uint32_t>(size)) : upload_tim(image);
    require(r == parsed, "the upload and the reader disagree");
    if (r != 0) {
        require(vram_all_zero(), "a refused image changed the video memory");
        return;
    }
    const auto* begin = image;
    const auto* end = image + size;
    require(b.pixels >= begin && b.pixels + size_t(b.image_w) * b.image_h * 2 <= end, "pixels past the image");
    if (b.has_palette)
        require(b.palette >= begin && b.palette + size_t(b.palette_w) * b.palette_h * 2 <= end,
                "a palette past the image");
    // Pixels inside the area are the image's.
    for (int32_t y = 0; y < b.image_h && y < 8; ++y)
        for (int32_t x = 0; x < b.image_w && x < 8; ++x) {
            const int32_t vx = b.image_x + x, vy = b.image_y + y;
            if (vx < 0 || vx >= 1024 || vy < 0 || vy >= 512) continue;
            uint16_t want;
            std::memcpy(&want, b.pixels + (size_t(y) * b.image_w + x) * 2, 2);
            require(vram_at(vx, vy) == want, "a pixel of the image is not in video memory");
        }
    if (b.has_palette && b.palette_x == 0 && b.palette_y == 0) require(cluts_all_zero(b), "a palette at (0, 0) loaded");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kMaxInput) return 0;
    fuzz::run_in_console([&] {
        machine_state_attach(true);
        // Host memory of the input's exact size.
        std::vector<uint8_t> exact(data, data + size);
        check_upload(exact.data(), size, true);
        // EmuMemory at the end of work RAM $7F: the region bounds the image.
        if (size > 0 && size <= kWramBankBytes) {
            uint8_t* at = emu_at(kWram7F + kWramBankBytes - static_cast<uint32_t>(size));
            std::memcpy(at, data, size);
            check_upload(at, size, false);
            std::memset(at, 0, size);
        }
        psx_vram_clear();
    });
    return 0;
}
