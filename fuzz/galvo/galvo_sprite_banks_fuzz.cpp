// GALVO's sprite banks from the input drawn as the frame draws them: the
// first 16 bytes give four objects (image word, bank byte, facing, flip
// argument) and both fighters' images; the rest is one bank's data (its cell
// table at the start, packed images at the offsets the cells give), bound to
// every sprite bank with its end at the input's end. What must hold: the
// back buffer's table walks through its own records within the budgets, the
// queue holds at most 8 uploads, each inside the staging area and the store.
#include <cstdint>
#include <cstring>

#include "fuzz/galvo/galvo_draw_check.h"
#include "games/galvo/engine/draw/cell_draw.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/draw/sprite_banks.h"
#include "games/galvo/engine/draw/sprite_cache.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/objects/pools.h"

namespace {

using namespace galvo;

constexpr size_t kHead = 16;
alignas(8) uint8_t bank_data[0x20000];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kHead) return 0;
    const size_t n = size - kHead < sizeof bank_data ? size - kHead : sizeof bank_data;
    std::memcpy(bank_data, data + kHead, n);
    for (SpriteBank& b : sprite_banks) b = SpriteBank{bank_data, reinterpret_cast<SpriteCell*>(bank_data), bank_data + n};
    draw_buffers_reset();
    draw_buffer_select();
    upload_count = 0;
    for (uint8_t& c : draw_count8) c = 0;
    for (uint8_t& c : draw_count4) c = 0;
    for (int k = 0; k < 4; ++k) {
        const uint8_t* h = data + 2 * k;
        EffectObject& o = k < 2 ? effect_pool[k] : projectile_pool[k];
        o = EffectObject{};
        o.in_use = o.visible = 1;
        o.draw_class = k < 2 ? 8 : 4;
        o.image = uint16_t(h[0] | (h[1] & 0x0F) << 8);
        o.bank = uint8_t((h[1] >> 4) | (k < 2 ? 0x80 : 0));
        o.facing = data[8 + k] & 1;
        o.angle = data[8 + k] >> 1;
        o.zoom = int16_t(data[12] & 31);
        o.scroll_layer = 0xFF;
        o.new_image = 1;
        if (k < 2)
            draw_list8[k][draw_count8[k]++] = &o;
        else
            draw_list4[0][draw_count4[0]++] = &o;
    }
    for (int side = 0; side < 2; ++side) {
        FighterRecord& f = fighters[side];
        f = FighterRecord{};
        f.side = uint8_t(side);
        f.in_use = f.visible = 1;
        f.scroll_layer = 0xFF;
        f.image = uint16_t(data[13 + side] << 5 | data[15]);
        f.new_image = 1;
    }
    for (int frame = 0; frame < 2; ++frame) {
        frame_draw_scene_notext();
        galvo_fuzz::check_draw_buffer(draw_buffers[0]);
        require(upload_count >= 0 && upload_count <= kUploadQueueSize, "queue past its 8 entries");
        for (int i = 0; i < upload_count; ++i) {
            const ImageUpload& e = upload_queue[i];
            const uint8_t* p = static_cast<const uint8_t*>(e.pixels);
            const PsxRect& r = e.rect;
            require(p >= cell_staging && p + size_t(r.w) * r.h * 2 <= cell_staging + kStagingBytes,
                    "upload outside the staging area");
            require(r.w <= 64 && r.x >= 64 && r.x + r.w <= 1024 && r.y >= 0 && r.y + r.h <= 512, "upload outside the store");
        }
        draw_lists_reset();
        vram_upload_flush();
        for (uint8_t& c : draw_count8) c = 0;
        draw_buffer_select();
        // The same lists again next frame: the cache is hit or aged.
        draw_count8[0] = 1, draw_count8[1] = 1, draw_count4[0] = 2;
    }
    for (SpriteBank& b : sprite_banks) b = SpriteBank{};
    for (uint8_t& c : draw_count8) c = 0;
    for (uint8_t& c : draw_count4) c = 0;
    return 0;
}
