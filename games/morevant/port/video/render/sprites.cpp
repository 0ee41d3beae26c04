/*
 * Links the sprites, the status strip and the scene's rectangles into one buffer's ordering table.
 * Each draw takes the low bit of the index as its pool half, updates prepared primitives where
 * needed and picks an entry; higher entries cover lower ones. Sprites come from the work-RAM
 * table, the strip from VRAM map words, the overlays from flags and scroll in the shared video
 * state.
 */
#include "games/morevant/port/video/render/sprites.h"

#include <algorithm>
#include <array>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/video/render/bg_layers.h"
#include "games/morevant/port/video/render/prim_pools.h"
#include "games/morevant/port/video/vram/data_port.h"
#include "shell/platform/psx/ot.h"

namespace morevant {

uint8_t layer_enable() { return direct_byte(in_stage() ? 0x50 : 0x4E); }

void draw_sprites(FrameBuffer& b, int32_t index) {
    const int half = index & 1;
    // Both bytes 0xE0 in the first entry stop the whole draw, clip reset included.
    if (wram7e_byte(kSpriteTable) == 0xE0 && wram7e_byte(kSpriteTable + 1) == 0xE0) return;
    if (video.band_mode_flag) video.obj_priority_slots[3] = 10;
    static constexpr std::array<uint16_t, 6> kFront = {147, 201, 207, 221, 233, 240};
    // The count of entries not drawn falls below 0 (to 0x81-0xFF) when more
    // than the table's entries were written: then the whole table is drawn.
    const int not_drawn = wram7e_byte(kSpritesNotDrawn);
    const int drawn = not_drawn > kSpriteEntries ? kSpriteEntries : kSpriteEntries - not_drawn;
    for (int i = 0; i < drawn; ++i) {
        const uint32_t at = kSpriteTable + 4 * static_cast<uint32_t>(i);
        const uint8_t attributes = wram7e_byte(at + 3);
        // One word holds two bits for each of eight entries, x bit 8 and the size: entry 10 uses
        // word 1 shifted by 4.
        const uint16_t high = wram7e_word(kSpriteHighTable + 2 * static_cast<uint32_t>(i / 8));
        const uint32_t bits = high >> (2 * (i % 8));
        int x = wram7e_byte(at);
        if (bits & 1) x -= 256;
        if (x < -16) continue;
        const int y_byte = wram7e_byte(at + 1);
        // Bytes from 224 up count as negative: 240 gives -16 + 9 = -7.
        const int y = (y_byte >= 224 ? y_byte - 256 : y_byte) + 9;
        const uint16_t tile = static_cast<uint16_t>(wram7e_byte(at + 2) | (attributes & 1) << 8);
        int page = (ppu_byte(0x2101) & 7) * 2 + 4;
        // Tile 0x1A3 has t 208, which folds to 80 on the next page. The fold comes before
        // mirroring, so that 248 - t stays in the page's lower half for 8 x 8 sprites.
        int t = (tile >> 4) * 8;
        while (t > 127) t -= 128, ++page;
        const int u = (tile & 15) * 8;
        const bool large = (bits & 2) != 0;
        const int span = large ? 240 : 248;
        PsxSprite& s = pools.sprites[half][i];
        s.x = static_cast<int16_t>(x), s.y = static_cast<int16_t>(y);
        s.u = static_cast<uint8_t>((attributes & 0x40) ? span - u : u);
        s.v = static_cast<uint8_t>((attributes & 0x80) ? span - t : t);
        s.w = s.h = large ? 16 : 8;
        s.clut = clut_of(768, 488 + ((attributes >> 1) & 7));
        PsxTPagePrim& p = pools.sprite_pages[half][i];
        p.tpage = static_cast<uint16_t>(page);
        const bool front = std::find(kFront.begin(), kFront.end(), tile) != kFront.end();
        const int entry = front || video.stage_effect_flag ? 10 : video.obj_priority_slots[(attributes >> 4) & 3];
        // An entry runs its newest primitive first, so the page takes effect before its sprite,
        // and lower table entries end up in front of higher ones.
        psx_ot_add_prim(&b.ot[entry], &s);
        psx_ot_add_prim(&b.ot[entry], &p);
    }
    // Ends the clip that draw_layer links for BG1, under the same flag.
    if (!video.clip_disable_flag) psx_ot_add_prim(&b.ot[7], &pools.clips[half][1]);
}

void draw_status_tiles(FrameBuffer& b, int32_t index) {
    const int half = index & 1;
    for (int n = 0; n < kStripCells; ++n) {
        const uint16_t word = vram_word(0x5F00 + static_cast<uint32_t>(n));
        const uint16_t tile = word & 0x3FF;
        if (tile == 453) continue;
        PsxSprite8& s = pools.strip[half][n];
        // Only the low eight tile bits choose the texture, as the whole strip shares one page:
        // tile 0x123 gives u 24, v 16.
        const int u = (tile & 15) * 8, v = (tile & 0xF0) >> 1;
        s.u = static_cast<uint8_t>((word & 0x4000) ? 248 - u : u);
        s.v = static_cast<uint8_t>((word & 0x8000) ? 248 - v : v);
        s.clut = clut_of(784, 480 + ((word >> 10) & 7));
        psx_ot_add_prim(&b.ot[11], &s);
    }
    psx_ot_add_prim(&b.ot[11], &pools.strip_page);
    if (layer_enable() & 4) psx_ot_add_prim(&b.ot[1], &pools.bars[half]);
}

void draw_scene_overlays(FrameBuffer& b, int32_t index) {
    const int half = index & 1;
    const BgScrollState& sc = video.scroll;
    switch (scene_number()) {
        case 0:
            if (sc.bg1_h < 2304 && video.window_found) {
                psx_ot_add_prim(&b.ot[1], &pools.hdma[half]);
                // Clearing the flag makes this a one-time draw: the rectangle stays out until the
                // flag is set again.
                video.window_found = 0;
            }
            if (video.window_sequence != 0) psx_ot_add_prim(&b.ot[6], &pools.window[half]);
            break;
        case 1:
            if (((in_stage() && sc.bg2_v > 384) || video.translucent_flag) && sc.bg1_h < 2304) {
                // The low byte counts as signed, so the rectangle moves evenly across a multiple
                // of 256: scroll 0x1F0 gives y 192, 0x210 gives 160.
                pools.window[half].y = static_cast<int16_t>(176 - static_cast<int8_t>(sc.bg2_v & 0xFF));
                psx_ot_add_prim(&b.ot[3], &pools.window[half]);
            }
            if (video.hdma_window != nullptr) psx_ot_add_prim(&b.ot[7], &pools.hdma[half]);
            if (video.flash_flag && in_stage()) psx_ot_add_prim(&b.ot[10], &pools.white_box);
            break;
        case 5:
            if (video.window_sequence != 0) psx_ot_add_prim(&b.ot[6], &pools.window[half]);
            break;
        case 6:
        case 7:
        case 8:
            if (video.hdma_window != nullptr) psx_ot_add_prim(&b.ot[7], &pools.hdma[half]);
            break;
        default: break;
    }
}

}  // namespace morevant
