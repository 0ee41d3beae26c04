// A whole arcade game of the program on the test disc, from the title to the
// ending, once as each of the twelve characters: the pads start the game
// (START at the title, the shell's new game) and choose in every select
// (CROSS once the input delay is over, the select's cursor put on the row's
// character just before); a watcher
// keeps side 0's vitality full and knocks the computer's side out once each
// normal stage's fight is under way (the fights are not what is played
// here: the road between them is), and leaves the special stages to their
// clocks. A watchdog on the flow words (mode, phase, step, sub-step,
// detail and the select's step) fails the run when they stand still too
// long: a screen waiting on a signal nobody raises. Each run's character
// wins its fights with its victory poses (its victory routine after each won
// round), and its ending plays: the ending's character is the run's, the
// epilogue on the battle screen gives the character's ending act its turn
// (characters 2, 3 and 4 raise the flow signal that ends their wait;
// character 6's is raised for it), and the character's scenes follow.
// The shell's automatic save after each match stays on, on the run's fresh
// memory stick.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

#include "console/graphics/display.h"
#include "console/graphics/ge_testhooks.h"
#include "console/input/pad.h"
#include "games/galvo/engine/ending/ending.h"
#include "games/galvo/tests/ending/roll_actor_pixels.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/screens/between_fights.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/tests/program/watched_run.h"
#include "console/utility/savedata_testhooks.h"
#include "games/galvo/engine/interface/save_record.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/scenes/scene_table.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/static_areas.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/checkpoint_file.h"
#include "shell/save/save_content.h"
#include "shell/save/save_slots.h"
#include "testing/shell_harness/shell_pad_player.h"

namespace {

using shell_harness::SeenScreens;

// The game reaches its ending after about 32600 blanks; the save after the
// first match ends near blank 3000, the second fight begins before 5000.
constexpr int kFrames = 36000;
constexpr int kFirstSaveFrames = 5000;
// Character 0's ending reaches its credits near blank 37200, the roll call's
// finale before blank 43000.
constexpr int kRollCallFrames = 43000;
// The longest the flow words may stand still: a special stage's round
// (its clock of 40 units of 40 frames and its result) stays well within.
constexpr int kFrozenFrames = 3000;
constexpr int16_t kFullVitality = 144;

constexpr uint8_t kActionWon = 8;
constexpr uint8_t kVictoryStep = 4;  // the won round's end: the victory routine runs

struct Seen {
    int character = 0;                  // the run's character, chosen at the select
    int chosen = -1;                    // side 0's character in the first fight
    bool other_character = false;       // a fight of side 0 with another character
    int victories = 0;                  // won rounds whose victory routine ran
    int ending_character = -1;          // the ending's character
    bool epilogue_wait = false;         // the epilogue waited on the character's signal
    bool ending_act = false;            // the epilogue's act step (flow signal 2) reached
    bool scenes = false;                // the character's scenes began
    uint32_t start = 0;                 // START at the title
    std::array<uint32_t, 15> stage{};   // the first blank of a fight on each stage
    uint32_t ending = 0;                // the ending begun
    int longest_still = 0;              // the longest stand of the flow words
    std::array<int16_t, 6> frozen_at{};  // the words of that stand
    int selects = 0;                    // selects chosen in
    bool entrance = false;              // a computer character 8's first round opened with its entrance
    bool entrance_in_fight = false;     // the entrance still standing once the fight ran
};

bool fighting() { return galvo::game_flow.mode == 1 && galvo::game_flow.phase == 2 && galvo::game_flow.step == 5; }

std::array<int16_t, 6> flow_words() {
    const galvo::GameFlowState& f = galvo::game_flow;
    return {f.mode, f.phase, f.step, f.sub_step, f.detail, int16_t(galvo::select_state.step)};
}

class ArcadePlayer : public shell_harness::ShellPadPlayer {
public:
    explicit ArcadePlayer(Seen& seen) : seen_(seen) {}

