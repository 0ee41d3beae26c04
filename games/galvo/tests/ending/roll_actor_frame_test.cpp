// The roll call's actor on the shown screen: the ending of a run with no
// round lost played to its end, every frame drawn and shown as the engine
// loop does it, the shown picture read where the actor's object stands
// (roll_actor_pixels.h), with GALVO's colour file as the data writer makes
// it; colour 0 is clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/galvo/data/writer/disc_files.h"
#include "games/galvo/tests/ending/ending_fixture.h"
#include "games/galvo/tests/ending/roll_actor_pixels.h"

namespace galvo {
namespace {

// GALVO's colour file as the data writer makes it.
std::vector<uint16_t> colour_file_words() {
    std::vector<uint16_t> words;
    for (const writer::DiscFile& d : writer::disc_files())
        if (d.path.find("PLXXG.COL") != std::string::npos)
            for (size_t i = 0; i + 1 < d.bytes.size(); i += 2) words.push_back(uint16_t(d.bytes[i] | d.bytes[i + 1] << 8));
    return words;
}

RollActorSampler* g_sampler = nullptr;

}  // namespace

class RollActorFrameTest : public EndingFlowTest {
protected:
    // The roll call after character 0's ending (no round lost), every frame
    // drawn; the samples of its vignettes' holds.
    std::vector<RollActorSample> drawn_roll_call() {
        RollActorSampler sampler(colour_file_words(), kPictureAt48And16);
        g_sampler = &sampler;
        drawn_frames = true;
        before_frame = [] { g_sampler->frame(); };
        Watch w;
        play_ending(0, false, w);
        before_frame = nullptr;
        g_sampler = nullptr;
        EXPECT_TRUE(handed_to_game_task) << "the roll call ran to its end";
        return sampler.samples();
    }
};

namespace {

// Every vignette's actor shows our figure where its object stands: the head,
// the body and both legs in its character's colours in nine tenths of its
// hold's frames at least (the vignette's other objects, its thrown object,
// the caption's pieces and the companion's debris, pass in front at times;
// the legs of the frames before the caption's text, whose line stands in
// front of them near the picture's middle).
// Colour 0 is clear: character 0 stands still at x 64, and the lower left
// corner of its box and the gap between its legs (nothing of the picture
// behind them) stay unlit in every frame; a colour 0 that was not clear
// showed the whole 64 x 96 box.
TEST_F(RollActorFrameTest, EveryVignettesActorShowsOurFigureInItsCharactersColoursWhereItsObjectStands) {
    const std::vector<RollActorSample> samples = drawn_roll_call();
    ASSERT_EQ(colour_file_words().size(), size_t(writer::kColourFileBytes / 2));
    for (int p = 0; p < 12; ++p) {
        const auto [head, n] = roll_share(samples, p, [](const RollActorSample& s) { return s.head; });
        EXPECT_GE(n, 30) << "position " << p << ": frames of its hold with the actor's box on the picture";
        EXPECT_GE(head, 0.9) << "position " << p << ": the head";
        EXPECT_GE(roll_share(samples, p, [](const RollActorSample& s) { return s.body; }).first, 0.9) << "position " << p;
        EXPECT_GE(roll_share(samples, p, [](const RollActorSample& s) { return s.legs; }, true).first, 0.9) << "position " << p;
    }
    const auto [clear, n] = roll_share(samples, 0, [](const RollActorSample& s) { return s.clear && s.x == 64; });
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
    const std::vector<RollActorSample> samples = drawn_roll_call();
    int low = 1 << 20, high = -(1 << 20), first = 0, away = 0, trace = 0;
    for (const RollActorSample& s : samples) {
        if (s.position != 1 || !s.head) continue;
        if (low > high) first = s.x;
        low = std::min(low, s.x), high = std::max(high, s.x);
        if (s.x - first >= 24) ++away, trace += s.head_at_first ? 1 : 0;
    }
    EXPECT_GT(high - low, 32) << "character 1's head seen along its move";
    EXPECT_GT(away, 0);
    EXPECT_EQ(trace, 0) << "nothing of the head is left where it stood";
    int out_frames = 0, up_frames = 0;
    for (const RollActorSample& s : samples) {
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
