// The round end: a drawn round shows its draw caption alone and goes on to
// the match progress, a computer's win in arcade skips the bonus count, a
// player's win counts the three bonuses, the final round's caption takes
// their place, and a press shortens the waits only outside arcade in screen
// style 1.
#include <gtest/gtest.h>

#include "games/galvo/engine/battle/flow_objects/flow_objects.h"
#include "games/galvo/engine/cpu/script_reader.h"
#include "games/galvo/engine/screens/between_fights.h"
#include "games/galvo/engine/screens/screen_data.h"
#include "games/galvo/engine/screens/screen_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/tests/fight/fight_fixture.h"
#include "games/galvo/tests/sound/sound_fixture.h"

namespace galvo {
namespace {

struct Seen {
    int frames = 0;
    bool draw_caption = false, time_over = false, final_caption = false;
    int bonus_objects = 0, winner_captions = 0, bonus_captions = 0;
    int max_sub_step = 0;
};

class RoundEndScreenTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        keep(&tally_flags, 1), keep(&bonus_total, 2), keep(&caption_close, 1), keep(&flow_signal, 1), keep(&bonus_result, 1), keep(&winner_caption_signal, 1);
        keep(&screen_step_flag, 1), keep(&result_shown, 1), keep(&play_kind, 1);
        keep(text_entries, sizeof text_entries);
        keep(&ai_data_error_count, sizeof ai_data_error_count), keep(&ai_last_data_error, sizeof ai_last_data_error);
        game_flow = GameFlowState{};
        game_flow.mode = 1, game_flow.phase = 2, game_flow.step = 6;
        round_work = RoundWork{};
        run_state.special_stage = 0;
        match_state.final_round = 0;
        play_kind = kPlayArcade;
        engine_records.current_options.bytes[kOptionScreenStyle] = 0;
        // Clean records: a record that is only out of use keeps its last
        // user's state, and a spawn into it would not start.
        for (EffectObject& o : effect_pool) {
            o = EffectObject{};
            o.draw_class = 8;
        }
        effect_free = kEffectCount;
        text_layer_clear();
    }
    // Frames of the round end until the match progress (step 7), at most 1000.
    static Seen run_round_end(uint16_t press_on = 0) {
        Seen seen;
        while (game_flow.step == 6 && seen.frames < 1000) {
            fighters[0].buttons_new = fighters[1].buttons_new = 0;
            if (press_on && game_flow.sub_step == 4 && game_flow.detail == 1) fighters[1].buttons_new = press_on;
            round_end_step();
            ++seen.frames;
            seen.max_sub_step = std::max<int>(seen.max_sub_step, game_flow.sub_step);
            seen.draw_caption |= caption_on(kDrawCaption);
            seen.time_over |= caption_on(kTimeOverCaption);
            seen.final_caption |= caption_on(kFinalRoundCaption);
            int bonus = 0, winner = 0;
            for (const EffectObject& o : effect_pool) {
                if (!o.in_use) continue;
                if (o.type == 59) ++bonus;
                if (o.type == 72) ++winner;
            }
            seen.bonus_objects = std::max(seen.bonus_objects, bonus);
            seen.winner_captions = std::max(seen.winner_captions, winner);
            int captions = 0;
            for (const auto& c : kBonusCaptions) captions += caption_on(c);
            seen.bonus_captions = std::max(seen.bonus_captions, captions);
        }
        return seen;
    }
    template <typename Script>
    static bool caption_on(const Script& caption) {
        // The caption's first entry: shown with its first code.
        const TextEntry& e = text_entries[caption[0]];
        return e.page != 0 && e.code == caption[7];
    }
};

TEST_F(RoundEndScreenTest, ADrawnRoundShowsOnlyTheDrawCaption) {
    round_work.round_winner = -1;
    round_work.draw_kind = 1;
    const Seen seen = run_round_end();
    EXPECT_EQ(game_flow.step, 7);
    EXPECT_TRUE(seen.draw_caption);
    EXPECT_FALSE(seen.time_over);
    EXPECT_EQ(seen.winner_captions, 0) << "no winner's caption";
    EXPECT_EQ(seen.bonus_objects, 0) << "no bonuses";
    EXPECT_EQ(seen.bonus_captions, 0);
    EXPECT_LT(seen.max_sub_step, 4) << "no win poses or bonus count";
    EXPECT_EQ(seen.frames, 1 + 1 + 180) << "the draw caption's 180 frames";
    EXPECT_FALSE(caption_on(kDrawCaption)) << "hidden as it ends";
}

TEST_F(RoundEndScreenTest, AComputersWinInArcadeSkipsTheBonusCount) {
    fighters[0].pad_driven = 1, fighters[1].pad_driven = 0;
    round_work.round_winner = 2;
    const Seen seen = run_round_end();
    EXPECT_EQ(game_flow.step, 7);
    EXPECT_EQ(seen.winner_captions, 1);
    EXPECT_EQ(seen.bonus_objects, 0);
    EXPECT_EQ(seen.bonus_captions, 0);
    EXPECT_EQ(seen.frames, 2 + 60 + 1 + 180) << "the winner's caption, then the 180-frame wait alone";
}

