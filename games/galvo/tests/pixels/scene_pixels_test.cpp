// One scene through the whole drawing path: a font page and a text script, a
// packed cell drawn plain and mirrored through the draw lists and the sprite
// cache, the CLUTs from the working palettes, all through `frame_end` onto the
// screen. The expected picture is worked out here from the inputs alone.
#include <array>
#include <string>
#include <vector>

#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/tests/draw/draw_fixture.h"
#include "games/galvo/tests/frame/frame_fixture.h"
#include "games/galvo/tests/text/text_guard.h"

namespace galvo {
namespace {

// The draw lists' fixture (objects, banks, cache, buffers kept and emptied)
// used inside a frame test.
class DrawScene final : public DrawTest {
public:
    void TestBody() override {}
    void begin() { SetUp(); }
    void end() { TearDown(); }
    using DrawTest::bind_bank;
    using DrawTest::cell;
    using DrawTest::kImages;
    using DrawTest::pack_literals;
};

// Font page id 21 (x 320, y 256); the cell palette 5 and the text palette 2,
// both CLUT row 496 (working set 6, columns 80 and 32).
constexpr uint8_t kFontHeader = 0x15;
constexpr int kFontX = 320, kFontY = 256;
constexpr uint16_t kFontPageWord = 20;  // page slot (x / 64 - 1) + 16 (y 256)
constexpr int kTextPalette = 2, kCellPalette = 5;
constexpr int kClutSet = 6;

// Text: two characters (codes 0 and 1) from x 60 at step 16, script y 166
// (picture row 90). A plain entry is the 16 x 16 sprite (code 0x7D), the
// size of the font's character cells.
constexpr int kTextX = 60, kTextStep = 16, kTextY = 256 - 166, kCharSize = 16;
const uint8_t kScript[] = {0, kFontHeader, kTextStep, 0, kTextX, 166, kTextPalette, 0x00, 0x01, 0xFF, 0};

// The cell: two 16 x 16 tiles side by side; drawn plain at x 100 and
// mirrored by facing from x 200 (its right edge), row 110 (y 256 - 146).
constexpr int kCellW = 32, kCellH = 16;
constexpr int kPlainX = 100, kMirrorRight = 200, kCellRow = 110;

// The 4-bit texels of the inputs, none 0 (0 would be a transparent colour).
int cell_texel(int x, int y) { return 1 + (x + 3 * y) % 15; }
int font_texel(int u, int v) { return 1 + (2 * u + v) % 15; }

// CLUT colours (5 bits a channel, red lowest), each a different mix.
constexpr std::array<uint16_t, 7> kHues = {0x001F, 0x03E0, 0x7C00, 0x03FF, 0x7C1F, 0x7FE0, 0x7FFF};
uint16_t clut_colour(int palette, int index) { return kHues[(index + palette) % kHues.size()]; }
// A colour `dark` units darker in each channel (a finished fade-in ends one
// unit below its source).
uint16_t darker(uint16_t c, int dark) {
    uint16_t out = 0;
    for (int shift = 0; shift < 15; shift += 5) {
        const int v = (c >> shift & 31) - dark;
        out = uint16_t(out | (v < 0 ? 0 : v) << shift);
    }
    return out;
}

// The colour the scene gives picture point (x, y), black where nothing is.
uint16_t expected_pixel(int x, int y) {
    for (int k = 0; k < 2; ++k) {
        const int left = kTextX + kTextStep * k;
        // Character k is code k: texels from u = 16 k, v = 0.
        if (x >= left && x < left + kCharSize && y >= kTextY && y < kTextY + kCharSize)
            return clut_colour(kTextPalette, font_texel(16 * k + x - left, y - kTextY));
    }
    if (y >= kCellRow && y < kCellRow + kCellH) {
        if (x >= kPlainX && x < kPlainX + kCellW)
            return clut_colour(kCellPalette, cell_texel(x - kPlainX, y - kCellRow));
        if (x >= kMirrorRight - kCellW && x < kMirrorRight)
            return clut_colour(kCellPalette, cell_texel(kMirrorRight - 1 - x, y - kCellRow));
    }
    return 0;
}

class ScenePixelsTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        keep(source_palettes), keep(palette_fade_channels), keep(palette_fade_running), keep(display_hold);
        keep(frame_swap_flag);
        game_threads_init();
        scene_.begin();
    }
    void TearDown() override {
        scene_.end();
        game_threads_init();
        FrameTest::TearDown();
    }