    // Every blank: the watchdog, the stages met, the fights' ends.
    void look(uint32_t now) {
        watch_saves(now);
        look_ending();
        const auto words = flow_words();
        if (words == last_words_) {
            ++still_;
        } else {
            last_words_ = words, still_ = 0;
        }
        if (seen_.start == 0 || seen_.ending != 0) return;
        if (still_ > seen_.longest_still) seen_.longest_still = still_, seen_.frozen_at = words;
        const galvo::FighterRecord& other = galvo::fighters[1];
        if (other.character == 8 && !other.pad_driven && galvo::round_entrance) {
            seen_.entrance = true;
            if (fighting() && !galvo::fighters_frozen && !galvo::round_intro_active) seen_.entrance_in_fight = true;
        }
        if (galvo::ending_started) seen_.ending = now;
        const galvo::FighterRecord& side0 = galvo::fighters[0];
        const bool victory = side0.pad_driven && side0.action() == kActionWon && side0.round_end_kind == 0 &&
                             side0.step >= kVictoryStep;
        if (victory && !in_victory_) ++seen_.victories;
        in_victory_ = victory;
        if (!fighting()) {
            fight_frames_ = 0;
            return;
        }
        const int stage = galvo::run_state.stage;
        if (stage >= 0 && stage < 15 && seen_.stage[size_t(stage)] == 0) seen_.stage[size_t(stage)] = now;
        if (stage >= 12) return;
        galvo::FighterRecord& me = galvo::fighters[0];
        galvo::FighterRecord& him = galvo::fighters[1];
        if (!me.pad_driven || him.pad_driven) return;
        if (seen_.chosen < 0) seen_.chosen = me.character;
        if (me.character != seen_.character) seen_.other_character = true;
        me.vitality = kFullVitality;
        if (++fight_frames_ == 120) him.vitality = -1;
    }

    bool ms_scene_seen = false;      // the memory-stick dialogue came up
    int32_t saves_begun = 0;         // checkpoint saves begun (the stick verified first)
    int32_t stage_at_first_save = -1, character_at_first_save = -1;
    int64_t score_at_first_save = -1;
    std::optional<std::vector<uint8_t>> first_file;  // U001 once the first save is done
    uint32_t file_seen = 0;

private:
    // Every blank once the ending has begun: its character, the epilogue's
    // steps, the scenes.
    void look_ending() {
        using galvo::game_flow;
        if (seen_.ending == 0 || game_flow.mode != 1) return;
        seen_.ending_character = galvo::ending_character;
        if (game_flow.step == 0 && game_flow.sub_step == 1) seen_.epilogue_wait = true;
        if (game_flow.step == 0 && game_flow.sub_step == 2 && galvo::flow_signal == 2) seen_.ending_act = true;
        if (game_flow.step >= 1) seen_.scenes = true;
    }

    // The save content's checkpoint saves, the game's state each stores,
    // and the stick's checkpoint file once the first has ended.
    void watch_saves(uint32_t now) {
        CSceneManager* m = scene_manager();
        if (m != nullptr && m->Top() >= 0 && m->Stack(m->Top()).id == kSceneMs) ms_scene_seen = true;
        CSaveContent* sc = CSharedInstance<CSaveContent>::Existing();
        if (sc == nullptr) return;
        if (sc->state == kContentVerifying && last_content_state_ != kContentVerifying) {
            if (++saves_begun == 1) {
                stage_at_first_save = galvo::run_state.stage;
                character_at_first_save = galvo::fighters[0].character;
                score_at_first_save = galvo::fighters[0].score;
            }
        }
        last_content_state_ = sc->state;
        if (saves_begun >= 1 && file_seen == 0 && sc->state == kContentIdle && sc->busy == 0) {
            first_file = console::test::savedata_read_stored(kSaveProductCode, kSaveCheckpointSlot, kSaveFileName);
            file_seen = now;
        }
    }

    void game(SeenScreens&, uint32_t now) override {
        if (now < quiet_) return;
        using galvo::game_flow;
        if (seen_.start == 0) {
            if (game_flow.mode != 1 || game_flow.phase != 4 || steady() < 30) return;
            seen_.start = now;
            return press(kStart, now, 4);
        }
        if (game_flow.mode == 1 && game_flow.phase == 0 && galvo::select_state.step == 1 &&
            galvo::select_state.input_delay == 0 && galvo::fighters[0].pad_driven && !galvo::fighters[0].select_done) {
            ++seen_.selects;
            // The cursor on the run's character; the press chooses it.
            galvo::fighters[0].character = uint8_t(seen_.character);
            quiet_ = now + 10;
            return press(kCross, now, 4);
        }
    }

