// The test card that stands in for the game's task (game_task_seam.h).
#include "games/galvo/engine/modes/game_task_seam.h"

#include <cstring>

#include "games/galvo/engine/assets/cell_unpack.h"
#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/pending_g-objects.h"
#include "games/galvo/engine/sound/music.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/video/vram.h"
#include "shell/graphics/menus/shell_play_words.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/psx/ot.h"
#include "shell/platform/psx/pad.h"
#include "shell/platform/psx/prim.h"

namespace galvo {

TestCardState test_card{0, 0, 0, -1};

namespace {

// Where the card's pictures lie: the glyph and sprite page at x 640 (page
// slot 9), the fighter cell and its mirror at x 704 (slot 10).
constexpr int32_t kGlyphPageX = 640;
constexpr int32_t kCellX = 704;
constexpr int32_t kCellWidth = 32;   // pixels
constexpr int32_t kCellHeight = 64;
constexpr int32_t kCellWords = kCellWidth / 4 * kCellHeight;
constexpr int32_t kFighterLeft = 120, kFighterRight = 232, kFighterTop = 124;

// Colours: red bits 0-4, green 5-9, blue 10-14, bit 15 visible.
constexpr uint16_t rgb(int r, int g, int b) { return uint16_t(0x8000 | b << 10 | g << 5 | r); }

// Set 0 row 0: the sprites; row 1: the fighter; set 6 row 1: the text
// (attribute 1 of the text layer).
constexpr int32_t kSpriteRow = 0, kFighterRow = 1;
constexpr int32_t kTextSet = 6, kTextRow = 1;
constexpr uint8_t kTextAttribute = 1;

// The glyphs the card writes, 5 x 7, drawn twice the size in their 16 x 16
// cells (the text layer's cell of a code: u = (code & 15) * 16, v = code & 0xF0).
struct Glyph {
    char code;
    uint8_t rows[7];
};
constexpr Glyph kGlyphs[] = {
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}},
    {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}}, {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}}, {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}},
    {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
};

// The sprite cells of the glyph page: a ball and a diamond, 16 x 16.
constexpr uint8_t kBallCode = 0xC0, kDiamondCode = 0xC1;

// Text scripts: the first entry, then records (header: kind 0, page column
// 10 = x 640; step; x high, x low; y as 256 - top; attribute; codes; 0xFF),
// then 0.
constexpr uint8_t kCardScript[] = {
    0,
    0x0A, 16, 0, 152, 216, kTextAttribute, 'G', 'A', 'L', 'V', 'O', 0xFF,
    0x0A, 16, 0, 120, 192, kTextAttribute, 'T', 'E', 'S', 'T', ' ', 'C', 'A', 'R', 'D', 0xFF,
    0x0A, 16, 0, 104, 64, kTextAttribute, 'P', 'R', 'E', 'S', 'S', ' ', 'S', 'T', 'A', 'R', 'T', 0xFF,
    0,
};

// The 4-bit glyph page, 256 x 256 texels, four to a 16-bit word (low nibble
// first), in rows of 64 words.
uint16_t g_glyph_page[kPageWidth * kPageHeight];

void texel(int u, int v, int index) {
    uint16_t& w = g_glyph_page[v * kPageWidth + u / 4];
    const int shift = (u % 4) * 4;
    w = uint16_t((w & ~(15 << shift)) | index << shift);
}

void glyph_page_build() {
    std::memset(g_glyph_page, 0, sizeof g_glyph_page);
    for (const Glyph& g : kGlyphs) {
        const int u0 = (g.code & 15) * 16 + 3, v0 = (g.code & 0xF0) + 1;
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 5; ++c)
                if (g.rows[r] & (0x10 >> c))
                    for (int d = 0; d < 4; ++d) texel(u0 + 2 * c + (d & 1), v0 + 2 * r + (d >> 1), 1);
    }
    for (int v = 0; v < 16; ++v) {
        for (int u = 0; u < 16; ++u) {
            const int dx = 2 * u - 15, dy = 2 * v - 15;
            const int ball = (kBallCode & 15) * 16, diamond = (kDiamondCode & 15) * 16, row = kBallCode & 0xF0;
            if (dx * dx + dy * dy <= 225) texel(ball + u, row + v, dx * dx + dy * dy <= 64 ? 2 : 1);
            if ((dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy) <= 15) texel(diamond + u, row + v, 3);
        }
    }
}

