// The story screens (phases 6, 16, 26): two pictures each, every one sliding
// in on layer 2's line scroll, then its text typed, a pause, and the layers
// scrolled up out of sight before the second picture.
#include <algorithm>
#include <cstring>

#include "games/tallowmere/data/slide_in.h"
#include "games/tallowmere/program/attract/attract_steps.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/start/class_select.h"
#include "games/tallowmere/program/video/text_layer.h"
#include "games/tallowmere/program/video/text_writers.h"
#include "games/tallowmere/program/video/video_setup.h"

namespace tallowmere {
namespace {

constexpr uint16_t kCameraYWords[3] = {0x920E, 0x928E, 0x930E};
constexpr uint16_t kScrollOutEnd = 256;
constexpr uint8_t kFirstTextIndex[3] = {0, 8, 16};

int story() {
    const uint8_t phase = a5_b(attract::kPhase);
    return phase == 6 ? 0 : phase == 16 ? 1 : 2;
}

void line_scroll(bool on) {
    uint16_t v = a5_rw(kVideoControlCopy);
    v = on ? static_cast<uint16_t>(v | 1u) : static_cast<uint16_t>(v & ~1u);
    a5_ww(kVideoControlCopy, v);
    M68kIo.video_control = v;
}

void pictures_put(int half) {
    for (int i = 0; i < 2; ++i) attract_layer2_block_put(kAttractStoryPictures[story()][half][i], 2 + i);
}

// The story palettes: the class palettes, the 2 KB copy to A5+0x2E800 (layer
// 2's line-scroll table: our slide-in's line offsets), the line scroll on and
// the slide-in from 0.
void slide_in_setup() {
    attract_timer_set(50);
    class_palettes_load();
    std::memcpy(image_ptr(kImageLineScroll), slide_in_line_table(), kLineScrollBytes);
    line_scroll(true);
    a5_ww(kSlideOffset, 0);
}

// The third story's sprite-table words up to their end word, which is not
// copied, into the spare sprite table, at most as many as it holds; the
// table becomes the one the renderer draws.
void story_sprites_show() {
    uint8_t* table = image_ptr(kImageSpareSprites0);
    std::memset(table, 0, kSpriteTableBytes);
    uint32_t n = 0;
    while (n < kSpriteTableBytes / 2 && kAttractStorySprites[n] != 0xFFFF) ++n;
    std::memcpy(table, kAttractStorySprites, 2 * n);
    a5_wl(kSpriteTableDone, image_address(kImageSpareSprites0));
}

void story_text_type() {
    const uint8_t index = a5_b(attract::kTextIndex);
    const int set = a5_b(kVersionByte) != 0 ? 1 : 0;
    static void (*const kStarters[2][2])() = {{type_text_1x1, type_text_1x1_b}, {type_text_1x1_hi, type_text_1x1_b}};
    const int entry = std::min<int>(index / 4, kAttractStoryTextCount - 1);
    attract_type(kStarters[set][(index >> 2) & 1], kAttractStoryTexts[set][entry]);
}

void slide_in() {
    const uint16_t offset = a5_rw(kSlideOffset);
    if (offset < kAttractSlideEnd) {
        a5_ww(kSlideOffset, offset + 4u);
        return;
    }
    a5_ww(kSlideOffset, 0);
    line_scroll(false);
    story_text_type();
    attract_sub_next();
}

void scroll_out() {
    for (uint16_t w : kCameraYWords) a5_ww(w, a5_rw(w) + 8u);
    if (a5_rw(kCameraY) < kScrollOutEnd) return;
    const int s = story();
    attract_blocks_put(kAttractStorySecondBlocks[s]);
    a5_wb(attract::kTextIndex, a5_b(attract::kTextIndex) + 4u);
    pictures_put(1);
    if (s == 2) {
        attract_timer_set(100);
        story_sprites_show();
    } else {
        slide_in_setup();
    }
    attract_sub_next();
}

}  // namespace

void attract_story() {
    switch (attract_sub()) {
    case 0: {
        const int s = story();
        attract_blocks_put(kAttractStoryBlocks[s]);
        if (s == 2) {
            M68kRegs.A4 = m68k_address(kAttractStoryTitles[a5_b(kVersionByte) != 0 ? 1 : 0]);
            text_draw();
        }
        a5_wb(attract::kTextIndex, kFirstTextIndex[s]);
        pictures_put(0);
        slide_in_setup();
        attract_fade_in();
        attract_sub_next();
        return;
    }
    case 2:
    case 10:
        slide_in();
        return;
    case 4:
    case 12:
        if (a5_rw(kTypewriterDone) == 0) return;
        attract_timer_set(90);
        attract_sub_next();
        return;
    case 6:
    case 14:
        if (attract_timer_out()) attract_sub_next();
        return;
    case 8:
        scroll_out();
        return;
    default:
        attract_phase_end();
        return;
    }
}

}  // namespace tallowmere
