// The ordering-table draw that MIRA2 and the later modules share: the shell's
// walk (shell/platform/draw/draw.h, psx_ot_walk_draw), checked and bounded:
// it stops at a link that names no readable record, at a packet whose bytes
// do not all lie in readable console memory, and after kOtWalkLimit packets,
// so a damaged or looping chain ends the frame instead of hanging it. The
// textured kinds go through the module's batch (textured.cpp; the
// four-corner packet, the batch's flush and the environment packet are each
// module's own forms), the 8 x 8 and 16 x 16 sprites through its sprite
// drawer; this file also holds the module's drawing-area packet.
#include <cstring>

#include "games/mira2/platform/draw.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/env.h"
#include "shell/platform/psx/ot.h"
#include "shell/platform/psx/prim.h"

namespace {

int32_t sprite8(const void* prim, int32_t index, int32_t flags) {
    return mira2::draw_sprite_sized(prim, 8, index, flags);
}
int32_t sprite16(const void* prim, int32_t index, int32_t flags) {
    return mira2::draw_sprite_sized(prim, 16, index, flags);
}

}  // namespace

void psx_ot_draw(const void* first_node) {
    static constexpr PsxOtWalkRules kWalk{sprite8, sprite16, mira2::kOtWalkLimit, true};
    psx_ot_walk_draw(first_node, kWalk);
}

// The bands around the old drawing area, then the packet's rectangle (y taken
// modulo 256, its sign kept) becomes the drawing area. The bands are drawn
// from the layer's own records, not written into the packet's bytes 16-79 (a
// drawing-area packet may be 16 bytes long), and they always mask (black,
// opaque, the normal blend) whatever the current page word's blend bits.
int32_t psx_draw_area(const void* prim, int32_t index, int32_t) {
    index = psx_draw_border_bands(index);
    PsxRect r;
    std::memcpy(&r, static_cast<const uint8_t*>(prim) + 8, sizeof r);
    r.y = static_cast<int16_t>(r.y % 256);
    psx_current_draw_env().clip = r;
    return index;
}
