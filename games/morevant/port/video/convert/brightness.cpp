/*
 * Works out one level from the menu flag or the brightness cell and, if it differs from the
 * remembered one, writes it into the pooled primitives, both halves of each pool included.
 */
#include "games/morevant/port/video/convert/brightness.h"

#include "games/morevant/port/video/render/mode7.h"
#include "games/morevant/port/video/render/prim_pools.h"
#include "games/morevant/port/video/video_state.h"

namespace morevant {
namespace {

template <typename Prim>
void grey(Prim& p, uint8_t a) {
    p.r = p.g = p.b = a;
}

}  // namespace

void apply_brightness() {
    // The cell gives 0 to 120 in steps of 8; the open menu's 64 equals a cell value of 8.
    const uint16_t a = video.menu_open_flag ? 64 : static_cast<uint16_t>((wram7e_byte(kBrightnessCell) & 15) * 8);
    if (a == video.brightness_memory) return;
    const auto level = static_cast<uint8_t>(a);
    const uint8_t scene = scene_number();
    if ((scene == 3 || scene == 4) && in_stage()) {
        set_grid_colour(level, level, level);
    } else {
        for (LayerPool& layer : pools.layers)
            for (auto& half : layer.cells)
                for (PsxSprite& s : half) grey(s, level);
    }
    for (auto& half : pools.sprites)
        for (PsxSprite& s : half) grey(s, level);
    for (auto& half : pools.strip)
        for (PsxSprite8& s : half) grey(s, level);
    // The window tiles are tinted, not grey: level 120 gives green 120 and blue 60.
    if (scene == 1)
        for (PsxTile& w : pools.window) w.r = 0, w.g = level, w.b = static_cast<uint8_t>(level / 2);
    video.brightness_memory = a;
}

}  // namespace morevant
