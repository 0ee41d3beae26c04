// The test card (the stub screen of the program's stand-ins) through the
// whole video path: its tiles and map in by
// channel-0 DMA, the dirty blocks converted with their mirrored copies, the
// colour table converted with the fixed-colour subtraction, the layers and
// sprites in their ordering-table entries, the brightness on every
// primitive, the frame drawn into the frame image. The picture after three
// frames is worked out here from the card's inputs and the renderer's rules
// alone: BG1 cell (row i, column j) at y = 8 i + 8 - (v & 7), x = 8 j - (h & 7);
// mirrored cells read their tile from the other side; sprites at y byte + 9;
// entries drawn back to front (sprite priority 0 at 1, BG1 at 6 and 9 by its
// priority bit, sprite priorities 2 and 3 at 7 and 10; of two sprites in one
// entry the first of the table on top); texel 0 transparent, colour 0 of a
// palette entry opaque black; BG colours less the fixed colour (0 below 8);
// every texel modulated by the brightness 96 (vertex colour 192); the top 12
// lines and the lines from 232 black.
#include <gtest/gtest.h>

#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/port/tasks/run_abort.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/program/program_entries.h"
#include "games/morevant/program/runtime/reset.h"
#include "games/morevant/tests/support/test_card.h"
#include "games/morevant/tests/tasks/test_program.h"
#include "games/morevant/tests/video/video_fixture.h"
#include "games/morevant/tests/support/run_count.h"