    Seen& seen_;
    std::array<int16_t, 6> last_words_{};
    int still_ = 0;
    int fight_frames_ = 0;
    bool in_victory_ = false;
    uint32_t quiet_ = 0;
    int32_t last_content_state_ = kContentIdle;
};

constexpr int kGalvoTitle = 15;

// The first match won with the automatic save on: the stick has no
// checkpoint file yet, so the save makes it, with GALVO's record of the run as
// it stood when the match ended, and the game goes on to the next fight
// without the memory-stick dialogue.
TEST(GalvoFirstSave, TheAutomaticSaveAfterTheFirstMatchMakesTheCheckpointFileAndTheGameGoesOn) {
    // The play is checked by the game's memory alone: the pictures are not drawn.
    const console::test::NoPixels no_pixels;
    Seen seen;
    SeenScreens screens;
    ArcadePlayer player(seen);
    const console::RunResult r = galvo_test::played_run("galvo_first_save", kFirstSaveFrames, player, screens);

    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << r.message;
    ASSERT_NE(seen.start, 0u) << "the title stands and takes START";
    EXPECT_EQ(settings_auto_save(), 1) << "the automatic save is still on";
    ASSERT_GE(player.saves_begun, 1) << "a checkpoint save after the first match";
    EXPECT_FALSE(player.ms_scene_seen) << "the memory-stick dialogue";
    ASSERT_TRUE(player.first_file.has_value()) << "the stick's checkpoint file";
    const std::vector<uint8_t>& file = *player.first_file;
    ASSERT_EQ(file.size(), kCheckpointBlockSize);
    EXPECT_TRUE(checkpoint_image_whole(file.data(), file.size(), true));
    const CheckpointRecord rec = checkpoint_record(file.data(), kGalvoTitle);
    EXPECT_EQ(rec.used, 1);
    ASSERT_EQ(rec.size, 304) << "GALVO's checkpoint record";
    ASSERT_TRUE(checkpoint_record_inside(rec, checkpoint_total(file.data())));
    galvo::EngineSaveRecord saved;
    std::memcpy(&saved, file.data() + rec.offset, sizeof saved);
    EXPECT_EQ(saved.character, player.character_at_first_save);
    EXPECT_EQ(saved.score, player.score_at_first_save);
    EXPECT_EQ(saved.stage, player.stage_at_first_save);
    EXPECT_GE(saved.matches_won, 1);
    // The game went on: a fight on another stage after the save.
    int fights = 0;
    for (const uint32_t at : seen.stage) fights += at != 0 ? 1 : 0;
    EXPECT_GE(fights, 2) << "a fight after the first save";
    EXPECT_LT(seen.longest_still, kFrozenFrames);
}

class GalvoArcadeRun : public ::testing::TestWithParam<int> {};

// Characters 2, 3 and 4 wait in the epilogue on their act's signal.
bool waits_on_act(int c) { return c >= 2 && c <= 4; }

TEST_P(GalvoArcadeRun, AGameAsTheCharacterMeetsEveryStageAndReachesItsEndingWithVictoriesAndItsAct) {
    // The run is checked by the game's memory alone: the pictures are not drawn.
    const console::test::NoPixels no_pixels;
    Seen seen;
    seen.character = GetParam();
    SeenScreens screens;
    ArcadePlayer player(seen);
    const console::RunResult r = galvo_test::played_run("galvo_arcade_run", kFrames, player, screens);

    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << r.message;
    ASSERT_NE(seen.start, 0u) << "the title stands and takes START";
    EXPECT_TRUE(screens.selected_new_game) << "the shell's play-mode menu: a new game";
    EXPECT_GE(seen.selects, 1);
    EXPECT_EQ(seen.chosen, seen.character) << "side 0 fights as the chosen character";
    EXPECT_FALSE(seen.other_character);
    EXPECT_GE(player.saves_begun, 14) << "a checkpoint save after each normal stage's match";
    EXPECT_FALSE(player.ms_scene_seen) << "the memory-stick dialogue";
    EXPECT_EQ(settings_auto_save(), 1) << "the automatic save is still on";
    for (int s = 0; s < 15; ++s) EXPECT_NE(seen.stage[size_t(s)], 0u) << "a fight on stage " << s;
    // Two won rounds a match on each of the twelve normal stages.
    EXPECT_GE(seen.victories, 24) << "the victory routine after each won round";
    EXPECT_NE(seen.ending, 0u) << "the ending";
    EXPECT_EQ(seen.ending_character, seen.character) << "the character's own ending";
    EXPECT_EQ(seen.epilogue_wait, waits_on_act(seen.character)) << "the epilogue waits on the act's signal";
    if (seen.character != 6) {
        EXPECT_EQ(seen.ending_act, waits_on_act(seen.character)) << "the act's signal ends the wait";
    } else {
        EXPECT_TRUE(seen.ending_act) << "character 6's act: the signal raised for it";
    }
    EXPECT_TRUE(seen.scenes) << "the character's scenes";
    // Character 8 is one of the run's opponents: its first round opens with
    // its entrance, which ends before the fight goes on.
    EXPECT_TRUE(seen.entrance) << "character 8's entrance";
    EXPECT_FALSE(seen.entrance_in_fight) << "the entrance ended";
    EXPECT_LT(seen.longest_still, kFrozenFrames)
        << "the flow words stood still at mode " << seen.frozen_at[0] << " phase " << seen.frozen_at[1] << " step "
        << seen.frozen_at[2] << " sub-step " << seen.frozen_at[3] << " detail " << seen.frozen_at[4]
        << " select step " << seen.frozen_at[5];
}

INSTANTIATE_TEST_SUITE_P(EveryCharacter, GalvoArcadeRun, ::testing::Range(0, 12));

// On a new stick the display mode is 3 and the screen size full screen: the
// picture's lines 12 to 231 (12 cut at the top, 8 at the bottom) fill the
// whole 480 x 272 screen (as galvo_e2e_test.cpp finds them). The watcher
// reads the picture at a blank, which may show the objects as they stood up
// to three frames before.
constexpr galvo::ShownPlacement kFullScreen{[](int x) { return x * 480 / 384; },
                                            [](int y) { return (y - 12) * 272 / 220; }, 12, 232, 3};

// GALVO's colour file on the test disc, as the program reads it.
std::vector<uint16_t> disc_colour_file() {
    std::ifstream in(harness::test_disc_dir() + "/QV2/PSX_DATA/GALVO/MAIN/PLXXG.COL", std::ios::binary);
    std::vector<uint16_t> words;
    for (int lo = in.get(), hi = in.get(); in; lo = in.get(), hi = in.get()) words.push_back(uint16_t(lo | hi << 8));
    return words;
}

// The arcade player, and from the ending's credits on the pictures drawn and
// the roll call's actor read off each shown frame.
class RollCallWatcher : public ArcadePlayer {
public:
    RollCallWatcher(Seen& seen, std::vector<uint16_t> colours)
        : ArcadePlayer(seen), sampler_(std::move(colours), kFullScreen) {}

