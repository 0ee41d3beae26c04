// MIRA2's own forms of three members of the ordering-table walk (the walk and
// the batch are shared, ../platform/): the four-corner packet cut into pieces
// at the page's edge, the batch's flush from the module's palette store, and
// the environment packet, which only takes the page word and the drawing area.
#include <cstring>

#include "games/mira2/platform/vram.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/draw_layout.h"
#include "shell/platform/draw/env.h"
#include "shell/platform/psx/prim.h"
#include "shell/platform/psx/texture_cache.h"

namespace {

uint16_t read16(const void* p, int at) {
    uint16_t v;
    std::memcpy(&v, static_cast<const uint8_t*>(p) + at, 2);
    return v;
}

}  // namespace

// Pieces by colour mode (the shell's cutting at the page's right edge); the
// cutting ends with the first piece that needs no cut.
int32_t psx_draw_poly_ft4(const void* prim, int32_t index, int32_t flags) {
    PsxPolyFT4 q;
    std::memcpy(&q, prim, sizeof q);
    return psx_poly_ft4_page_pieces(q, index, flags, true);
}

// Draws the quads from the batch start up to `end` with the batch's palette
// and page. Quads of a run that cannot be drawn (no page, palette or depth,
// or direct-colour pages) are dropped, so they never draw under the next
// run's texture.
int32_t psx_batch_flush(int32_t end) {
    PsxDrawState& st = psx_draw_state();
    const int32_t first = st.batch_start, pending = end - first;
    if (pending <= 0) return end;
    st.batch_start = end;
    if (st.page == -1 || st.clut == -1 || st.colour_mode == -1 || st.colour_mode == 16) return end;
    psx_batch_draw_run(psx_texture_page_address(st.page), mira2::clut_row(static_cast<uint16_t>(st.clut)), first,
                       pending);
    return end;
}

int32_t psx_prim_apply_env(const void* prim, int32_t index, int32_t) {
    PsxDrawEnv& env = psx_current_draw_env();
    env.tpage = read16(prim, 8);
    env.clip = {static_cast<int16_t>(read16(prim, 10)), static_cast<int16_t>(static_cast<int16_t>(read16(prim, 12)) % 256),
                static_cast<int16_t>(read16(prim, 14)), static_cast<int16_t>(read16(prim, 16))};
    return index;
}
