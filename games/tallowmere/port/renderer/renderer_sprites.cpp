// The sprite layer: the sprite table expanded into 16 x 16 items (at most 256),
// drawn from the last back to the first so that the first entry ends on top,
// under layer 1's stencil when a text cell asked for it, then the priority
// batch of the layer below drawn over them.
#include "console/graphics/gu.h"
#include "games/tallowmere/port/renderer/renderer.h"
#include "games/tallowmere/port/renderer/renderer_internal.h"
#include "games/tallowmere/program/machine/m68k_machine.h"

namespace gu = console::gu;

namespace tallowmere {

using render::g_frame;

namespace {

struct SpriteItem {
    uint8_t palette, page;
    uint16_t x, y;
    uint8_t u, v;
    uint32_t mirror;
};
SpriteItem g_items[render::kSpriteItems];

// Fills the draw list from the table; returns the number of items.
int32_t sprite_list_build() {
    const uint32_t table = M68kIo.sprite_table;
    constexpr uint32_t kEntries = kSpriteTableBytes / 8;
    if (!image_contains(table, kSpriteTableBytes)) return 0;
    int32_t n = 0;
    for (uint32_t e = 0; e < kEntries && n < render::kSpriteItems; ++e) {
        const uint32_t at = table + 8 * e;
        const uint16_t x = m68k_read_w(at), y = m68k_read_w(at + 2);
        const uint16_t code = m68k_read_w(at + 4), attribute = m68k_read_w(at + 6);
        const int32_t width = (attribute >> 8) & 15, height = (attribute >> 12) & 15;
        const bool mx = (attribute & 0x20) != 0, my = (attribute & 0x40) != 0;
        for (int32_t i = 0; i <= width && n < render::kSpriteItems; ++i)
            for (int32_t j = 0; j <= height && n < render::kSpriteItems; ++j) {
                SpriteItem& item = g_items[n++];
                item.x = static_cast<uint16_t>(x + 16 * (mx ? width - i : i));
                item.y = static_cast<uint16_t>(y + 16 * (my ? height - j : j));
                item.u = static_cast<uint8_t>(16 * (code & 15) + 16 * i);
                item.v = static_cast<uint8_t>((code & 0xF0) + 16 * j);
                item.page = static_cast<uint8_t>(code >> 8);
                item.palette = static_cast<uint8_t>(attribute & 31);
                item.mirror = attribute & 0x60;
            }
    }
    return n;
}

}  // namespace

void sprites_draw(int32_t) {
    const int32_t n = sprite_list_build();
    g_frame.counts.sprite_items = n;
    if (g_frame.stencil_request) {
        gu::StencilFunc(gu::kEqual, 0, 15);
        gu::StencilOp(gu::kKeep, gu::kKeep, gu::kKeep);
        gu::Enable(gu::kStencilTest);
    }
    for (int32_t k = n - 1; k >= 0; --k) {
        const SpriteItem& item = g_items[k];
        const uint8_t* page = render::page_texels(item.page);
        if (page == nullptr) continue;
        texture_bind(page);
        clut_bind(ClutBank[0][item.palette]);
        render::draw_rect((item.x & 0x1FF) - kBoardLeft, (item.y & 0x1FF) - kBoardTop, 16, 16, item.u, item.v,
                          (item.mirror & 0x20) != 0, (item.mirror & 0x40) != 0);
    }
    if (g_frame.stencil_request) {
        gu::StencilFunc(gu::kAlways, 1, 15);
        gu::StencilOp(gu::kIncr, gu::kIncr, gu::kIncr);
        gu::Disable(gu::kStencilTest);
        g_frame.stencil_request = false;
    }
    if (g_frame.batch_count == 0) return;
    switch (g_frame.batch_kind) {
        case 0:
            priority_batch_draw_8();
            break;
        case 1:
            priority_batch_draw_16();
            break;
        default:
            priority_batch_draw_32();
            break;
    }
}

}  // namespace tallowmere