    void look(uint32_t now) {
        ArcadePlayer::look(now);
        const galvo::GameFlowState& f = galvo::game_flow;
        if (!galvo::ending_started || f.mode != 1 || f.phase != 3) return;
        if (f.step == 3 && !credits_) credits_ = true, console::test::pixels(true);
        if (f.step == 3 && f.sub_step == 2) finale = true;
        if (credits_) sampler_.frame();
    }

    const std::vector<galvo::RollActorSample>& samples() const { return sampler_.samples(); }
    bool finale = false;  // the roll call's finale reached

private:
    galvo::RollActorSampler sampler_;
    bool credits_ = false;
};

// Character 0's run never loses a round, so its ending's credits are the
// roll call: twelve vignettes, each of whose actor (our figure in the roll
// call's packs) the program draws where its object stands, its head, body and
// legs in its character's colours of the colour file in nine tenths of its
// hold's frames at least (the legs before the caption's text, which stands
// in front of them), and its picture follows its act: character 1's
// head is seen along its move right, more than 32 pixels of it. The play is
// checked by the game's memory up to the credits, which are drawn.
TEST(GalvoRollCall, ARunWithNoRoundLostEndsInTheRollCallAndEveryVignettesActorIsSeenActing) {
    const console::test::NoPixels no_pixels;
    Seen seen;
    seen.character = 0;
    SeenScreens screens;
    RollCallWatcher player(seen, disc_colour_file());
    const console::RunResult r = galvo_test::played_run("galvo_roll_call", kRollCallFrames, player, screens);

    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << r.message;
    ASSERT_NE(seen.ending, 0u) << "the ending";
    EXPECT_EQ(galvo::match_state.round_lost, 0) << "no round lost";
    EXPECT_TRUE(player.finale) << "the roll call's twelve vignettes ran";
    const std::vector<galvo::RollActorSample>& samples = player.samples();
    using Sample = galvo::RollActorSample;
    for (int p = 0; p < 12; ++p) {
        const auto [head, n] = galvo::roll_share(samples, p, [](const Sample& s) { return s.head; });
        EXPECT_GE(n, 30) << "position " << p << ": frames of its hold with the actor's box on the picture";
        EXPECT_GE(head, 0.9) << "position " << p << ": the head";
        EXPECT_GE(galvo::roll_share(samples, p, [](const Sample& s) { return s.body; }).first, 0.9) << "position " << p;
        EXPECT_GE(galvo::roll_share(samples, p, [](const Sample& s) { return s.legs; }, true).first, 0.9) << "position " << p;
    }
    int low = 1 << 20, high = -(1 << 20);
    for (const Sample& s : samples)
        if (s.position == 1 && s.head) low = std::min(low, s.x), high = std::max(high, s.x);
    EXPECT_GT(high - low, 32) << "character 1's head seen along its move";
}

}  // namespace