    // The inputs: the font image, the CLUT colours in working set 6 (and its
    // source for the fades), the script in the text layer, the packed cell in
    // bank 1 and two objects of it in the first class-8 list.
    void build_scene() {
        // Codes 0 and 1: the cells at u 0-15 and 16-31, v 0-15.
        std::vector<uint16_t> font(8 * 16);
        for (int v = 0; v < 16; ++v)
            for (int w = 0; w < 8; ++w) {
                uint16_t word = 0;
                for (int i = 0; i < 4; ++i) word = uint16_t(word | font_texel(4 * w + i, v) << (4 * i));
                font[v * 8 + w] = word;
            }
        const PsxRect font_rect{kFontX, kFontY, 8, 16};
        vram_load_image(&font_rect, font.data());
        set_cluts();
        text_layer_clear();
        ASSERT_EQ(text_layer_put(kScript, 1), kFontPageWord);

        std::vector<uint16_t> words;
        for (int y = 0; y < kCellH; ++y)
            for (int w = 0; w < kCellW / 4; ++w) {
                uint16_t word = 0;
                for (int i = 0; i < 4; ++i) word = uint16_t(word | cell_texel(4 * w + i, y) << (4 * i));
                words.push_back(word);
            }
        scene_.bind_bank(1);
        scene_.pack_literals(DrawScene::kImages, words);
        scene_.cell(0, 2, 1, 0x10);
        for (int i = 0; i < 2; ++i) {
            EffectObject& o = effect_pool[i];
            o = EffectObject{};
            o.in_use = o.visible = 1;
            o.bank = 0x81;
            o.scroll_layer = 0xFF;
            o.palette = kCellPalette;
            o.facing = uint8_t(i);
            o.x = (i == 0 ? kPlainX : kMirrorRight) << 16;
            o.y = (256 - kCellRow) << 16;
            o.new_image = 1;
            draw_list8[0][i] = &o;
        }
        draw_count8[0] = 2;
    }
    static void set_cluts() {
        for (int palette : {kTextPalette, kCellPalette})
            for (int i = 0; i < 16; ++i) {
                const int at = kClutSet * kPaletteSetColours + 16 * palette + i;
                working_palettes[at] = source_palettes[at] = clut_colour(palette, i);
            }
        ++palette_dirty_count;
    }

    // One pass as the engine's frame loop makes it: the game-task slots, the
    // frame's draw into the back draw buffer, whose table goes into the
    // display buffer as the screen layers' object layer links it, the queued
    // uploads, then the frame end.
    static void frame() {
        game_thread_scheduler();
        frame_draw_scene();
        DrawBuffer* b = draw_state().draw_buffer.get();
        ot_chain_add(&display_buffer_cur->ot[kSceneSlot], &b->ot[0], &b->ot[kDrawOtSlots - 1]);
        vram_upload_flush();
        frame_end();
    }

    // Points of the shown screen (its 16-bit pixels, alpha bit aside) that
    // differ from the scene `dark` units darker (or from black), over the
    // picture's rows 80-139 and columns 40-239 (the screen at +48, +14:
    // display mode 3, size 1).
    static int wrong_pixels(bool scene, int dark = 0) {
        console::display::WaitVblankStart();
        const uint32_t shown = console::display::shown().address - console::kEdramBase;
        int wrong = 0;
        for (int y = 80; y < 140; ++y)
            for (int x = 40; x < 240; ++x) {
                const uint16_t want = scene ? darker(expected_pixel(x, y), dark) : 0;
                const uint16_t got = console::test::edram_pixel16(shown, x + 48, y + 14) & 0x7FFF;
                if (got != want && ++wrong <= 4)
                    ADD_FAILURE() << "at " << x << ", " << y << std::hex << ": got " << got << ", want " << want;
            }
        return wrong;
    }

    static constexpr int kSceneSlot = 8;
    DrawScene scene_;
    TextStateGuard text_guard_;
};

// The golden frame, with each table entry one draw: the two cells' four
// tiles share cache page 31 and CLUT in slot 9, the two characters their font
// page and CLUT in slot 10.
TEST_F(ScenePixelsTest, TextAndAPackedCellPlainAndMirroredGiveTheGoldenFrame) {
    on_display([&] {
        display_buffers_init();
        pads_present();
        build_scene();
        console::test::ge_log(true);
        frame();
        EXPECT_EQ(walk_draws(), (std::vector<std::string>{"4x4", "4x2"}));
        console::test::ge_log(false);
        EXPECT_EQ(upload_count, 0) << "the uploads were performed";
        EXPECT_EQ(effect_pool[0].new_image, 0);
        EXPECT_EQ(effect_pool[1].new_image, 0);
        frame();
        EXPECT_EQ(wrong_pixels(true), 0);
    });
}

// After a finished fade to black frames are no longer swapped: the scene at
// full colour again stays unseen until a fade-in turns swapping back on.
TEST_F(ScenePixelsTest, AFinishedFadeToBlackStopsSwappingUntilAFadeIn) {
    on_display([&] {
        display_buffers_init();
        pads_present();
        build_scene();
        frame();
        frame();
        ASSERT_EQ(wrong_pixels(true), 0);
        palette_fade_out(1);
        int passes = 0;
        while (palette_fade_running != 0 && passes < 100) frame(), ++passes;
        ASSERT_LT(passes, 100) << "the fade ends";
        set_cluts();
        frame();
        frame();
        EXPECT_EQ(wrong_pixels(false), 0) << "full colours, but not swapped";
        palette_fade_in(1);
        passes = 0;
        while (palette_fade_running != 0 && passes < 100) frame(), ++passes;
        ASSERT_LT(passes, 100) << "the fade-in ends";
        frame();
        frame();
        EXPECT_EQ(wrong_pixels(true, 1), 0) << "shown again, the fade-in's one unit dark";
    });
}

}  // namespace
}  // namespace galvo