// The fighter: a figure of head, body, arms and legs in colours 1-3, its
// punch to the right (the mirrored one punches to the left), packed
// as the sprite banks pack their cells (every word a literal, then the end
// mark).
uint16_t fighter_pixel(int x, int y) {
    const int cx = x - 16;
    if (y >= 2 && y < 12 && cx * cx + (y - 7) * (y - 7) <= 20) return 1;           // head
    if (y >= 12 && y < 36 && cx >= -6 && cx < 6) return 2;                          // body
    if (y >= 14 && y < 20 && x >= 6 && x < 10) return 3;                            // back arm
    if (y >= 14 && y < 18 && x >= 22 && x < 31) return 3;                           // punching arm
    if (y >= 36 && y < 62 && ((cx >= -7 && cx < -1) || (cx >= 1 && cx < 7))) return 3;  // legs
    return 0;
}

constexpr size_t kPackedWords = kCellWords + kCellWords / 16 + 3;
uint8_t g_packed_cell[kPackedWords * 2];

size_t fighter_cell_pack() {
    size_t at = 0;
    auto put = [&](uint16_t w) {
        g_packed_cell[at++] = uint8_t(w);
        g_packed_cell[at++] = uint8_t(w >> 8);
    };
    for (int word = 0; word < kCellWords; ++word) {
        if (word % 16 == 0) put(0);  // sixteen literals follow
        const int x = word % (kCellWidth / 4) * 4, y = word / (kCellWidth / 4);
        uint16_t w = 0;
        for (int p = 0; p < 4; ++p) w = uint16_t(w | fighter_pixel(x + p, y) << (4 * p));
        put(w);
    }
    put(0x8000);  // a reference: distance 0, count 0 ends the stream
    put(0);
    put(0);
    return at;
}

alignas(8) uint8_t g_cell_image[kCellWords * 2];

// The fighter unpacked (mirrored when flip is 1) into its place beside the
// other: x 704 + flip * 8.
void fighter_cell_upload(uint8_t flip, size_t packed_size) {
    if (cell_image_unpack_flip(g_packed_cell, packed_size, g_cell_image, sizeof g_cell_image, flip) < 0) return;
    const PsxRect rect{int16_t(kCellX + flip * kCellWidth / 4), 0, kCellWidth / 4, kCellHeight};
    vram_load_image(&rect, g_cell_image);
}

void colours_set() {
    uint16_t* sprite = &source_palettes[kSpriteRow * 16];
    sprite[1] = rgb(31, 24, 0);
    sprite[2] = rgb(31, 31, 20);
    sprite[3] = rgb(0, 20, 31);
    uint16_t* fighter = &source_palettes[kFighterRow * 16];
    fighter[1] = rgb(28, 20, 14);
    fighter[2] = rgb(24, 0, 0);
    fighter[3] = rgb(4, 4, 20);
    uint16_t* text = &source_palettes[kTextSet * kPaletteSetColours + kTextRow * 16];
    text[1] = rgb(31, 31, 31);
}

// The primitives of one display buffer.
struct CardPrims {
    PsxTile bars[8];
    PsxTPagePrim glyph_page;
    PsxSprite sprites[6];
    PsxTPagePrim cell_page;
    PsxSprite fighters[3];
};
CardPrims g_prims[2];

// Colour bars across the foot of the picture.
constexpr uint8_t kBarColours[8][3] = {{192, 192, 192}, {192, 192, 0}, {0, 192, 192}, {0, 192, 0},
                                       {192, 0, 192},   {192, 0, 0},   {0, 0, 192},   {16, 16, 16}};

void sprite_set(PsxSprite& s, int x, int y, int u, int v, int w, int h, uint16_t clut) {
    psx_prim_init_sprite(&s);
    psx_prim_set_shade_tex(&s, 1);
    s.r = s.g = s.b = 0x80;
    s.x = int16_t(x);
    s.y = int16_t(y);
    s.u = uint8_t(u);
    s.v = uint8_t(v);
    s.w = int16_t(w);
    s.h = int16_t(h);
    s.clut = clut;
}

bool pressed(uint16_t button) {
    return ((pad_states[0].pressed | pad_states[1].pressed) & button) != 0;
}