TEST_F(RoundEndScreenTest, APlayersWinCountsTheThreeBonuses) {
    fighters[0].pad_driven = 1, fighters[1].pad_driven = 0;
    round_work.round_winner = 1;
    round_work.time_over = 1;
    const Seen seen = run_round_end();
    EXPECT_EQ(game_flow.step, 7);
    EXPECT_TRUE(seen.time_over);
    EXPECT_EQ(seen.bonus_captions, 3);
    EXPECT_GE(seen.bonus_objects, 1);
    EXPECT_EQ(tally_flags, 0) << "every count finished";
    EXPECT_EQ(seen.winner_captions, 1) << "the winner caption until the bonuses";
}

TEST_F(RoundEndScreenTest, TheFinalRoundsCaptionTakesTheBonusesPlace) {
    fighters[0].pad_driven = 1, fighters[1].pad_driven = 0;
    round_work.round_winner = 1;
    match_state.final_round = 1;
    const Seen seen = run_round_end();
    EXPECT_EQ(game_flow.step, 7);
    EXPECT_TRUE(seen.final_caption);
    EXPECT_EQ(seen.bonus_objects, 0);
    EXPECT_EQ(seen.bonus_captions, 0);
}

TEST_F(RoundEndScreenTest, APressShortensTheWaitOnlyOutsideArcadeInScreenStyleOne) {
    struct Case {
        const char* what;
        uint8_t kind, style;
        bool shortened;
    } const cases[] = {
        {"versus, style 1", kPlayVersus, 1, true},
        {"versus, style 0", kPlayVersus, 0, false},
        {"arcade, style 1", kPlayArcade, 1, false},
    };
    for (const Case& c : cases) {
        game_flow = GameFlowState{};
        game_flow.mode = 1, game_flow.phase = 2, game_flow.step = 6;
        play_kind = c.kind;
        engine_records.current_options.bytes[kOptionScreenStyle] = c.style;
        fighters[0].pad_driven = 1, fighters[1].pad_driven = c.kind == kPlayVersus ? 1 : 0;
        round_work.round_winner = 2;
        const Seen seen = run_round_end(0x0040);
        const int wait = c.kind == kPlayArcade ? 180 : 120;
        EXPECT_EQ(seen.frames, 2 + 60 + 1 + (c.shortened ? 1 : wait)) << c.what;
    }
}

// Outside arcade a perfect round plays sound 85 (effect 37) as the bonus
// count would begin: in versus when either vitality is full, in play kinds 2
// and 3 when the player's side is.
TEST_F(RoundEndScreenTest, APerfectRoundOutsideArcadePlaysItsSound) {
    struct Case {
        const char* what;
        uint8_t kind;
        int16_t vitality0, vitality1;
        uint8_t pad1;
        int sounds;
    } const cases[] = {
        {"versus, side 1 untouched", kPlayVersus, 20, 144, 1, 1},
        {"versus, both hit", kPlayVersus, 20, 100, 1, 0},
        {"training, the player untouched", 3, 144, 10, 0, 1},
        {"training, the dummy untouched", 3, 10, 144, 0, 0},
        {"arcade, untouched", kPlayArcade, 144, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game_flow = GameFlowState{};
        game_flow.mode = 1, game_flow.phase = 2, game_flow.step = 6;
        play_kind = c.kind;
        training_player_side = 1;  // in training the player is side 0, the dummy side 1
        fighters[0].pad_driven = 1, fighters[1].pad_driven = c.pad1;
        fighters[0].vitality = c.vitality0, fighters[1].vitality = c.vitality1;
        round_work.round_winner = c.vitality0 > c.vitality1 ? 1 : 2;
        load_common_sound_banks();
        int sounds = 0;
        while (game_flow.step == 6 && game_flow.sub_step < 5 && !(game_flow.sub_step == 4 && game_flow.detail > 0)) {
            round_end_step();
            sounds += queued_effects(37);
            sound_queue_clear();
        }
        EXPECT_EQ(sounds, c.sounds);
    }
}

TEST_F(RoundEndScreenTest, ASpecialStagesRoundEndsWithItsTimeOverOrWinPoses) {
    struct Case {
        const char* what;
        uint8_t time_over, cleared;
        int8_t winner;
        int frames;
    } const cases[] = {
        // The time-over caption 180 frames, then no result sequence for a
        // lone player: the match progress.
        {"time over", 1, 0, 2, 1 + 180 + 1},
        // Cleared: 40 frames, side 0's result token until it lands (its
        // start, its 40-frame pause ending in the first step, the 26th step
        // past y 202), 60 frames.
        {"cleared", 0, 1, 1, 1 + 40 + (2 + 40 + 26) + 1 + 60 + 1},
        {"neither", 0, 0, 2, 1 + 1},
    };
    for (const Case& c : cases) {
        game_flow = GameFlowState{};
        game_flow.mode = 1, game_flow.phase = 2, game_flow.step = 6;
        run_state.special_stage = 1, run_state.stage = 12;
        round_work = RoundWork{};
        round_work.time_over = c.time_over, round_work.stage_cleared = c.cleared, round_work.round_winner = c.winner;
        fighters[0].pad_driven = 1, fighters[1].pad_driven = 0;
        const Seen seen = run_round_end();
        EXPECT_EQ(game_flow.step, 7) << c.what;
        EXPECT_NEAR(seen.frames, c.frames, 2) << c.what;
        EXPECT_EQ(seen.time_over, c.time_over != 0) << c.what;
    }
    run_state.special_stage = 0;
}

}  // namespace
}  // namespace galvo
