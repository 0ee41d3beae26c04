// The roll call's actor on the shown screen: a run with no round lost played
// to its end, every frame drawn and shown as the engine loop does it, the
// shown picture read where the actor's object stands. Our figure (the packs'
// 64 x 96 cells, the feet on the object's position) is drawn with its
// character's colours of the fighters' colour file, which each vignette's
// start copies into set 6 from colour 16 (the actor's palette 1): colours
// 32 c of the file for characters 0-7, 256 for 8, 512 for 9, 32 c + 288 for
// 10 and 11; colour 0 is clear. The roll call shows its colours a level
// below the file's in each channel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "console/host/headless/screenshot.h"
#include "games/galvo/data/writer/disc_files.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/tests/ending/ending_fixture.h"
#include "testing/harness/frames.h"

namespace galvo {
namespace {

// The first colour of character c's colours in the colour file.
int first_colour_word(int c) { return c < 8 ? 32 * c : c == 8 ? 256 : c == 9 ? 32 * 9 + 224 : 32 * c + 288; }

// GALVO's colour file as the data writer makes it.
std::vector<uint16_t> colour_file_words() {
    std::vector<uint16_t> words;
    for (const writer::DiscFile& d : writer::disc_files())
        if (d.path.find("PLXXG.COL") != std::string::npos)
            for (size_t i = 0; i + 1 < d.bytes.size(); i += 2) words.push_back(uint16_t(d.bytes[i] | d.bytes[i + 1] << 8));
    return words;
}

// What one shown frame of a vignette's hold showed at the actor's object.
struct Sample {
    int position, character, x;
    uint16_t image;
    bool head, body, legs;   // colours 1, 2 and 3 where our figure has them
    bool clear;              // the box's lower left corner and the gap between the legs unlit
    bool arm_out;            // the act's arm (frames 3-5) in colour 3 beside the body
    bool arms_up;            // the closing poses' arms (frames 7-14) in colour 3 above the shoulders
    bool head_at_first;      // colour 1 where the head stood on the vignette's first sampled frame
};

// Per channel, the shown 8-bit value within two levels of the 5-bit colour.
bool shows(const uint8_t* p, uint16_t colour) {
    const int rgb[3] = {colour & 31, colour >> 5 & 31, colour >> 10 & 31};
    for (int i = 0; i < 3; ++i)
        if (std::abs(int(p[i]) - rgb[i] * 255 / 31) > 2 * 255 / 31) return false;
    return true;
}

std::vector<Sample> g_samples;
std::vector<uint16_t> g_colours;
int g_position = -1, g_frames_in = 0, g_first_x = 0, g_first_top = 0;

// Before each frame of a vignette's hold (from its 64th frame, its fade-in
// done), the picture the frame before drew, read at the actor's object.
void sample_actor() {
    if (game_flow.step != 3 || game_flow.sub_step != 1) return;
    if (roll_call.position != g_position) g_position = roll_call.position, g_frames_in = 0;
    if (++g_frames_in < 64 || game_flow.detail != 1) return;
    const console::Rgba shown = console::capture_shown();
    for (const EffectObject& o : effect_pool) {
        if (o.in_use == 0 || o.type != 80 || o.state == 0) continue;
        // The game's 384 x 240 picture lies at (48, 16) of the shown 480 x 272;
        // y counts up from the picture's foot at 256.
        const ScrollRecord* layer = scroll_layer_record(o.scroll_layer);
        const int sx = 48 + o.x_px() - (layer != nullptr ? layer->x_px() : 0);
        const int top = 16 + 256 - o.y_px() + (layer != nullptr ? layer->y_px() : 0) - 96;
        if (sx < 48 + 32 || sx > 48 + 384 - 32 || top < 16 || top + 96 > 256) continue;  // the box whole on the picture
        const auto at = [&](int x, int y) { return &shown.pixels[(size_t(y) * shown.width + x) * 4]; };
        const int c = roll_call.character % 12;
        const uint16_t* colours = &g_colours[size_t(first_colour_word(c))];
        // Unmirrored the figure's arm goes out to the left; facing 1 mirrors it.
        const int side = o.facing == 1 ? 1 : -1;
        const uint16_t image = uint16_t(o.image & 0xFFF);
        if (g_frames_in == 64) g_first_x = sx, g_first_top = top;
        Sample s{};
        s.position = roll_call.position, s.character = c, s.x = o.x_px(), s.image = image;
        s.head = shows(at(sx, top + 13), colours[1]);
        s.body = shows(at(sx, top + 32), colours[2]);
        s.legs = shows(at(sx - 6, top + 80), colours[3]) && shows(at(sx + 6, top + 80), colours[3]);
        s.clear = harness::lit_pixels(shown, sx - 30, top + 82, sx - 14, top + 96) == 0 &&
                  harness::lit_pixels(shown, sx - 1, top + 60, sx + 1, top + 96) == 0;
        s.arm_out = shows(at(sx + 22 * side, top + 28), colours[3]);
        s.arms_up = shows(at(sx - 15, top + 16), colours[3]) && shows(at(sx + 15, top + 16), colours[3]);
        s.head_at_first = shows(at(g_first_x, g_first_top + 13), colours[1]);
        g_samples.push_back(s);
    }
}

}  // namespace

class RollActorFrameTest : public EndingFlowTest {
protected:
    // The roll call after character 0's ending (no round lost), every frame
    // drawn; the samples of its vignettes' holds.
    std::vector<Sample> drawn_roll_call() {
        g_samples.clear();
        g_colours = colour_file_words();
        g_position = -1;
        drawn_frames = true;
        before_frame = sample_actor;
        Watch w;
        play_ending(0, false, w);
        before_frame = nullptr;
        EXPECT_TRUE(handed_to_game_task) << "the roll call ran to its end";
        std::vector<Sample> samples;
        samples.swap(g_samples);
        return samples;
    }
};

namespace {

// The share of a vignette's samples for which `seen` holds, and their count.
template <class Seen>
std::pair<double, int> share(const std::vector<Sample>& samples, int position, Seen seen) {
    int n = 0, yes = 0;
    for (const Sample& s : samples)
        if (s.position == position) ++n, yes += seen(s) ? 1 : 0;
    return {n > 0 ? double(yes) / n : 0.0, n};
}

// Every vignette's actor shows our figure where its object stands: the head,
// the body and both legs in its character's colours in nine tenths of its
// hold's frames at least (the vignette's other objects, its thrown object,
// the caption's pieces and the companion's debris, pass in front at times).
// Colour 0 is clear: character 0 stands still at x 64, and the lower left
// corner of its box and the gap between its legs (nothing of the picture
// behind them) stay unlit in every frame; a colour 0 that was not clear
// showed the whole 64 x 96 box.
TEST_F(RollActorFrameTest, EveryVignettesActorShowsOurFigureInItsCharactersColoursWhereItsObjectStands) {
    const std::vector<Sample> samples = drawn_roll_call();
    ASSERT_EQ(g_colours.size(), size_t(writer::kColourFileBytes / 2));
    for (int p = 0; p < 12; ++p) {
        const auto [head, n] = share(samples, p, [](const Sample& s) { return s.head; });
        EXPECT_GE(n, 30) << "position " << p << ": frames of its hold with the actor's box on the picture";
        EXPECT_GE(head, 0.9) << "position " << p << ": the head";
        EXPECT_GE(share(samples, p, [](const Sample& s) { return s.body; }).first, 0.9) << "position " << p;
        EXPECT_GE(share(samples, p, [](const Sample& s) { return s.legs; }).first, 0.9) << "position " << p;
    }
    const auto [clear, n] = share(samples, 0, [](const Sample& s) { return s.clear && s.x == 64; });
    EXPECT_GT(n, 0);
    EXPECT_EQ(clear, 1.0) << "character 0's box is clear around the figure";
}

// The actor's picture follows its act: character 1 (position 1) moves right
// by 1.125 pixels a frame for 55 frames, and its head is seen at its
// object's x over more than 32 pixels of that way and no longer where it
// stood once 24 pixels away; in every vignette the act's frames 3-5 show the
// arm out on the side it faces and no others do, and the closing poses'
// frames 7-14 show both arms up and no others do.
TEST_F(RollActorFrameTest, TheActorsPictureMovesWithItsActAndShowsItsActsAndPosesFrames) {
    const std::vector<Sample> samples = drawn_roll_call();
    int low = 1 << 20, high = -(1 << 20), first = 0, away = 0, trace = 0;
    for (const Sample& s : samples) {
        if (s.position != 1 || !s.head) continue;
        if (low > high) first = s.x;
        low = std::min(low, s.x), high = std::max(high, s.x);
        if (s.x - first >= 24) ++away, trace += s.head_at_first ? 1 : 0;
    }
    EXPECT_GT(high - low, 32) << "character 1's head seen along its move";
    EXPECT_GT(away, 0);
    EXPECT_EQ(trace, 0) << "nothing of the head is left where it stood";
    int out_frames = 0, up_frames = 0;
    for (const Sample& s : samples) {
        const bool out = s.image >= 3 && s.image <= 5, up = s.image >= 7;
        out_frames += out, up_frames += up;
        EXPECT_EQ(s.arm_out, out) << "position " << s.position << " image " << s.image;
        EXPECT_EQ(s.arms_up, up) << "position " << s.position << " image " << s.image;
    }
    EXPECT_GT(out_frames, 100);
    EXPECT_GT(up_frames, 1000);
}

}  // namespace
}  // namespace galvo
