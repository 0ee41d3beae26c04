// A round's judgement: knock-outs, time over and draws, the clock's units and
// blink, and the special stages' results.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "games/galvo/engine/text/font_pages.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/video/vram.h"
#include "games/galvo/tests/sound/sound_fixture.h"
#include "games/galvo/tests/judge/judge_fixture.h"
#include "games/galvo/tests/vitality/feedback_watch.h"
#include "tools/testdisc/pixel_font.h"

namespace galvo {
namespace {

// Sets vitality, clock or stage points by hand and calls round_judge, where each call stands for
// one frame. The result is read from round_work: 0 is an open round, 1 and 2 are the winning side
// plus one, and -1 is a draw. round_start clears that result, so it must come before any new
// judgement, but it leaves the rounds won, the stage points and the options as they are. The clock
// tests read the text entries too, and one compares the glyph cells behind them. Special stages go
// by points and targets instead of vitality.
TEST_F(JudgeTest, KnockOutsTimeOverAndDrawsDecideTheRound) {
    // The kind tells draws apart: 1 for equal vitality at time over, -1 for both fighters below 0,
    // and 0 when the round is not drawn.
    struct Case {
        const char* what;
        int16_t v0, v1;
        bool time_over;
        int8_t winner, kind;
        uint8_t won0, won1;
        int feedback;       // knock-out vibrations (hit type 253, pattern 9)
        int feedback_side;  // the record of the last: the winner's
        // Set in every decided case except the knock-out of side 1 alone; even a win of side 0 on
        // time counts as a miss.
        bool miss;
    };
    // Time over goes ahead of the knock-out: both at -3 on time is a draw without any vibration,
    // while both below 0 with the clock running is the same kind of draw with two vibrations.
    const Case cases[] = {
        {"time over, equal", 50, 50, true, -1, 1, 0, 0, 0, -1, true},
        {"time over, both below 0", -3, -3, true, -1, -1, 0, 0, 0, -1, true},
        {"time over, side 0 ahead", 60, 50, true, 1, 0, 1, 0, 0, -1, true},
        {"time over, side 1 ahead", 10, 70, true, 2, 0, 0, 1, 0, -1, true},
        {"both below 0 in one frame", -1, -2, false, -1, -1, 0, 0, 2, 1, true},
        {"side 1 knocked out", 20, -1, false, 1, 0, 1, 0, 1, 0, false},
        {"side 0 knocked out", -1, 20, false, 2, 0, 0, 1, 1, 1, true},
        {"both standing", 20, 30, false, 0, 0, 0, 0, 0, -1, false},
    };
    const FeedbackWatch watch;
    for (const Case& c : cases) {
        round_start(50);
        // round_start does not touch the rounds won or the round-end display, so both are reset by
        // hand before each case.
        fighters[0].rounds_won = fighters[1].rounds_won = 0;
        round_end_display = 0;
        miss_clear();
        // Comes after round_start, which would otherwise refill the clock.
        if (c.time_over) time_runs_out();
        fighters[0].vitality = c.v0, fighters[1].vitality = c.v1;
        FeedbackWatch::clear();
        round_judge();
        EXPECT_EQ(round_work.round_winner, c.winner) << c.what;
        EXPECT_EQ(round_work.draw_kind, c.kind) << c.what;
        EXPECT_EQ(fighters[0].rounds_won, c.won0) << c.what;
        EXPECT_EQ(fighters[1].rounds_won, c.won1) << c.what;
        if (c.feedback == 0) {
            EXPECT_TRUE(FeedbackWatch::none()) << c.what;
        } else {
            EXPECT_TRUE(FeedbackWatch::requested(c.feedback_side, 9)) << c.what;
            // Each request leaves its pattern's priority on the pad it is for.
            EXPECT_EQ(FeedbackWatch::priority(1 - c.feedback_side), 9) << c.what;
            // The request names the winner's record, yet the priority lands on the other side's
            // pad. The winner's own pad has one only when both were knocked out, as each side then
            // had a request.
            EXPECT_EQ(FeedbackWatch::priority(c.feedback_side), c.feedback == 2 ? 9 : 0) << c.what;
        }
        EXPECT_EQ(round_end_display, c.winner != 0 ? 1 : 0) << c.what;
        EXPECT_EQ(miss_noted(), c.miss) << c.what;
        EXPECT_EQ(fighters[0].vitality, c.v0) << c.what;  // kept as they were
        // A decided round is over once both have finished.
        EXPECT_EQ(round_work.round_settled, 0);
        // The first judgement names the winner, and the second, with both fighters finished,
        // settles the round. A round still open stays unsettled even then.
        fighters[0].finished = fighters[1].finished = 1;
        round_judge();
        EXPECT_EQ(round_work.round_settled, c.winner != 0 ? 1 : 0) << c.what;
        EXPECT_EQ(round_work.round_winner, c.winner) << c.what;  // judged once
    }
}

TEST_F(JudgeTest, AKnockOutAtFullVitalityCountsForTheLocalWinnerOfAWirelessGame) {
    struct Case {
        int local;
        int16_t winner_vitality;
        int perfect;
    };
    // Side 1 wins each time. A vitality of 144 is full and counts, 143 is one short, and in the
    // last case the local player is the loser.
    const Case cases[] = {{1, 144, 1}, {1, 143, 0}, {0, 144, 0}};
    for (const Case& c : cases) {
        wireless_game_set(c.local);
        round_start(50);
        fighters[1].vitality = c.winner_vitality;
        fighters[0].vitality = -1;
        // Taken before the judgement, since the recorder's count adds up over the cases.
        const int32_t perfect = recorder()->noDamageCount;
        round_judge();
        EXPECT_EQ(round_work.round_winner, 2);
        EXPECT_EQ(recorder()->noDamageCount - perfect, c.perfect) << c.local << " " << c.winner_vitality;
    }
}

TEST_F(JudgeTest, AWonRoundRecordsWinnerAndLoser) {
    fighters[0].character = 3, fighters[0].pad_driven = 1;
    fighters[1].character = 7;
    fighters[1].vitality = -1;
    // The ending needs both this mark and the match win: side 0 has one round already, and the
    // knock-out gives the second.
    run_last_stage = 1;
    fighters[0].rounds_won = 1;
    round_judge();
    const MatchState& m = match_state;
    EXPECT_EQ(m.winner_character, 3);
    EXPECT_EQ(m.loser_character, 7);
    EXPECT_EQ(m.winner_is_player, 1);
    EXPECT_EQ(m.loser_is_player, 0);
    EXPECT_EQ(m.winner_side, 0);
    EXPECT_EQ(m.loser_side, 1);
    EXPECT_EQ(m.round_lost, 0);
    EXPECT_EQ(m.ending, 1);  // the list's last opponent, beaten twice

    // The computer winning a round raises the round-lost flag.
    round_start(50);
    fighters[0].vitality = -1;
    round_judge();
    EXPECT_EQ(match_state.round_lost, 1);
    EXPECT_EQ(match_state.winner_side, 1);
}

TEST_F(JudgeTest, TheClockRunsInUnitsOfFortyFramesAndOutAfterTheUnitAtZero) {
    round_start(99);
    int frames = 0;
    auto pass = [&] {
        round_judge();
        ++frames;
    };
    // A unit is 40 frames: after 39 calls the clock still shows 99, and the fortieth takes it to
    // 98 and refills the ticks.
    for (int i = 0; i < 39; ++i) pass();
    EXPECT_EQ(round_work.round_clock, 99);
    pass();
    EXPECT_EQ(round_work.round_clock, 98);
    EXPECT_EQ(round_work.clock_ticks, 40);
    // Digits sit in a row of the font from code 84, so 98 shows as codes 93 and 92.
    EXPECT_EQ(text_entries[kClockEntry].code, 84 + 9);
    EXPECT_EQ(text_entries[kClockEntry + 1].code, 84 + 8);
    while (round_work.time_over == 0 && frames < 5000) pass();
    EXPECT_EQ(frames, 100 * 40);  // a clock of 99 runs out after 100 units
    EXPECT_EQ(round_clock_word(), 0);
    EXPECT_EQ(round_work.round_winner, -1);  // equal vitality
    EXPECT_EQ(round_work.draw_kind, 1);
    EXPECT_EQ(round_end_display, 1);
}

TEST_F(JudgeTest, TheClockStandsWhereItDoesNotRun) {
    struct Case {
        const char* what;
        uint8_t kind, dummy, time_option, attract;
        bool runs;
    };
    // Training runs the clock by its dummy action and takes no notice of the time option, while
    // the attract cycle runs it even with the option off.
    const Case cases[] = {
        {"training", 3, 0, 1, 0, false},
        {"training with a dummy action", 3, 1, 0, 0, true},
        {"arcade without the time option", 0, 0, 0, 0, false},
        {"the attract cycle", 0, 0, 0, 1, true},
        {"versus with the time option", 1, 0, 1, 0, true},
    };
    for (const Case& c : cases) {
        play_kind = c.kind, training_dummy_action = c.dummy, attract_flag = c.attract;
        engine_records.current_options.bytes[kOptionTimeLimit] = c.time_option;
        round_start(60);
        // Exactly one unit, so a running clock goes from 60 to 59.
        for (int i = 0; i < 40; ++i) round_judge();
        EXPECT_EQ(round_work.round_clock, c.runs ? 59 : 60) << c.what;
        // Training without a dummy action judges nothing at all.
        fighters[1].vitality = -1;
        round_judge();
        EXPECT_EQ(round_work.round_winner, c.kind == 3 && !c.dummy ? 0 : 1) << c.what;
    }
}

TEST_F(JudgeTest, TheClockWithoutALimitShowsTheSign) {
    engine_records.current_options.bytes[kOptionTimeLimit] = 0;
    round_clock_draw();
    EXPECT_EQ(text_entries[kClockEntry].code, 48);
    // The sign is made of two neighbouring glyphs, placed 16 pixels apart like the two digits.
    EXPECT_EQ(text_entries[kClockEntry + 1].code, 49);
    EXPECT_EQ(text_entries[kClockEntry].page, 16 + 12);  // (832, 256)
    EXPECT_EQ(text_entries[kClockEntry].x, 176);
    EXPECT_EQ(text_entries[kClockEntry + 1].x, 192);
    engine_records.current_options.bytes[kOptionTimeLimit] = 1;
    round_work.round_clock = 37;
    round_clock_draw();
    EXPECT_EQ(text_entries[kClockEntry].code, 84 + 3);
    EXPECT_EQ(text_entries[kClockEntry + 1].code, 84 + 7);
    EXPECT_EQ(text_entries[kClockEntry].y, 49);
    EXPECT_EQ(text_entries[kClockEntry].attribute, 13);
    // A hidden status display keeps its codes.
    status_hidden = 1;
    // The clock moves to 12 while hidden, but the first code must still be the 3 left from 37.
    round_work.round_clock = 12;
    round_clock_update();
    EXPECT_EQ(text_entries[kClockEntry].code, 84 + 3);
}

// What the running clock shows: the cells of its two codes on its page, the
// font's page at (768, 256), are the digits' glyphs.
TEST_F(JudgeTest, TheRunningClocksCellsShowItsDigits) {
    struct Pages {
        // Each line of a page is 64 words of four 4-bit pixels, or 256 pixels across.
        uint16_t text[kFontPageLines * 64], tile[kFontPageLines * 64];
    };
    auto pages = std::make_unique<Pages>();
    font_pages_make(pages->text, pages->tile);
    auto cell = [](const uint16_t* p, int code) {
        std::vector<int> v;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                // Cells are 16 by 16 pixels, sixteen to a row: code 93 is column 13 of row 5, so
                // its top left pixel is (208, 80).
                const int px = (code % 16) * 16 + x, py = (code / 16) * 16 + y;
                // The lowest four bits are the leftmost pixel: px 5 is in word 1 and needs a shift
                // of 4.
                v.push_back(p[py * 64 + px / 4] >> 4 * (px % 4) & 0xF);
            }
        return v;
    };
    // Our digit drawn bold as the status figures are: doubled both ways
    // from (1, 1), its ink colour 15, no edge.
    auto bold_digit = [](int d) {
        testdisc::GlyphPlacing p;
        p.x0 = 1, p.y0 = 1, p.scale_x = 2, p.scale_y = 2;
        std::vector<int> v;
        for (uint8_t c : testdisc::pixel_glyph_cell(uint32_t('0' + d), 16, 16, p))
            v.push_back(c == testdisc::kCellInk ? 15 : c == testdisc::kCellShadow ? 1 : 0);
        return v;
    };
    engine_records.current_options.bytes[kOptionTimeLimit] = 1;
    // 5 and 0 check that the tens digit is drawn as a zero and not left blank.
    for (const uint8_t value : {99, 37, 80, 5, 0}) {
        round_work.round_clock = value;
        round_clock_draw();
        const int digits[2] = {value / 10, value % 10};
        for (int i = 0; i < 2; ++i) {
            const TextEntry& e = text_entries[kClockEntry + i];
            EXPECT_EQ(e.page, int8_t(tpage_id(0, 0, 768, 256) & 0xFF));
            // Below 208 the cell lies within the first 13 rows of glyphs, so the test stops here
            // before reading past them.
            ASSERT_LT(e.code, 208);
            EXPECT_EQ(cell(pages->tile, e.code), bold_digit(digits[i])) << int(value) << " digit " << i;
        }
        // A second value goes through the update instead of the draw, to show that both paths
        // choose the same glyphs: 37 becomes 62, and its last digit 2 is checked.
        round_work.round_clock = uint8_t(99 - value);
        round_clock_update();
        EXPECT_EQ(cell(pages->tile, text_entries[kClockEntry + 1].code), bold_digit((99 - value) % 10));
    }
}

TEST_F(JudgeTest, BelowFifteenTheClockBlinksFourFramesAndTwo) {
    round_start(14);
    round_work.clock_ticks = 200;  // no unit ends here
    // The blink repeats every six frames, so 13 frames cover two full turns and the start of a
    // third.
    uint8_t attributes[13];
    for (uint8_t& a : attributes) {
        round_judge();
        a = text_entries[kClockEntry].attribute;
        EXPECT_EQ(text_entries[kClockEntry + 1].attribute, a);
    }
    const uint8_t expected[13] = {13, 13, 13, 13, 14, 14, 13, 13, 13, 13, 14, 14, 13};
    for (int i = 0; i < 13; ++i) EXPECT_EQ(attributes[i], expected[i]) << "frame " << i;
}

TEST_F(JudgeTest, SpecialStagesAreDecidedByTheirPoints) {
    run_state.special_stage = 1;
    run_state.stage = 12;
    round_start(40);
    fighters[0].stage_points = 100, fighters[1].stage_points = 300;
    round_judge();
    EXPECT_EQ(round_work.round_winner, 0);  // waits for the target
    // Side 1 leads 300 to 100 from the start, but the round stays open until this event is raised.
    scene_event_flag = 1;
    // The banks are loaded before the judgement so that the sound for the cleared stage can be
    // queued.
    load_common_sound_banks();
    round_judge();
    EXPECT_EQ(queued_effects(37), 1) << "sound 85 (effect 37) for the cleared stage";
    EXPECT_NE(text_entries[250].page, 0) << "the cleared caption shows";
    EXPECT_EQ(round_work.stage_cleared, 1);
    EXPECT_EQ(round_work.round_winner, 2);

    // Stage 13: at time over 20 targets clear it; equal points draw.
    run_state.stage = 13;
    round_start(20);
    fighters[0].stage_points = fighters[1].stage_points = 500;
    // The two sides' kills are added: 12 + 8 = 20 clears the stage, and the 12 + 7 = 19 tried
    // below does not.
    kill_count[0] = 12, kill_count[1] = 8;
    creatures_remaining = 1;
    bonus_clock_tick();
    EXPECT_EQ(round_work.time_over, 1);
    round_judge();
    EXPECT_EQ(round_work.stage_cleared, 1);
    EXPECT_EQ(round_work.round_winner, -1);
    round_start(20);
    kill_count[1] = 7;
    // round_start has cleared the time-over mark, so it is set directly here instead of through
    // the clock.
    round_work.time_over = 1;
    // One point decides the stage for side 0, although the stage itself was not cleared.
    fighters[0].stage_points = 501;
    round_judge();
    EXPECT_EQ(round_work.stage_cleared, 0);
    EXPECT_EQ(round_work.round_winner, 1);

    // A side joining ends the stage as a draw.
    run_state.stage = 14;
    round_start(40);
    // The points are not set again after the last case, where side 0 led 501 to 500, and the
    // joining still makes a draw.
    fighters[1].joined = 1;
    round_judge();
    EXPECT_EQ(round_work.time_over, 1);
    EXPECT_EQ(round_work.round_winner, -1);
}

}  // namespace
}  // namespace galvo
