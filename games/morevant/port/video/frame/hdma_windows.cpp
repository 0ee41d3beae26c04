// The HDMA window effects of scenes 0, 1 and 6-8 as rectangles: the channels
// the HDMA-enable copy names that aim at the window position registers, their
// tables read as the scene's window.
#include <algorithm>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/video/frame/scene_setup.h"
#include "games/morevant/port/video/render/prim_pools.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/port/video/vram/dma.h"

namespace morevant {
namespace {

// A rectangle from a table; sizes below 0 (a table or window byte the scene
// does not expect) are taken as 0.
void set_rect(PsxTile& t, int32_t x, int32_t y, int32_t w, int32_t h) {
    t.x = static_cast<int16_t>(x), t.y = static_cast<int16_t>(y);
    t.w = static_cast<int16_t>(std::max(0, w)), t.h = static_cast<int16_t>(std::max(0, h));
}

// Whether a channel's destination byte names the window-1 position register
// ($2126): the B-bus byte the channel images hold, or the register's own.
bool aims_at_window(uint8_t destination) {
    return destination == 0x26 || ppu_reg_of_bbus_byte(destination) == 0x2126;
}

}  // namespace

void emulate_hdma_windows() {
    uint8_t* enable = io_reg(0x420C);
    *enable = direct_byte(0x69);
    const uint8_t scene = scene_number();
    while (*enable != 0) {
        const int c = __builtin_ctz(*enable);
        *enable = static_cast<uint8_t>(*enable & (*enable - 1));
        const uint32_t r = 0x4300 + 16 * static_cast<uint32_t>(c);
        if (!aims_at_window(*dma_reg(r + 1))) continue;
        const uint32_t table = rd24(dma_reg(r + 2));
        const uint8_t* t = scene == 1 ? long_ptr(table, 0, 9) : emu_at(map_long_address(table), 9);
        if (t == nullptr) continue;
        const uint8_t* window = video.hdma_window;
        const int half = video.buffer_index & 1;
        switch (scene) {
            case 0:
                for (PsxTile& w : pools.window) set_rect(w, t[4], t[0] + 48, t[5] - t[4], t[3]);
                video.window_found = 1;
                break;
            case 1:
                for (PsxTile& h : pools.hdma)
                    set_rect(h, t[1], 40, t[2] - t[1], std::min(t[3] + t[0] + 40, 223) - 32);
                video.window_found = 1;
                break;
            case 6:
                if (window == nullptr) break;
                for (PsxTile& h : pools.hdma) set_rect(h, t[7], t[0] + t[3] + 48, t[8] - t[7], h.h);
                set_rect(pools.hdma[half], t[7], t[0] + t[3] + 48, t[8] - t[7], -static_cast<int8_t>(*window) - 18);
                break;
            case 7:
                if (window == nullptr) break;
                for (PsxTile& h : pools.hdma) set_rect(h, t[7], t[0] + t[3] + 53, t[8] - t[7], h.h);
                set_rect(pools.hdma[half], t[7], t[0] + t[3] + 53, t[8] - t[7],
                         *window > 120 ? 0 : 121 - static_cast<int8_t>(*window));
                break;
            case 8: {
                if (window == nullptr) break;
                const int32_t v = (*window & 0x80) ? *window : *window - 256;
                const int32_t x = t[7] + (1024 - video.scroll.bg1_h) + 4;
                for (PsxTile& h : pools.hdma) set_rect(h, x, t[0] + t[3] + 53, t[8] - t[7] - 4, h.h);
                set_rect(pools.hdma[half], x, t[0] + t[3] + 53, t[8] - t[7] - 4, std::max(0, -v - 102));
                break;
            }
            default: break;
        }
    }
}

}  // namespace morevant
