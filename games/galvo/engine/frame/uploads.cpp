// The image-upload queue the sprite cache fills and the frame end flushes,
// and the upload of the ten output palettes when they have changed.
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/video/vram.h"

namespace galvo {

ImageUpload upload_queue[kUploadQueueSize];
int8_t upload_count = 0;

void vram_upload_flush() {
    // A count outside the queue uploads what the queue holds and no more.
    const int32_t count = upload_count < 0 ? 0 : upload_count > kUploadQueueSize ? kUploadQueueSize : upload_count;
    for (int32_t i = 0; i < count; ++i) {
        const ImageUpload& u = upload_queue[i];
        if (u.pixels == nullptr) continue;
        if (u.band_flip) {
            vram_load_image_band_flipped(&u.rect, u.pixels);
        } else {
            vram_load_image(&u.rect, u.pixels);
        }
    }
    upload_count = 0;
}

void palette_upload() {
    if (palette_dirty_count == 0) return;
    for (int32_t i = 0; i < kPaletteSets; ++i) clut_load256(&working_palettes[i * kPaletteSetColours], 0, 490 + i);
    clut_upload_done();
    draw_sync(0);
    palette_dirty_count = 0;
}

}  // namespace galvo
