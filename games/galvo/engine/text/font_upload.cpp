// Our font's two pages into video memory, as the edition's set-up puts them
// on the text layer's pages.
#include "games/galvo/engine/text/font_pages.h"
#include "games/galvo/engine/video/vram.h"

namespace galvo {

void font_pages_upload() {
    static uint16_t text_page[kFontPageLines * 64], tile_page[kFontPageLines * 64];
    static bool made = false;
    if (!made) {
        font_pages_make(text_page, tile_page);
        made = true;
    }
    const PsxRect tile{kTilePageX, kFontPagesY, 64, kFontPageLines};
    const PsxRect text{kTextPageX, kFontPagesY, 64, kFontPageLines};
    vram_load_image(&tile, tile_page);
    vram_load_image(&text, text_page);
}

}  // namespace galvo
