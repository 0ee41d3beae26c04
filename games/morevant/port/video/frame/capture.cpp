/*
 * Captures the presented picture, pixelates it and lays the result over the frame image.
 * picture_capture_step decides from the mosaic size whether to capture, to pixelate or both, and
 * frame_image_draw only records which picture is pending. The copy itself happens later, when
 * psx_frame_compose calls frame_image_overlay_apply ahead of the shell's compose. The capture
 * stays in g_capture between frames, so later steps pixelate the same picture at other sizes.
 */
#include "games/morevant/port/video/frame/capture.h"

#include <algorithm>
#include <cstring>

#include "console/kernel/memory.h"
#include "games/morevant/port/video/layer/frame_images.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/draw_layout.h"
#include "shell/platform/draw/env.h"
#include "shell/platform/psx/vram.h"

namespace morevant {
namespace {

constexpr int32_t kCaptureSide = 256;
// The capture of the presented picture, its pixelated copy, and the scratch
// rectangle of video memory (256, 256, 256, 128) kept aside.
uint16_t g_capture[kCaptureSide * kCaptureSide];
uint16_t g_output[kCaptureSide * (kCaptureSide + kMosaicOverrunRows)];
uint16_t g_save[kCaptureSide * 128];
constexpr PsxRect kScratch{256, 256, 256, 128};

// Only the pointer is held, so the pixels must stay valid until the overlay is applied; g_output
// is static for that reason.
const uint16_t* g_overlay = nullptr;
int32_t g_overlay_w = 0, g_overlay_h = 0;

void capture_and_restore() {
    const PsxRect frame{0, 0, kCaptureSide, kCaptureSide};
    psx_frame_image_store(&frame, g_capture);
    // Writes back what pixelate_step kept in g_save. At size 15 this has to run before
    // pixelate_step, which clears and refills that buffer.
    psx_vram_load_image(&kScratch, g_save);
}

void pixelate_step(int32_t size) {
    std::memset(g_save, 0, sizeof g_save);
    const uint16_t* shown = mosaic_filter(g_capture, g_output, size);
    frame_image_draw(shown, mosaic_frame_width(), mosaic_frame_height());
    psx_vram_store_image(&kScratch, g_save);
}

}  // namespace

namespace {
int32_t g_width = kCaptureSide, g_height = kCaptureSide;
}  // namespace

void mosaic_set_frame_size(int32_t width, int32_t height) {
    // The upper limit keeps a frame within g_capture and g_output; the lower one keeps it from
    // being empty.
    g_width = std::clamp(width, 1, kCaptureSide);
    g_height = std::clamp(height, 1, kCaptureSide);
}
int32_t mosaic_frame_width() { return g_width; }
int32_t mosaic_frame_height() { return g_height; }

const uint16_t* mosaic_filter(const uint16_t* source, uint16_t* destination, int32_t level) {
    if (level < 1 || level > 15) return source;
    const int32_t block = level + 1, w = g_width, h = g_height;
    for (int32_t top = 0; top < h; top += block)
        for (int32_t left = 0; left < w; left += block) {
            // Rows are g_width pixels apart in both buffers, so the source must be packed at the
            // stored width.
            const uint16_t pixel = source[top * w + left];
            const int32_t right = std::min(left + block, w);
            // Only the width is cut. At height 224 and level 14 the last block starts at row 210
            // and fills rows 210-224, one past the frame.
            for (int32_t y = top; y < top + block; ++y)
                for (int32_t x = left; x < right; ++x) destination[y * w + x] = pixel;
        }
    return destination;
}

void picture_capture_step(uint8_t mosaic) {
    const int32_t size = mosaic >> 4;
    if (size == 15) {
        capture_and_restore();
        pixelate_step(size);
    } else if (size == 0) {
        // Reached when just the low nibble is set, as the caller skips a register value of 0.
        capture_and_restore();
    } else {
        pixelate_step(size);
    }
}

void frame_image_draw(const uint16_t* pixels, int32_t w, int32_t h) {
    g_overlay = pixels, g_overlay_w = w, g_overlay_h = h;
}

// Rows of the pending picture into the frame image (1024-byte rows), inside
// its 512 x 256.
void frame_image_overlay_apply() {
    if (g_overlay == nullptr) return;
    uint8_t* image = console::edram() + kEdramFrameImage;
    const int32_t w = std::min(g_overlay_w, 512), h = std::min(g_overlay_h, 256);
    // A picture wider than 512 is cropped, yet its rows still advance by the full g_overlay_w.
    for (int32_t y = 0; y < h; ++y)
        std::memcpy(image + y * kFrameImageRowBytes, g_overlay + y * g_overlay_w, static_cast<size_t>(w) * 2);
    g_overlay = nullptr;
}

}  // namespace morevant

// The frame's compose (the shell's), with the pending picture drawn over the
// frame image first.
int32_t psx_frame_compose(int32_t index, int32_t width, int32_t height) {
    // Must come before the compose, which would otherwise use the frame image without the pending
    // picture.
    morevant::frame_image_overlay_apply();
    psx_frame_compose_picture(width, height);
    if (!psx_frame_overlays_suppressed()) psx_frame_compose_overlays();
    return index + 1;
}
