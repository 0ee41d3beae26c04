/*
 * Fills the ordering table of the display buffer being built, one slot for each nibble of the
 * layer-order word and one more for the vitality bars. screen_layers_draw takes and clears the
 * battle screen flag, places sky, floor and object table by the word, then has bars_add size both
 * bars from the fighters' records. The tiles stay in a static set chosen by the display buffer's
 * index, because the table links to them and holds no copy.
 */
#include "games/galvo/engine/battle/screen_layers_seam.h"

#include "games/galvo/engine/battle/battle_screen_seam.h"
#include "games/galvo/engine/battle/fighter_banks_seam.h"
#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/pending_g-boot.h"
#include "games/galvo/engine/pending_g-loop.h"
#include "games/galvo/engine/run/round_start.h"
#include "shell/platform/psx/ot.h"
#include "shell/platform/psx/prim.h"

namespace galvo {

namespace {

constexpr int kLayers = 4;
constexpr int kBarSlot = kLayers;  // over every layer, under the border

// The primitives of one display buffer.
struct Planes {
    PsxTile sky, floor;
    PsxTile bar_back[2], bar[2];
};
Planes g_planes[2];

void tile_set(PsxTile& t, int x, int y, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    const DrawState& ds = draw_state();
    psx_prim_init_tile(&t);
    t.r = r, t.g = g, t.b = b;
    t.x = int16_t(x + ds.draw_ofs_x);
    t.y = int16_t(y + ds.draw_ofs_y + ds.draw_ofs_y2);
    t.w = int16_t(w);
    t.h = int16_t(h);
}

// Vitality is clamped at both ends before scaling, so half of the full value gives 72 of the 144
// pixels and a negative value gives an empty bar.
int bar_length(const FighterRecord& f) {
    const int v = f.vitality;
    return v < 0 ? 0 : v > kFullVitality ? kBarLength : v * kBarLength / kFullVitality;
}

void bars_add(Planes& p, uint32_t* slot) {
    for (int s = 0; s < 2; ++s) {
        const int len = bar_length(fighters[s]);
        tile_set(p.bar_back[s], kBarLeft[s], kBarTop, kBarLength, kBarHeight, 96, 0, 0);
        // Side 1 is placed from its right end: at length 72 it starts at 216 + 144 - 72 = 288 and
        // still ends at 360.
        const int x = s == 0 ? kBarLeft[s] : kBarLeft[s] + kBarLength - len;
        tile_set(p.bar[s], x, kBarTop, len, kBarHeight, 240, 208, 32);
        // Within one slot the primitive added last is drawn first, so the bar goes in before its
        // backing to end up on top.
        psx_ot_add_prim(slot, &p.bar[s]);
        psx_ot_add_prim(slot, &p.bar_back[s]);
    }
}

}  // namespace

void screen_layers_draw() {
    pending::loop_note("screen_layers_draw");
    DisplayBuffer& shown = *display_buffer_cur;
    Planes& p = g_planes[display_buffer_index & 1];
    const bool planes = battle_screen_shown != 0;
    battle_screen_shown = 0;
    // The fighters of the battle screen are drawn from the next frame on with
    // our figures, once their colour load has been put right.
    if (planes) fighter_banks_install();
    DrawBuffer* objects = draw_state().draw_buffer.get();
    for (int i = 0; i < kLayers; ++i) {
        uint32_t* slot = &shown.ot[i];
        // With the word 0x3012, slot 0 gets the sky, slot 1 the floor, slot 2 nothing and slot 3
        // the object sprites.
        switch ((screen_layer_order >> (4 * i)) & 15) {
        case 1:
            if (!planes) break;
            tile_set(p.floor, 0, kFloorTop, kPictureWidth, kPictureBottom - kFloorTop, 88, 64, 40);
            psx_ot_add_prim(slot, &p.floor);
            break;
        case 2:
            if (!planes) break;
            tile_set(p.sky, 0, 0, kPictureWidth, kFloorTop, 40, 56, 104);
            psx_ot_add_prim(slot, &p.sky);
            break;
        case 3:
            if (objects != nullptr) psx_ot_add_prims(slot, &objects->ot[0], &objects->ot[kDrawOtSlots - 1]);
            break;
        default:
            break;
        }
    }
    if (planes) bars_add(p, &shown.ot[kBarSlot]);
}

}  // namespace galvo
