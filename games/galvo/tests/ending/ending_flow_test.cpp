// The ending from the all clear: each character's phases opening their
// files in order, the credits' fights or the roll call, the run back in the
// attract cycle.
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <map>
#include <set>

#include "console/host/headless/screenshot.h"
#include "games/galvo/tests/ending/ending_fixture.h"
#include "testing/harness/frames.h"

namespace galvo {
namespace {

// The files of a character's ending phase 0: the font, its list, its
// palette set's file.
std::vector<std::string> phase0_files(int c) {
    std::vector<std::string> f = {"ENDCMNG.BIN", "GLE8.CHR", "K_KANJI.PAT"};
    char name[32];
    std::snprintf(name, sizeof name, "G_E0%XOBJ.DAT", c);
    f.push_back(name);
    if (c == 0) {
        for (const char* p : {"G_END00.DAT", "G_END01.DAT", "G_END02.DAT"}) f.push_back(p);
    } else if (c < 8) {
        for (int n = 0; n < 2; ++n) {
            std::snprintf(name, sizeof name, "G_END%d%d.DAT", c, n);
            f.push_back(name);
        }
    } else {
        std::snprintf(name, sizeof name, "G_END0%X.DAT", c);
        f.push_back(name);
    }
    f.push_back(c < 4 ? "G_END12.PSC" : "G_END13.PSC");
    return f;
}

// The files up to the credits: phase 0's, then the closing picture's (phase 2).
std::vector<std::string> scene_files(int c) {
    std::vector<std::string> f = phase0_files(c);
    f.push_back("G_ENDH.DAT");
    return f;
}

// The frames of the closing picture's count (phase 2's step 6, its detail 1):
// 900 from its set-up to its fade.
int closing_picture_frames(const EndingFlowTest::Watch& w) {
    int n = 0;
    for (const EndingFlowTest::Frame& f : w.frames) n += f.step == 2 && f.sub_step == 6 && f.detail == 1;
    return n;
}

TEST_F(EndingFlowTest, EachCharactersPhasesOpenItsFilesInOrderAndReachTheCredits) {
    for (uint8_t c = 0; c < 12; ++c) {
        Watch w;
        w.stop_at_step = 3;
        const std::vector<std::string> files = play_ending(c, false, w);
        EXPECT_EQ(files, scene_files(c)) << "character " << int(c);
            ASSERT_FALSE(w.frames.empty());
        EXPECT_EQ(w.frames.back().step, 3) << "character " << int(c) << " reached the credits";
        // The phases in order: 0, 1, 2, then 3.
        int16_t last = 0;
        for (const Frame& f : w.frames) {
            EXPECT_GE(f.step, last) << "character " << int(c);
            last = f.step;
        }
        EXPECT_EQ(closing_picture_frames(w), kEndingFrames) << "the closing picture's 900 frames, character " << int(c);
        EXPECT_EQ(ending_character, c);
    }
}

TEST_F(EndingFlowTest, WithARoundLostTheCreditsFightOneStageAfterAnotherWithOnePairAndTheRunEndsInTheAttract) {
    Watch w;
    const std::vector<std::string> files = play_ending(3, true, w);
    EXPECT_TRUE(handed_to_game_task) << "the edition's reload restarted the game task";
    EXPECT_EQ(game_flow.mode, 0);
    EXPECT_EQ(game_flow.phase, 0);
    // The credits' files after the character's.
    std::vector<std::string> expected = scene_files(3);
    for (const char* f : {"G_END13.PSC", "MOJIQZ3.PSR", "G_ESRCOL.PSC", "G_ESTG6.DAT", "G_ESTG8.DAT", "G_ESTG7.DAT",
                          "G_ESTG5.DAT"})
        expected.push_back(f);
    EXPECT_EQ(files, expected);
    // Four stages of 1128 fighting frames, the same pair on each.
    std::map<int, int> fight_frames;
    std::set<std::pair<int, int>> pairs;
    for (const Frame& f : w.frames) {
        if (f.step != 3 || f.sub_step != 1 || f.detail != 1) continue;
        ++fight_frames[f.credits_stage];
        pairs.insert({f.side0, f.side1});
    }
    ASSERT_EQ(fight_frames.size(), 4u);
    for (const auto& [stage, n] : fight_frames) EXPECT_EQ(n, kCreditsStageFrames) << "stage " << stage;
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs.begin()->first, 3) << "the ending character on side 0 (the player's side)";
    EXPECT_NE(pairs.begin()->second, 3) << "an opponent other than the ending character";
    EXPECT_EQ(staff_roll.state, 1) << "the staff roll ran over the fights";
}

TEST_F(EndingFlowTest, WithoutARoundLostTheRollCallPacesItsVignettesTypesItsCaptionAndEndsInTheAttract) {
    Watch w;
    const std::vector<std::string> files = play_ending(8, false, w);
    EXPECT_TRUE(handed_to_game_task);
    std::vector<std::string> expected = scene_files(8);
    for (const char* f : {"G_END13.PSC", "G_END11.PSC", "GURAOBJ.PAT", "GURAOBJ.PSR", "GLEN.PAC", "GLE2.PAC"})
        expected.push_back(f);
    EXPECT_EQ(files, expected);
    // Seven frames of vignettes run ten steps.
    std::vector<const Frame*> vignette;
    for (const Frame& f : w.frames)
        if (f.step == 3 && f.sub_step == 1) vignette.push_back(&f);
    ASSERT_GT(vignette.size(), 100u);
    for (size_t i = 10; i + 7 < 80; i += 7)
        EXPECT_EQ(vignette[i + 7]->roll_steps - vignette[i]->roll_steps, 10u) << "frames " << i << "-" << i + 7;
    // The finale: 120 frames from its set-up to the fade; the caption shows
    // one more character every two frames from the first frame after the
    // set-up and is complete 24 frames later.
    std::vector<const Frame*> finale;
    for (const Frame& f : w.frames)
        if (f.step == 3 && f.sub_step == 2 && f.detail == 2) finale.push_back(&f);
    ASSERT_EQ(finale.size(), 120u);
    for (size_t i = 1; i < finale.size(); ++i)
        EXPECT_EQ(finale[i]->caption_shown, std::min<int>(kRollCaptionCells, int(i - 1) / 2)) << "frame " << i;
    size_t complete = 0;
    while (complete < finale.size() && finale[complete]->caption_shown < kRollCaptionCells) ++complete;
    EXPECT_EQ(complete - 1, 24u);
}

// What each credits stage's start left in the fighters and the run state.
struct CreditsStart {
    int16_t stage;
    uint8_t second0, second1;
    int16_t palette0, palette1;
    uint8_t fight_byte;
};
std::vector<CreditsStart> credits_starts;

TEST_F(EndingFlowTest, EachCreditsStageStartsItsPairWithTheRoundSetUpsValuesAndEachSideKnowsTheOthersCharacter) {
    credits_starts.clear();
    before_frame = [] {
        // The first fighting frame of a stage: its start ran the frame before.
        static int16_t last = -1;
        if (game_flow.step != 3 || game_flow.sub_step != 1) {
            last = -1;
            return;
        }
        if (game_flow.detail == 1 && credits_state.stage != last) {
            last = credits_state.stage;
            credits_starts.push_back({credits_state.stage, fighters[0].second_character, fighters[1].second_character,
                                      fighters[0].palette, fighters[1].palette, run_state.fight_byte});
        }
        run_state.fight_byte = 7;  // anything the fights leave
    };
    Watch w;
    w.stop_at_step = 4;
    play_ending(5, true, w);
    before_frame = nullptr;
    ASSERT_EQ(credits_starts.size(), 4u);
    for (const CreditsStart& s : credits_starts) {
        EXPECT_EQ(s.second0, fighters[1].character) << "stage " << s.stage;
        EXPECT_EQ(s.second1, 5) << "side 1's other is the ending character";
        EXPECT_EQ(s.palette0, 1);
        EXPECT_EQ(s.palette1, 16);
        EXPECT_EQ(s.fight_byte, 0);
    }
}

// A credits pair starts as two sides new to the run: the bytes of play and
// select, the character and the pad cleared, the run's bytes the ending's
// sides leave (won rounds, the continue mark, the panel's state and step)
// cleared, and no character last played; the colour and the score stay.
TEST_F(EndingFlowTest, ACreditsPairStartsAsTwoSidesNewToTheRun) {
    for (FighterRecord& f : fighters) {
        f.panel_active = 2, f.select_done = 1, f.joined = 1, f.pad_driven = 1, f.chosen = 1, f.auto_mark = 1;
        f.rounds_won = 2, f.continued = 1, f.panel_state = 3, f.panel_substep = 4, f.last_character = 6;
        f.colour = 1, f.score = 12340;
    }
    credits_fighters_setup(3, 7);
    for (int s = 0; s < 2; ++s) {
        const FighterRecord& f = fighters[s];
        const std::vector<int> cleared = {f.panel_active, f.select_done, f.joined, f.pad_driven, f.chosen, f.auto_mark,
                                          f.rounds_won,   f.continued,   f.panel_state, f.panel_substep};
        EXPECT_EQ(cleared, std::vector<int>(cleared.size(), 0)) << "side " << s;
        EXPECT_EQ(f.last_character, 255) << "side " << s;
        EXPECT_EQ(f.character, s == 0 ? 3 : 7);
        EXPECT_EQ(f.second_character, s == 0 ? 7 : 3);
        EXPECT_EQ(f.colour, 1) << "kept";
        EXPECT_EQ(f.score, 12340u) << "kept";
    }
}

// The lit pixels of the shown frame, every 30th frame of each ending phase,
// the frames drawn and shown as the engine loop does it.
std::map<int, int> lit_by_phase;
int ending_frames_seen = 0;

TEST_F(EndingFlowTest, AClearedRunsEndingShowsItsPicturesOnTheScreenAndEndsInTheAttract) {
    lit_by_phase.clear();
    ending_frames_seen = 0;
    before_frame = [] {
        if (++ending_frames_seen % 30 != 0) return;
        const console::Rgba shown = console::capture_shown();
        const int lit = harness::lit_pixels(shown, 0, 0, shown.width, shown.height);
        int& best = lit_by_phase[game_flow.step];
        best = std::max(best, lit);
    };
    Watch w;
    drawn_frames = true;
    play_ending(0, false, w);
    before_frame = nullptr;
    EXPECT_TRUE(handed_to_game_task) << "the reload hands back to the attract's game task";
    for (const int phase : {1, 3})  // the pictures and the roll call
        EXPECT_GT(lit_by_phase[phase], 1000) << "phase " << phase << ": not all black";
}

TEST_F(EndingFlowTest, PlayKindTwoGoesStraightToTheCreditsAndBackToTheFlowsNextPhase) {
    Watch w;
    const std::vector<std::string> files = play_ending(6, false, w, 40000, 2);
    ASSERT_FALSE(w.frames.empty());
    EXPECT_EQ(w.frames.front().step, 2) << "the first frame jumps to phase 2";
    EXPECT_EQ(w.frames.front().sub_step, 7) << "its last step";
    bool credits = false;
    for (const Frame& f : w.frames) credits |= f.step == 3;
    EXPECT_TRUE(credits);
    EXPECT_EQ(game_flow.phase, 4) << "the flow's phase + 1";
    EXPECT_EQ(game_flow.step, 0);
    EXPECT_FALSE(handed_to_game_task) << "no reload: the flow goes on";
    EXPECT_EQ(closing_picture_frames(w), 0) << "no closing picture";
}

TEST_F(EndingFlowTest, WithTheJoinFlagTheClosingPictureLeadsStraightToTheEnd) {
    Watch w;
    const std::vector<std::string> files = play_ending(2, true, w, 40000, 0, 1);
    EXPECT_TRUE(handed_to_game_task);
    EXPECT_EQ(files, scene_files(2)) << "no credits' files";
    for (const Frame& f : w.frames) EXPECT_NE(f.step, 3) << "no credits";
    EXPECT_EQ(closing_picture_frames(w), kEndingFrames);
}

TEST_F(EndingFlowTest, TheCreditsOpponentIsDrawnOnceAndTheEndingCharacterMovesOnWhenTenDrawsFail) {
    // A random state whose next ten bytes all have low nibbles 12-15.
    static uint16_t seed = 0;
    bool found = false;
    for (uint32_t s = 1; s < 0x10000 && !found; ++s) {
        random_state = uint16_t(s);
        bool all_high = true;
        for (int i = 0; i < 10 && all_high; ++i) all_high = (random_byte() & 15) >= 12;
        if (all_high) seed = uint16_t(s), found = true;
    }
    ASSERT_TRUE(found);
    before_frame = [] {
        if (game_flow.step == 3 && game_flow.sub_step == 1 && credits_state.stage == 0 && game_flow.detail == 0 &&
            !palette_fade_running)
            random_state = seed;
    };
    Watch w;
    play_ending(11, true, w);
    std::set<std::pair<int, int>> pairs;
    for (const Frame& f : w.frames)
        if (f.step == 3 && f.sub_step == 1 && f.detail == 1) pairs.insert({f.side0, f.side1});
    ASSERT_EQ(pairs.size(), 1u) << "one pair on all four stages";
    EXPECT_EQ(pairs.begin()->first, 11);
    EXPECT_EQ(pairs.begin()->second, 0) << "the ending character itself, moved on: 11 wraps to 0";
}

}  // namespace
}  // namespace galvo