// The card's textures into the video memory and its colours into the palette
// stores.
void test_card_load() {
    glyph_page_build();
    const PsxRect page{kGlyphPageX, 0, kPageWidth, kPageHeight};
    vram_load_image(&page, g_glyph_page);
    const size_t packed = fighter_cell_pack();
    fighter_cell_upload(0, packed);
    fighter_cell_upload(1, packed);
    colours_set();
}

// The card's primitives for the display buffer being built, in the current
// draw buffer's ordering table, which goes into slot 0 of the display
// buffer's.
void test_card_draw() {
    CardPrims& p = g_prims[display_buffer_index & 1];
    uint32_t* ot = draw_state().draw_buffer->ot;
    for (int i = 0; i < 8; ++i) {
        PsxTile& t = p.bars[i];
        psx_prim_init_tile(&t);
        t.r = kBarColours[i][0], t.g = kBarColours[i][1], t.b = kBarColours[i][2];
        t.x = int16_t(i * 48), t.y = 212, t.w = 48, t.h = 24;
        psx_ot_add_prim(&ot[1], &t);
    }
    // Sprites: balls and diamonds that move across the middle of the card.
    const uint16_t sprite_clut = clut_id(kSpriteRow * 16, kClutFirstRow);
    const int shift = test_card.frames % 96;
    for (int i = 0; i < 6; ++i) {
        const uint8_t code = i % 2 == 0 ? kBallCode : kDiamondCode;
        sprite_set(p.sprites[i], 24 + i * 56 + shift / 2, 92 + (i % 3) * 12, (code & 15) * 16, code & 0xF0, 16, 16,
                   sprite_clut);
        psx_ot_add_prim(&ot[5], &p.sprites[i]);
    }
    psx_prim_init_tpage(&p.glyph_page, 0, 0, tpage_id(0, 0, kGlyphPageX, 0));
    psx_ot_add_prim(&ot[5], &p.glyph_page);
    // The fighter, straight and mirrored, facing each other. The unpacker
    // mirrors each 16-pixel group in place; the mirrored cell's groups are
    // drawn in the other order.
    const uint16_t fighter_clut = clut_id(kFighterRow * 16, kClutFirstRow);
    sprite_set(p.fighters[0], kFighterLeft, kFighterTop, 0, 0, kCellWidth, kCellHeight, fighter_clut);
    sprite_set(p.fighters[1], kFighterRight, kFighterTop, kCellWidth + 16, 0, 16, kCellHeight, fighter_clut);
    sprite_set(p.fighters[2], kFighterRight + 16, kFighterTop, kCellWidth, 0, 16, kCellHeight, fighter_clut);
    for (PsxSprite& f : p.fighters) psx_ot_add_prim(&ot[6], &f);
    psx_prim_init_tpage(&p.cell_page, 0, 0, tpage_id(0, 0, kCellX, 0));
    psx_ot_add_prim(&ot[6], &p.cell_page);
    // The draw buffer's table goes into the head of the display buffer's first slot.
    psx_ot_add_prims(&display_buffer_cur->ot[0], &ot[0], &ot[kDrawOtSlots - 1]);
}

}  // namespace

void game_task() {
    if (pending::game_task_body != nullptr) return pending::game_task_body();
    test_card = TestCardState{0, 0, 0, -1};
    text_layer_clear();
    test_card_load();
    text_layer_put(kCardScript, 1);
    palette_fade_in(kCardFadeSpeed);
    music_request(1, kCardTrack);
    // As the title shows itself: a quit chosen in the play-mode scene leaves
    // the module.
    exit_request = 1;
    for (;;) {
        frame_begin_text();
        test_card_draw();
        ++test_card.frames;
        if (pressed(kPsxCross)) {
            sound_play(0, kCardSound, 0);
            ++test_card.effects;
        }
        if (pressed(kPsxStart)) {
            exit_request = 0;
            scene_request(kCardPlayModeScene);
            ++test_card.scene_asks;
            task_sleep(1);  // the scene runs inside the next frame end
            // No choice: the scene's quit, if taken, leaves the module. A
            // choice: the game modes are not in the tree, so the card notes
            // it and stays, as it was before the press.
            if (play_mode_request != kPlayRequestNone) {
                test_card.last_choice = play_mode_request;
                play_mode_request = kPlayRequestNone;
            }
            exit_request = 1;
            continue;
        }
        task_sleep(1);
    }
}

}  // namespace galvo
