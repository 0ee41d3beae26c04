// The fixed file lists (fonts, shadow, extra character), the text layer's
// picture place and the screen-load hooks.
#include <cstring>

#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/video/vram.h"

namespace galvo {

// Holds the loaders' shared buffers and fills the small fixed ones: fonts, shadow pattern and
// extra character. The font loads build a short list once and pass it to file_list_load, which
// passes over a name it cannot open, while the shadow and extra character loads use
// engine_file_load, which ends the run instead. The text picture switch also drives menu_hold,
// which the frame loop reads.
alignas(8) uint8_t side_graphics[2][kSideBufferBytes];
alignas(8) uint8_t palette_file[kPaletteFileBytes];
alignas(8) uint8_t extra_chr[kExtraChrBytes];
alignas(8) uint8_t extra_chr_area[kExtraChrBytes];
alignas(8) uint8_t shadow_image[kShadowImageBytes];
alignas(8) uint8_t shadow_pattern[kShadowPatternBytes];
alignas(8) uint8_t debug_font[kFontFileBytes];
alignas(8) uint8_t common_font_psr[kFontFileBytes];
alignas(8) uint8_t common_font_pat[kFontFileBytes];
uint8_t extra_chr_request = 0;
uint8_t* extra_chr_pointers[2] = {};
uint8_t player_picture_flag = 0;

namespace {

uint16_t g_extra_chr_frame_word = 0;

FileListEntry entry(const char* name, void* destination, uint8_t flag) { return file_list_entry(name, destination, flag); }

}  // namespace

FileListEntry file_list_entry(const char* name, void* destination, uint8_t flag) {
    FileListEntry e{};
    std::strncpy(e.name, name, sizeof e.name - 1);  // the last byte stays 0: always terminated
    // Only 32 bits of the address are kept, and file_list_load widens them back into a pointer, so
    // the destination must lie in the low 4 GiB.
    e.destination = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(destination));
    e.flag = flag;
    return e;
}

void debug_font_load() {
    static const FileListEntry list[] = {entry("host0:galvo\\char\\mojidbg.rom", debug_font, kFileListLast)};
    file_list_load(list);
}

void common_font_load() {
    // Flag 0 lets the walk go on to the second entry, whose bit 7 ends it. The low bits are 0 in
    // both, so side_mode does not move either destination.
    static const FileListEntry list[] = {entry("host0:galvo\\char\\g_kyotuu.psr", common_font_psr, 0),
                                         entry("host0:galvo\\char\\g_kyotu.pat", common_font_pat, kFileListLast)};
    file_list_load(list);
}

void shadow_pattern_load() { engine_file_load("host0:galvo\\char\\k_shadow.pat", shadow_pattern); }

void extra_chr_pending_load() {
    g_extra_chr_frame_word = 0;
    if (extra_chr_request == 0) return;
    // Cleared before the load, so one request causes one read however often the fighters are
    // loaded.
    extra_chr_request = 0;
    engine_file_load("host0:galvo\\char\\glfi.chr", extra_chr);
    extra_chr_pointers[0] = extra_chr;
    extra_chr_pointers[1] = extra_chr_area;
    draw_sync(0);
}

void text_picture_slot_set(int32_t n) {
    switch (n) {
        case 1: text_picture_place(832, 0); break;
        case 2: text_picture_place(384, 256); break;
        case 0:
            menu_hold = 0;
            player_picture_flag = 0;
            return;
        // Any other number leaves the picture, the hold and the flag as they were.
        default: return;
    }
    menu_hold = 1;
    player_picture_flag = 1;
}

void screen_load_hook() {}
void screen_load_hook2() {}

}  // namespace galvo
