// The first edition's credits after a run cleared with a round lost: the
// font, the QZ3 edition's colours and its stages 5 to 8 read in that order
// (none of GALVO's stage files), and four fights of one pair: the ending
// character with a partner among the other seven playable characters, to
// track 17.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "games/galvo/engine/battle_sound/music_requests.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/sound/music.h"
#include "games/galvo/tests/ending/ending_fixture.h"

namespace qv2 {
namespace {

using namespace galvo;

using Qv2Credits = EndingFlowTest;

TEST_F(Qv2Credits, TheCreditsReadTheQz3FilesAndFightOnePairOfPlayableCharacters) {
    Watch w;
    const std::vector<std::string> files = play_ending(3, true, w);
    std::vector<std::string> credits;
    for (const std::string& f : files)
        if (f.rfind("MOJI", 0) == 0 || f.rfind("Z_", 0) == 0 || f.rfind("G_ES", 0) == 0) credits.push_back(f);
    EXPECT_EQ(credits, (std::vector<std::string>{"MOJIQZ3.PSR", "Z_ESRCOL.PSC", "Z_STAGE5.DAT", "Z_STAGE6.DAT",
                                                  "Z_STAGE7.DAT", "Z_STAGE8.DAT"}));
    std::map<int, int> fight_frames;
    std::set<std::pair<int, int>> pairs;
    for (const Frame& f : w.frames) {
        if (f.step != 3 || f.sub_step != 1 || f.detail != 1) continue;
        ++fight_frames[f.credits_stage];
        pairs.insert({f.side0, f.side1});
    }
    EXPECT_EQ(fight_frames.size(), 4u) << "a fight on each of the four stages";
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs.begin()->first, 3) << "the ending character";
    EXPECT_LT(pairs.begin()->second, 8) << "a playable partner";
    EXPECT_NE(pairs.begin()->second, 3);
}

// The ending's first files are the QZ3 edition's screen files 5 and 6, and
// GALVO's common and fighter files are never read; the ending's text comes
// from the QZ3 common file, so the run reaches the credits.
TEST_F(Qv2Credits, TheEndingOpensTheQz3CommonAndFighterFiles) {
    Watch w;
    w.stop_at_step = 3;
    const std::vector<std::string> files = play_ending(5, false, w);
    ASSERT_GE(files.size(), 2u);
    EXPECT_EQ(files[0], "ENDCMNQ.BIN");
    EXPECT_EQ(files[1], "ZLE8.CHR");
    for (const std::string& f : files) {
        EXPECT_NE(f, "ENDCMNG.BIN");
        EXPECT_NE(f, "GLE8.CHR");
    }
    bool credits = false;
    for (const Frame& f : w.frames) credits = credits || f.step == 3;
    EXPECT_TRUE(credits) << "the ending reached the credits";
}

// The credits' fights play track 17 (GALVO's 141).
std::set<int32_t> g_tracks;

TEST_F(Qv2Credits, TheCreditsFightsPlayTrack17) {
    g_tracks.clear();
    before_frame = [] {
        if (game_flow.step == 3) g_tracks.insert(music_state.disc_entry);
    };
    Watch w;
    play_ending(3, true, w);
    before_frame = nullptr;
    // The music entry a code starts is its track less one.
    EXPECT_TRUE(g_tracks.count(uint8_t(music_track_of(17) - 1))) << "track 17";
    EXPECT_FALSE(g_tracks.count(uint8_t(music_track_of(141) - 1))) << "not GALVO's 141";
}

// A credits' fight's colours are the scene store's alone: the set-up never
// writes GALVO's credits' colours (0x0842 in colour 15 of row 106, the ramp
// 0, 0x8421 ... 0xFFFF in row 120).
bool g_colours_written;

TEST_F(Qv2Credits, TheFightsColoursAreTheSceneStoresAlone) {
    g_colours_written = false;
    before_frame = [] {
        if (game_flow.step != 3) {
            source_palettes[16 * 106 + 15] = 0x1234;
            source_palettes[16 * 120 + 1] = source_palettes[16 * 120 + 15] = 0x2000;
            return;
        }
        if (source_palettes[16 * 106 + 15] == 0x0842) g_colours_written = true;
        if (source_palettes[16 * 120 + 1] == 0x8421 && source_palettes[16 * 120 + 15] == 0xFFFF) g_colours_written = true;
    };
    Watch w;
    w.stop_at_step = 4;
    play_ending(3, true, w);
    before_frame = nullptr;
    int fight_frames = 0;
    for (const Frame& f : w.frames) fight_frames += f.step == 3 && f.sub_step == 1 && f.detail == 1;
    EXPECT_GT(fight_frames, 1128) << "the fights ran";
    EXPECT_FALSE(g_colours_written);
    EXPECT_FALSE(ending_form().credits_fight_colours);
}

}  // namespace
}  // namespace qv2
