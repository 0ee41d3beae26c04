// GALVO's tile banks and the stage's overlay table from the input, drawn by
// the tile-by-tile drawer and the overlay tiles: the first 16 bytes give the
// tables' offsets in the data (items, masks, pairs), two objects (image word,
// bank, facing, angle, type) and the overlay entry and off byte of a fighter;
// the rest is the data, which is also the overlay table. What must hold: the
// back buffer's table walks through its own records, each met once.
#include <cstdint>
#include <cstring>

#include "fuzz/galvo/galvo_draw_check.h"
#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/drawers/fighter_draw.h"
#include "games/galvo/engine/drawers/tile_banks.h"
#include "games/galvo/engine/drawers/tile_draw.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "shell/platform/psx/prim.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"

namespace {

using namespace galvo;

constexpr size_t kHead = 16;
alignas(8) uint8_t bank_data[0x10000];
alignas(8) uint8_t frame[24];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kHead) return 0;
    const size_t n = size - kHead < sizeof bank_data ? size - kHead : sizeof bank_data;
    std::memcpy(bank_data, data + kHead, n);
    auto at = [&](int i) { return size_t(data[i] | data[i + 1] << 8) & ~size_t(1); };
    for (TileBank& b : tile_banks)
        b = TileBank{reinterpret_cast<TileItem*>(bank_data + at(0)), reinterpret_cast<const uint32_t*>(bank_data + (at(2) & ~size_t(3))),
                     bank_data + at(4), bank_data + n};
    draw_buffers_reset();
    draw_buffer_select();
    for (int k = 0; k < 2; ++k) {
        const uint8_t* h = data + 6 + 3 * k;
        EffectObject& o = effect_pool[k];
        o = EffectObject{};
        o.in_use = o.visible = 1;
        o.draw_class = k == 0 ? 8 : 6;
        o.image = uint16_t(h[0] | (h[1] & 0x0F) << 8);
        o.bank = uint8_t(h[1] >> 4);
        o.facing = h[2] & 1;
        o.angle = h[2] >> 1;
        o.type = (h[2] & 0x80) != 0 ? kClippedTileType : kPaletteFixType;
        o.sub_type = kPaletteFixSubType;
        o.scroll_layer = 0xFF;
        o.flag = 1;  // its fix byte
        draw_state().ot_layer = int16_t(k);
        cell_draw_tiles(&o);
    }
    FighterRecord& f = fighters[0];
    f = FighterRecord{};
    f.in_use = f.visible = 1;
    f.scroll_layer = 0;
    f.facing = data[12] & 1;
    std::memset(frame, 0, sizeof frame);
    frame[14] = data[13];
    f.anim = frame;
    f.overlay_off = data[14] & 1;
    DrawState& ds = draw_state();
    ds.overlay_table = bank_data;
    ds.overlay_bytes = uint16_t(n < 0xFFFF ? n : 0xFFFF);
    draw_overlay_tiles(&f);
    galvo_fuzz::check_draw_buffer(draw_buffers[0]);
    ds.overlay_table = nullptr;
    ds.overlay_bytes = 0;
    f = FighterRecord{};
    for (TileBank& b : tile_banks) b = TileBank{};
    return 0;
}
