// The test card (test_card.h).
#include "games/tallowmere/tests/support/test_card.h"

#include <cstddef>
#include <cstring>

#include "games/tallowmere/program/kernel/task_kernel.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/video/palette_fades.h"
#include "games/tallowmere/program/video/sprite_tables.h"
#include "games/tallowmere/program/video/text_writers.h"
#include "games/tallowmere/program/video/video_setup.h"

namespace tallowmere {

namespace {

// A frame descriptor of kind 0: one 4 x 4 sprite, its code in the first piece.
struct FrameDescriptor {
    uint8_t anchor, kind;
    uint16_t count;
    uint16_t unused4, attribute2, attribute;
    int16_t shadow_x;
    uint16_t unused12, piece;
};
static_assert(offsetof(FrameDescriptor, count) == frame_desc::count);
static_assert(offsetof(FrameDescriptor, attribute) == frame_desc::attribute);
static_assert(offsetof(FrameDescriptor, piece) == frame_desc::pieces);

constexpr uint16_t kSpriteCode = 0x0100;    // page 1, its first 4 x 4 tiles
constexpr uint16_t kSpriteSize = 0x3300;    // 4 x 4 cells
constexpr uint16_t kMirrors[kTestCardSprites] = {0x00, 0x20, 0x40, 0x60};  // none, across, up, both
const FrameDescriptor kFrames[kTestCardSprites] = {
    {0, 0, 1, 0, 0, static_cast<uint16_t>(kSpriteSize | kMirrors[0] | 0), 0, 0, kSpriteCode},
    {0, 0, 1, 0, 0, static_cast<uint16_t>(kSpriteSize | kMirrors[1] | 1), 0, 0, kSpriteCode},
    {0, 0, 1, 0, 0, static_cast<uint16_t>(kSpriteSize | kMirrors[2] | 2), 0, 0, kSpriteCode},
    {0, 0, 1, 0, 0, static_cast<uint16_t>(kSpriteSize | kMirrors[3] | 3), 0, 0, kSpriteCode},
};
// The sprites' left edges on the picture, 80 pixels apart. A sprite's
// position is its anchor: 8 pixels right of its left edge, or 56 when it is
// mirrored across; its height puts its top 8 (56 mirrored up) pixels under
// the board height 240 - y. Each sprite's top is at picture line 88.
constexpr int16_t kSpriteLeft[kTestCardSprites] = {40, 120, 200, 280};
constexpr int16_t kSpriteTop = 88;
constexpr int kSwing = 24;  // pixels of the sideways swing
int16_t anchor_x(int i) { return static_cast<int16_t>(kSpriteLeft[i] + ((kMirrors[i] & 0x20) ? 56 : 8)); }
int16_t anchor_y(int i) { return static_cast<int16_t>(240 - kSpriteTop - ((kMirrors[i] & 0x40) ? 56 : 8)); }

// Text records: column, row, attribute word, the text, the end mark.
const uint8_t kTitle[] = {2, 2, 0, 0, 'T', 'A', 'L', 'L', 'O', 'W', 'M', 'E', 'R', 'E', ' ', 'T', 'E', 'S', 'T', 64};
const uint8_t kLegend[] = {2, 26, 1, 0, 'L', 'A', 'Y', 'E', 'R', 'S', ' ', '1', ' ', '2', ' ', '3', ' ',
                           'S', 'P', 'R', 'I', 'T', 'E', 'S', 64};

uint32_t sprite_slot(int i) { return a5_address(static_cast<uint16_t>(kListASlots + kObjectBytes * i)); }

void with_d0(uint32_t d0, void (*routine)()) {
    M68kRegs.D0 = static_cast<int32_t>(d0);
    routine();
}

void text_record_draw(const uint8_t* record) {
    M68kRegs.A4 = m68k_address(record);
    text_draw();
}

// Layer 3's whole map: eight pages of eight blocks of 8 x 8 cells (blocks 1-7).
void layer3_fill() {
    for (uint32_t page = 0; page < 8; ++page)
        for (uint32_t block = 0; block < 8; ++block) {
            M68kRegs.A1 = image_address(kImageScroll3Map + 0x800 * page + 32 * 8 * block);
            with_d0(1 + (page + block) % 7, scroll3_map_block_put);  // block 0 starts with the empty code
        }
}

// A block of layer 2 put from column 4 of its last page (map rows 48-63:
// the picture's first line shows row 49), and every cell outside the band's
// rows made empty again; the band's cells take the priority group.
void layer2_band() {
    constexpr uint32_t kPage = 0x3000;
    constexpr int kFirstRowShown = 1;
    M68kRegs.A1 = image_address(kImageScroll2Map + kPage + 64 * kTestCardBandFirstColumn);
    with_d0(3, scroll2_map_block_put);
    for (int c = kTestCardBandFirstColumn; c < kTestCardBandFirstColumn + kTestCardBandColumns; ++c)
        for (int r = 0; r < 16; ++r) {
            const uint32_t cell = image_address(kImageScroll2Map + kPage + 64 * c + 4 * r);
            const int shown = r - kFirstRowShown;
            if (shown >= kTestCardBandFirstRow && shown < kTestCardBandFirstRow + kTestCardBandRows) {
                m68k_write_w(cell + 2, m68k_read_w(cell + 2) | kTestCardPriorityGroup << 7);
            } else {
                m68k_write_w(cell, 0x4800);
                m68k_write_w(cell + 2, 0);
            }
        }
}

void fade_task_start(M68kRoutine fade) {
    a5_wb(kFadeMask, 15);
    a5_ww(kFadeFrames, 1);
    m68k_set_low_b(M68kRegs.D0, kTestCardFadeSlot);
    M68kRegs.A0 = m68k_address(reinterpret_cast<const void*>(fade));
    task_create();
}

}  // namespace

void test_card_setup() {
    m68k_load_a5();
    sprite_tables_clear();
    text_planes_clear();
    scroll2_map_clear();
    scroll3_map_clear();
    palette_load_base();
    with_d0(kTestCardMaskSet, priority_masks_load);
    // Every bank dark: the cycle's first fade brings them in.
    a5_wb(kFadeMask, 15);
    palette_bright_zero();
    layer3_fill();
    layer2_band();
    text_record_draw(kTitle);
    text_record_draw(kLegend);
    for (int i = 0; i < kTestCardSprites; ++i) {
        const uint32_t o = sprite_slot(i);
        std::memset(m68k_host(o), 0, kObjectBytes);
        obj_set_b(o, obj::active, 1);
        obj_set_l(o, obj::frame, m68k_address(&kFrames[i]));
        obj_set_w(o, obj::y_pixel, static_cast<uint16_t>(anchor_y(i)));
    }
    for (void (*reset)() : {draw_list0_reset, draw_list1_reset, draw_list2_reset, draw_list3_reset, draw_list4_reset})
        reset();
}

void test_card_sprites_build(int t) {
    m68k_load_a5();
    const int phase = t % (2 * kSwing);
    const int swing = phase < kSwing ? phase : 2 * kSwing - phase;
    for (int i = 0; i < kTestCardSprites; ++i) {
        const uint32_t o = sprite_slot(i);
        obj_set_w(o, obj::x_pixel, static_cast<uint16_t>(anchor_x(i) + swing));
        M68kRegs.A0 = o;
        draw_list0_add();
    }
    video_lists_build();
}

void test_card_task() {
    test_card_setup();
    for (int t = 0;; t = (t + 1) % kTestCardCycleFrames) {
        if (t == 0) fade_task_start(palette_fade_in_task);
        if (t == kTestCardFadeOutFrame) fade_task_start(palette_fade_out_task);
        test_card_sprites_build(t);
        m68k_set_low_b(M68kRegs.D0, 1);
        task_sleep();
    }
}

}  // namespace tallowmere
