// The graphics start (the shell's, plus the colour test that drops texels of
// colour 0 in 16-bit drawing, and the second frame image), the start-up clear
// and the second frame image as a draw buffer.
#include "games/morevant/port/video/layer/frame_images.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "console/graphics/gu.h"
#include "console/kernel/memory.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/draw_layout.h"
#include "shell/platform/draw/env.h"
#include "shell/platform/psx/vram.h"

namespace gu = console::gu;

namespace morevant {
namespace {

uint32_t g_second_frame_image = 0;

// Passes colours other than the reference 0 under the mask 0xFFFFFF; the
// batch flush switches the test on around 16-bit pages only.
void colour_test_setup() { gu::ColorFunc(gu::kNotEqual, 0, 0xFFFFFF); }

}  // namespace

uint32_t second_frame_image() { return g_second_frame_image; }

void vram_clear_at_start() {
    const std::vector<uint16_t> zeros(static_cast<size_t>(kStartupRect.w) * kStartupRect.h);
    psx_vram_load_image(&kStartupRect, zeros.data());
    // The display-sized area of the second image: rows of 1024 bytes.
    uint8_t* image = console::edram() + kEdramSecondFrameImage;
    const int32_t rows = std::clamp(psx_display_height(), 0, 256);
    const int32_t bytes = std::clamp(psx_display_width(), 0, 512) * 2;
    for (int32_t y = 0; y < rows; ++y) std::memset(image + y * kFrameImageRowBytes, 0, static_cast<size_t>(bytes));
}

void draw_to_second_frame_image() {
    gu::DrawBuffer(gu::kPsm5551, reinterpret_cast<void*>(uintptr_t{kEdramSecondFrameImage}), kBufferStride);
}

}  // namespace morevant

// The shell's graphics start with the colour-test function set before the
// set-up list closes; the second frame image is recorded beside the first.
int32_t psx_gpu_init() {
    const int32_t result = psx_gpu_start(morevant::colour_test_setup);
    if (result == 0) morevant::g_second_frame_image = morevant::kEdramSecondFrameImage;
    return result;
}