namespace {

using namespace morevant::test_card;
using morevant_test::kPictureHeight;
using morevant_test::kPictureWidth;

// A 15-bit colour through the renderer's modulation: 5 bits to 8, times the
// vertex colour (the brightness doubled), rounded, back to 5 bits.
uint16_t modulated(uint16_t c) {
    const int vertex = 2 * kBrightness * 8;
    uint16_t out = 0;
    for (int k = 0; k < 3; ++k) {
        const int c5 = (c >> (5 * k)) & 31;
        const int t8 = c5 << 3 | c5 >> 2;
        out = static_cast<uint16_t>(out | ((t8 * vertex + 127) / 255 >> 3) << (5 * k));
    }
    return out;
}

uint16_t subtracted(uint16_t c) {
    uint16_t out = 0;
    for (int k = 0; k < 3; ++k) {
        const int v = ((c >> (5 * k)) & 31) - kFixedLevel;
        out = static_cast<uint16_t>(out | (v < 8 ? 0 : v) << (5 * k));
    }
    return out;
}

// A texel's colour in the picture: BG palettes less the fixed colour.
uint16_t drawn(int palette, int index, bool background) {
    const uint16_t c = colour(palette * 16 + index);
    return modulated(background ? subtracted(c) : c);
}

// One layer's texel at a picture point: -1 where it shows nothing.
struct Texel {
    int colour = -1;
};

// BG1 at (x, y): `high` picks the cells with the priority bit.
Texel bg1(int x, int y, bool high) {
    const int top = 8 - (kScrollY & 7);
    if (y < top || y >= top + 29 * 8) return {};
    const int bx = x + kScrollX, by = y - 8 + kScrollY;
    const uint16_t word = map_word(bx / 8 % 32, by / 8 % 32);
    if ((word & 0x3FF) == 0 || ((word & 0x2000) != 0) != high) return {};
    int px = bx % 8, py = by % 8;
    if (word & 0x4000) px = 7 - px;
    if (word & 0x8000) py = 7 - py;
    const int index = bg_texel(word & 0x3FF, px, py);
    if (index == 0) return {};
    return {drawn((word >> 10) & 7, index, true)};
}

Texel sprite(int s, int x, int y) {
    const Sprite& p = kSprites[s];
    const int size = p.large ? 16 : 8;
    int sx = x - p.x, sy = y - (p.y + 9);
    if (sx < 0 || sy < 0 || sx >= size || sy >= size) return {};
    if (p.attributes & 0x40) sx = size - 1 - sx;
    if (p.attributes & 0x80) sy = size - 1 - sy;
    const int tile = p.tile + sx / 8 + 16 * (sy / 8);
    const int index = sprite_texel(tile, sx % 8, sy % 8);
    if (index == 0) return {};
    return {drawn(8 + ((p.attributes >> 1) & 7), index, false)};
}

// With the stage-effect flag every sprite is in entry 10, in front of both
// of BG1's entries, whatever its priority.
uint16_t expected_pixel(int x, int y, bool stage_effect) {
    if (y < 12 || y >= 232) return 0;
    // Back to front: each layer's texel covers what lies behind it.
    int out = 0;
    const auto cover = [&out](Texel t) {
        if (t.colour >= 0) out = t.colour;
    };
    const auto sprites_of_priority = [&](int priority) {
        for (int s = 2; s >= 0; --s)
            if (((kSprites[s].attributes >> 4) & 3) == priority || (stage_effect && priority == 3))
                cover(sprite(s, x, y));
    };
    if (!stage_effect) {
        sprites_of_priority(0);
        sprites_of_priority(1);
    }
    cover(bg1(x, y, false));
    if (!stage_effect) sprites_of_priority(2);
    cover(bg1(x, y, true));
    sprites_of_priority(3);
    return static_cast<uint16_t>(out);
}

// The frame routine's end in this test: the frame hook, then the run's end
// after three frames.
int g_frames = 0;
void three_frames_then_end() {
    morevant::frame_hook();
    if (++g_frames == 3) morevant::abort_game();
}

// Task 0 draws the card a frame at a time (its body); the frame routine
// latches the shadows and the scroll words and calls the frame hook; the
// scheduler's frame step converts and sets the brightness before it. The
// pixels that differ from the card's picture worked out above.
int card_picture_faults(bool stage_effect) {
    int wrong = 0;
    morevant_test::with_video([&] {
        namespace test = morevant::test;
        test::test_program_uninstall();
        test::test_program().bodies[0] = morevant::test_card_body;
        test::test_program().frame_end = three_frames_then_end;
        test::test_program_install();
        g_frames = 0;
        morevant::system_task_contexts_set_up();
        morevant::object_task_saves_clear();
        morevant::init_register_pointers();
        morevant::video.stage_effect_flag = stage_effect ? 1 : 0;
        morevant::run_game();
        EXPECT_EQ(g_frames, 3);
        morevant_test::picture(stage_effect ? "test_card_stage_effect" : "test_card");
        for (int y = 0; y < kPictureHeight; ++y)
            for (int x = 0; x < kPictureWidth; ++x) {
                const uint16_t got = morevant_test::picture_pixel(x, y), want = expected_pixel(x, y, stage_effect);
                if (got != want && ++wrong <= 8)
                    ADD_FAILURE() << "at " << x << ", " << y << std::hex << ": got " << got << ", want " << want;
            }
        test::test_program_uninstall();
        morevant::game_runs_clear();
        morevant::video.stage_effect_flag = 0;
    });
    return wrong;
}

TEST(TestCardPicture, AfterThreeFramesOfTheCardsTaskThePictureIsTheCardsGolden) {
    EXPECT_EQ(card_picture_faults(false), 0);
}

// While a screen picture holds the stage-effect flag, the sprites of every
// priority show in front of BG1's cells, its priority cells too.
TEST(TestCardPicture, WithTheStageEffectFlagEverySpriteIsDrawnInFrontOfTheLayers) {
    EXPECT_EQ(card_picture_faults(true), 0);
}

// The card's inputs show what the picture must: texels of colour 5 (black in
// every palette) that stay black and cover a sprite behind BG1, BG colours
// that the subtraction takes to 0 in a channel, mirrored cells of all kinds,
// a sprite partly behind BG1's priority cells.
TEST(TestCardPicture, TheCardsInputsCoverWhatThePictureShows) {
    bool black_cover = false, cleared_channel = false;
    for (int i = 0; i < 48; ++i) {
        const uint16_t c = colour(i);
        for (int k = 0; k < 3; ++k) cleared_channel |= c != 0 && ((subtracted(c) >> (5 * k)) & 31) == 0;
    }
    for (int y = 12; y < 232; ++y)
        for (int x = 0; x < 256; ++x)
            black_cover |= sprite(0, x, y).colour > 0 && bg1(x, y, false).colour == 0 && bg1(x, y, true).colour < 0;
    EXPECT_TRUE(black_cover);
    EXPECT_TRUE(cleared_channel);
    int kinds = 0;
    for (int row = 0; row < 16; ++row) kinds |= 1 << (map_word(1, row) >> 14);
    EXPECT_EQ(kinds, 0xF) << "plain, left-right, top-bottom and both-ways cells";
    EXPECT_LT(kSprites[1].x, 16 * 8 - kScrollX);
    EXPECT_GT(kSprites[1].x + 16, 16 * 8 - kScrollX) << "sprite 1 straddles the first priority column";
}

}  // namespace
