// The palettes' routines of the battle: the screen flash's four blinks and
// its shake, the grey-out step with its rule for a difference of 12, the
// uploads, the backdrop fill and the picture's shift.
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/battle/screen/palette_flash.h"

#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/tests/battle/scroll_state_kept.h"
#include "games/galvo/tests/effects/effects_guard.h"

namespace galvo {
namespace {

// The backdrop is the 512 colours from here on, two sets of 256 (sets 4 and 5), so index 1024 up
// to 1535.
constexpr int kBackdrop = 4 * kPaletteSetColours;

class PaletteFlashTest : public EffectsGuard {
protected:
    // The masters and the working copy start equal, each entry being its own index with bit 15
    // set. A colour that lands in the wrong place then fails a compare, and the flash colours,
    // which have bit 15 clear, can't pass for the masters.
    void SetUp() override {
        EffectsGuard::SetUp();
        std::memcpy(source_, source_palettes, sizeof source_);
        std::memcpy(working_, working_palettes, sizeof working_);
        dirty_ = palette_dirty_count, phase_ = flash_phase, signal_ = flow_signal;
        for (int i = 0; i < kPaletteColours; ++i) source_palettes[i] = working_palettes[i] = uint16_t(0x8000 | i);
    }
    void TearDown() override {
        std::memcpy(source_palettes, source_, sizeof source_);
        std::memcpy(working_palettes, working_, sizeof working_);
        palette_dirty_count = dirty_, flash_phase = phase_, flow_signal = signal_;
        EffectsGuard::TearDown();
    }
    static bool backdrop_is(uint16_t c) {
        for (int i = 0; i < 512; ++i)
            if (working_palettes[kBackdrop + i] != c) return false;
        return true;
    }
    static bool backdrop_as_masters() {
        return std::memcmp(&working_palettes[kBackdrop], &source_palettes[kBackdrop], 512 * 2) == 0;
    }

private:
    uint16_t source_[kPaletteColours], working_[kPaletteColours];
    uint8_t dirty_ = 0, phase_ = 0;
    int8_t signal_ = 0;
    galvo_test::ScrollStateKept scrolls_;
};

TEST_F(PaletteFlashTest, AWhiteFlashBlinksTheBackdropOnFourFramesAndLeavesItAsTheMasters) {
    // Effect 49 is the screen flash; its second argument picks the kind, 0 for white and 1 for
    // red.
    EffectObject* o = spawn(49, 0);
    std::vector<int> flashed;
    int frames = 0;
    // The limit of 40 turns a flash that never frees its object into a failed count instead of an
    // endless loop.
    while (o->in_use && frames < 40) {
        frame();
        ++frames;
        // 0x7BDE is 30 of 31 in each of the three channels. Any frame that isn't a blink must show
        // the masters again, so each blink lasts exactly one frame.
        if (backdrop_is(0x7BDE)) flashed.push_back(frames);
        else EXPECT_TRUE(backdrop_as_masters()) << "frame " << frames;
    }
    EXPECT_EQ(flashed, (std::vector<int>{1, 3, 7, 11})) << "the first frame and the frames after 12, 8 and 4";
    EXPECT_EQ(frames, 13);
    EXPECT_FALSE(o->in_use);
    EXPECT_TRUE(backdrop_as_masters());
    EXPECT_EQ(flow_signal, 1);
    EXPECT_EQ(flash_phase, 0) << "the white flash leaves the flash phase";
}

TEST_F(PaletteFlashTest, TheRedFlashShakesThePictureAndEndsWhereItStartedInPhaseTwo) {
    // Positions hold the pixel above 16 fraction bits and the origins hold the negated pixel. The
    // values differ and none is 0, so a field that is cleared or mixed up at the end shows.
    camera.y = 3 << 16, bg2_scroll.y = 5 << 16, bg1_origin_y = -3, bg2_origin_y = -5, cell_origin_y = 1;
    EffectObject* o = spawn(49, 1);
    frame();
    EXPECT_TRUE(backdrop_is(0x001F));
    int seen_moved = 0;
    while (o->in_use) {
        frame();
        if (camera.y_px() != 3) ++seen_moved;
    }
    EXPECT_GT(seen_moved, 5);
    EXPECT_EQ(camera.y_px(), 3);
    EXPECT_EQ(bg2_scroll.y_px(), 5);
    EXPECT_EQ(bg1_origin_y, -3);
    EXPECT_EQ(bg2_origin_y, -5);
    EXPECT_EQ(cell_origin_y, 1);
    EXPECT_EQ(flash_phase, 2);
}

// Packs 4-bit levels into the upper four bits of each 5-bit channel and leaves each channel's
// lowest bit and bit 15 clear: colour(7, 7, 7) is 0x39CE.
uint16_t colour(int r4, int g4, int b4) { return uint16_t(r4 << 1 | g4 << 6 | b4 << 11); }

TEST_F(PaletteFlashTest, TheGreyOutRaisesTheLowestAndLowersTheOthersByTheirDifference) {
    // The expected values count differences from the lowest level after its raise. For 15, 2, 2
    // blue rises to 3, red is 12 above it and loses 2, and green, now below blue, stays.
    struct Case {
        const char* what;
        int r, g, b;
        int r2, g2, b2;
    } const cases[] = {
        {"grey stays", 7, 7, 7, 7, 7, 7},
        {"green lowest: d 1-8 lose 1", 9, 2, 5, 8, 3, 4},
        {"blue lowest", 10, 9, 2, 9, 8, 3},
        {"red lowest", 0, 11, 4, 1, 9, 3},
        {"a difference of 12 loses 2", 15, 2, 2, 13, 2, 3},
        {"13-15 lose 3", 15, 1, 1, 12, 1, 2},
    };
    for (const Case& c : cases) {
        const uint16_t out = grey_out_colour(colour(c.r, c.g, c.b));
        EXPECT_EQ(out, colour(c.r2, c.g2, c.b2)) << c.what;
    }
    // 0x21 sets the lowest bits of red and green, which a colour rebuilt from its 4-bit levels
    // would lose.
    EXPECT_EQ(grey_out_colour(0x8000 | colour(7, 7, 7) | 0x21), 0x8000 | colour(7, 7, 7) | 0x21)
        << "an already grey colour is not written back";
    // Pure red comes to a grey and stays there.
    uint16_t c = colour(15, 0, 0);
    int steps = 0;
    while (steps < 60) {
        const uint16_t next = grey_out_colour(c);
        if (next == c) break;
        c = next;
        ++steps;
    }
    EXPECT_LT(steps, 60);
    EXPECT_EQ((c >> 1) & 15, (c >> 6) & 15);
    EXPECT_EQ((c >> 6) & 15, (c >> 11) & 15);
}

TEST_F(PaletteFlashTest, TheGreyOutStepsColours96To143OfSetSixEveryEighthFrame) {
    const int first = 6 * kPaletteSetColours + 96;
    // Sixty reds cover colours 90 to 149 of the set, so both neighbours of the stepped range hold
    // a colour that a step would visibly change.
    for (int i = 0; i < 60; ++i) source_palettes[first - 6 + i] = colour(15, 0, 0);
    game_frames_until(7, 1);  // a frame one past a multiple of 8
    grey_out_step();
    EXPECT_EQ(source_palettes[first], colour(15, 0, 0)) << "not a multiple of 8";
    game_frames_until(7, 0);  // the next multiple of 8
    const uint8_t dirty = palette_dirty_count;
    grey_out_step();
    EXPECT_EQ(source_palettes[first], grey_out_colour(colour(15, 0, 0)));
    EXPECT_EQ(source_palettes[first + 47], grey_out_colour(colour(15, 0, 0)));
    EXPECT_EQ(source_palettes[first + 48], colour(15, 0, 0)) << "144 stays";
    EXPECT_EQ(source_palettes[first - 1], colour(15, 0, 0)) << "95 stays";
    // The whole set must be uploaded: the reds outside 96 to 143 were put only in the masters, so
    // a copy of the stepped range alone would differ here.
    EXPECT_EQ(std::memcmp(&working_palettes[6 * 256], &source_palettes[6 * 256], 512), 0);
    // The cast keeps the difference at 1 even when the 8-bit count wraps from 255 to 0.
    EXPECT_EQ(uint8_t(palette_dirty_count - dirty), 1);
}

TEST_F(PaletteFlashTest, UploadsFillsAndTheShift) {
    // With the working copy cleared, an entry that isn't 0 afterwards must have come from the
    // upload.
    for (int i = 0; i < kPaletteColours; ++i) working_palettes[i] = 0;
    palette_upload_all();
    EXPECT_EQ(working_palettes[8 * 256 + 255], source_palettes[8 * 256 + 255]);
    EXPECT_EQ(working_palettes[9 * 256], 0) << "set 9 is not uploaded";
    palette_fill_backdrop(0x1234);
    EXPECT_TRUE(backdrop_is(0x1234));
    EXPECT_EQ(working_palettes[kBackdrop - 1], source_palettes[kBackdrop - 1]);
    camera.y = 0;
    picture_shift_y(-8);
    EXPECT_EQ(camera.y_px(), -8);
}

}  // namespace
}  // namespace galvo
