// The set-ups of a run, a game and a round: players, opponents from the
// stage, mirror colours, the carried level choices, levels by play, vitality
// and palettes, and the start positions with their edge half widths.
#include "games/galvo/engine/run/round_start.h"

#include <gtest/gtest.h>

#include "games/galvo/engine/battle/planes/scroll_records.h"

#include <cstring>
#include <vector>

#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/throws/throws.h"
#include "games/galvo/tests/run/run_guard.h"

namespace galvo {
namespace {

using RoundStartTest = RunGuard;

// One row of the game-start table: first what the test puts in place, then what the set-up must
// leave. The first row has side 0 driven by a pad at stage 4 with characters 2 and 9. Side 1 ends
// as character 4, the stage's number, and the player byte is 1.
struct GameCase {
    const char* what;
    // A side counts as played if it is pad driven or has joined. Row two sets nothing but joined1
    // and still expects player byte 2.
    uint8_t human0, joined0, human1, joined1;
    uint8_t demo, special, kind;
    uint16_t stage;
    uint8_t character0, character1, colour0, colour1;
    // Expected:
    uint8_t players;
    // The player byte holds one bit per side: 1 for side 0, 2 for side 1, 3 for both.
    // final_reached is 1 in the row where stage 8 supplies the opponent. The two-player row at
    // stage 8 picks none and leaves it 0.
    uint8_t character0_after, character1_after, colour0_after, colour1_after, final_reached;
};

// In a mirror match it is the opponent's colour that gives way. With colours 1 and 1 and side 0
// playing, side 1 drops to 0; with 0 and 0 and side 1 playing, side 0 moves to 1. Two human
// players may share a colour, and so may the pair on a special stage. The versus row ends with
// player byte 3, yet side 1 still takes character 5 from stage 5.
TEST_F(RoundStartTest, AGameStartSetsPlayersOpponentsAndMirrorColours) {
    const std::vector<GameCase> cases = {
        {"side 0 against stage 4", 1, 0, 0, 0, 0, 0, 0, 4, 2, 9, 0, 0, 1, 2, 4, 0, 0, 0},
        {"side 1 joined, against stage 3", 0, 0, 0, 1, 0, 0, 0, 3, 7, 5, 0, 0, 2, 3, 5, 0, 0, 0},
        {"the final character raises the final flag", 1, 0, 0, 0, 0, 0, 0, 8, 1, 0, 0, 0, 1, 1, 8, 0, 0, 1},
        {"mirror match, side 0 plays", 1, 0, 0, 0, 0, 0, 0, 6, 6, 0, 1, 1, 1, 6, 6, 1, 0, 0},
        {"mirror match, side 1 plays", 0, 0, 1, 0, 0, 0, 0, 6, 0, 6, 0, 0, 2, 6, 6, 1, 0, 0},
        {"two players keep their characters and colours", 1, 0, 1, 0, 0, 0, 0, 8, 5, 5, 0, 0, 3, 5, 5, 0, 0, 0},
        {"a special stage picks no opponent", 1, 0, 0, 0, 0, 1, 0, 12, 3, 3, 0, 0, 1, 3, 3, 0, 0, 0},
        {"a stage past the characters' picks no opponent", 1, 0, 0, 0, 0, 0, 0, 13, 3, 9, 0, 0, 1, 3, 9, 0, 0, 0},
        {"a demonstration picks no opponent but mirrors", 1, 0, 0, 0, 1, 0, 0, 2, 4, 4, 0, 0, 1, 4, 4, 0, 1, 0},
        {"versus play makes it two players", 1, 0, 0, 0, 0, 0, 1, 5, 3, 9, 0, 0, 3, 3, 5, 0, 0, 0},
    };
    for (const GameCase& c : cases) {
        SCOPED_TRACE(c.what);
        fighters[0].pad_driven = c.human0, fighters[1].pad_driven = c.human1;
        fighters[0].joined = c.joined0, fighters[1].joined = c.joined1;
        demo_flag = c.demo;
        run_state.special_stage = c.special;
        // Cleared for each row, so the 1 raised by the final character's row cannot pass for a
        // result of a later one.
        run_state.stage8_reached = 0;
        play_kind = c.kind;
        run_state.stage = c.stage;
        fighters[0].character = c.character0, fighters[1].character = c.character1;
        fighters[0].colour = c.colour0, fighters[1].colour = c.colour1;
        // Nonzero values here and in the start byte below make the zero checks prove a clearing,
        // since the guard has already zeroed all three.
        run_work.lost = run_work.draw_count = 3;
        game_start_byte = 1;

        game_start_setup();

        EXPECT_EQ(players_byte, c.players);
        EXPECT_EQ(fighters[0].character, c.character0_after);
        EXPECT_EQ(fighters[1].character, c.character1_after);
        EXPECT_EQ(fighters[0].colour, c.colour0_after);
        EXPECT_EQ(fighters[1].colour, c.colour1_after);
        EXPECT_EQ(run_state.stage8_reached, c.final_reached);
        // Each side records the other's character as it stands after the opponent pick. In the
        // first row side 0 must hold 4; a copy taken before the pick would hold 9.
        EXPECT_EQ(side_run[0].other_character, c.character1_after);
        EXPECT_EQ(side_run[1].other_character, c.character0_after);
        EXPECT_EQ(run_work.lost, 0);
        EXPECT_EQ(run_work.draw_count, 0);
        EXPECT_EQ(game_start_byte, 0);
    }
}

TEST_F(RoundStartTest, LevelChoicesOutliveTheGameStartOnlyInCarriedArcadeGamesOfStyleOne) {
    struct Case {
        uint8_t style, kind, carry, kept;
    };
    // The first row meets all three conditions: style 1, play kind 0 and the carry flag. Each
    // other row breaks one of them, and that alone must clear both values.
    const Case cases[] = {{1, 0, 1, 1}, {0, 0, 1, 0}, {1, 1, 1, 0}, {1, 0, 0, 0}, {1, 3, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.style) << int(c.kind) << int(c.carry));
        engine_records.current_options.bytes[kOptionScreenStyle] = c.style;
        play_kind = c.kind;
        run_state.carry = c.carry;
        fighters[0].pad_driven = 1;
        // Written again for every row, because a row that clears them would leave zeros and the
        // next could not tell kept from cleared.
        for (SideRunBytes& s : side_run) s.carry_over = 4, s.level_choice = 2;
        game_start_setup();
        for (const SideRunBytes& s : side_run) {
            EXPECT_EQ(s.carry_over, c.kept ? 4 : 0);
            EXPECT_EQ(s.level_choice, c.kept ? 2 : 0);
        }
    }
}

// One row of the level table. A choice of 0 means that the side did not choose. The expected
// levels are those of side 0 and side 1 after the set-up.
struct LevelCase {
    const char* what;
    uint8_t demo, players, human0, human1, choice0, choice1;
    int spread_index;  // the random draw's low five bits, -1 for no draw
    uint16_t level0, level1;
};

// With two players the base level is 16, and unequal choices add a spread to one side. The drawn
// index is not itself the amount: index 31 lifts side 1 to 24, which is 8 more, and index 12 lifts
// side 0 to 20, which is 4 more. Equal choices draw nothing.
TEST_F(RoundStartTest, ARoundStartSetsLevelsVitalityPalettesAndTheRoundBlock) {
    const std::vector<LevelCase> cases = {
        {"demonstration", 1, 1, 1, 0, 0, 0, -1, 31, 31},
        {"two players, equal choices", 0, 3, 1, 1, 2, 2, -1, 16, 16},
        {"two players, side 0 chose: side 1 gets the spread", 0, 3, 1, 1, 1, 0, 31, 16, 24},
        {"two players, side 0 did not choose: side 0 gets it", 0, 3, 1, 1, 0, 1, 12, 20, 16},
        {"two players, spread 0", 0, 3, 1, 1, 3, 1, 0, 16, 16},
        {"one player on side 0", 0, 1, 1, 0, 0, 0, -1, 16, 9},
        {"one player on side 1", 0, 2, 0, 1, 0, 0, -1, 9, 16},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.what);
        demo_flag = c.demo;
        players_byte = c.players;
        fighters[0].pad_driven = c.human0, fighters[1].pad_driven = c.human1;
        // 9 is none of the levels the set-up hands out here, so in the one-player rows it shows
        // that the side without a player keeps its level.
        fighters[0].cpu_level = fighters[1].cpu_level = 9;
        side_run[0].level_choice = c.choice0, side_run[1].level_choice = c.choice1;
        // For a row with a draw, this searches for a state whose next byte has the wanted low five
        // bits. The other rows start from 777 and must still hold it afterwards.
        random_state = c.spread_index < 0 ? 777 : state_drawing([&c](uint8_t b) { return (b & 31) == c.spread_index; });
        uint16_t after_draw = random_state;
        // Moves the copy on by one step of the model, so the later comparison fails if the set-up
        // draws twice or not at all.
        if (c.spread_index >= 0) model_random(after_draw);
        for (FighterRecord& f : fighters) f.vitality = f.vitality_seen = 3;
        round_work.round_winner = 2, round_work.round_clock = 40, round_work.rest[100] = 1;
        round_work.clock_ticks = 40, round_work.time_over = 1, round_work.draw_kind = -1;
        round_bytes[0] = round_bytes[1] = round_bytes[2] = 1;
        win_pose_flag = 1;  // the last round's winner posed
        set_difficulty(0);
        run_state.points = 99;  // above the band 0-24: the recompute runs
        run_state.stage = 6;
        // Zeroed in each pass, so the positions checked below must come from this call and not
        // from the row before.
        camera = fg_scroll = bg2_scroll = ScrollRecord{};

        round_start_setup();

        EXPECT_EQ(fighters[0].cpu_level, c.level0);
        EXPECT_EQ(fighters[1].cpu_level, c.level1);
        EXPECT_EQ(random_state, c.spread_index < 0 ? 777 : after_draw);
        for (int s = 0; s < 2; ++s) {
            EXPECT_EQ(fighters[s].vitality, 144);
            EXPECT_EQ(fighters[s].vitality_seen, 144);
            EXPECT_EQ(fighters[s].vitality_bar, 144);
        }
        EXPECT_EQ(fighters[0].palette, 1);
        EXPECT_EQ(fighters[1].palette, 16);
        EXPECT_EQ(round_work.round_winner, 0);
        EXPECT_EQ(round_work.round_clock, 0);
        EXPECT_EQ(round_work.rest[100], 0);
        // Joining the values with OR gives 0 only if each one is 0, so one check covers all three,
        // the negative draw kind included.
        EXPECT_EQ(round_work.clock_ticks | round_work.time_over | round_work.draw_kind, 0);
        EXPECT_EQ(round_bytes[0] | round_bytes[1] | round_bytes[2], 0);
        EXPECT_EQ(win_pose_flag, 0);
        // The points come down from 99 to the band's upper limit, 24. A demonstration leaves them
        // alone.
        EXPECT_EQ(run_state.points, c.demo ? 99 : 24);
        // The stage's start positions (stage 6: foreground 256, camera and
        // layer 2 at 448).
        EXPECT_EQ(fg_scroll.x_px(), 256);
        EXPECT_EQ(camera.x_px(), 448);
        EXPECT_EQ(bg2_scroll.x_px(), 448);
        run_state.stage = 0;
    }
}

TEST_F(RoundStartTest, FightersStartOnTheFloorScrollFacingEachOtherWithTheirEdgeWidth) {
    // Half widths indexed by character. This table holds for stages 0, 11 and 13 of the list
    // below, the next one for stages 12 and 14.
    const int16_t wide[12] = {40, 56, 53, 40, 40, 36, 46, 40, 40, 44, 40, 40};
    const int16_t narrow[12] = {24, 43, 33, 28, 24, 32, 32, 28, 32, 32, 30, 35};
    const uint16_t stages[] = {0, 11, 12, 13, 14};
    camera.set_x_px(320);
    camera.set_y_px(-8);
    for (uint16_t stage : stages) {
        for (uint8_t character = 0; character < 12; ++character) {
            SCOPED_TRACE(testing::Message() << "stage " << stage << " character " << int(character));
            run_state.stage = stage;
            for (FighterRecord& f : fighters) {
                f.character = character;
                // Positions are 16.16 fixed point: whole pixels in the high half, the fraction in
                // the low half. The odd low halves reveal a set-up that overwrites the full word
                // instead of the pixels.
                f.x = 0x12345678, f.y = 0x0000ABCD;
                // None of these is a value the set-up may leave, so a field it fails to write
                // shows up at once.
                f.side = 7, f.facing = 5, f.facing_wanted = 5;
            }
            round_start_positions();
            const bool is_narrow = stage == 12 || stage == 14;
            // The starts are offsets from the camera's left position: with the camera at 320, side
            // 0 stands at 424 and side 1 at 600.
            const int32_t xs[2] = {320 + 104, 320 + 280};
            for (int s = 0; s < 2; ++s) {
                const FighterRecord& f = fighters[s];
                EXPECT_EQ(f.x >> 16, xs[s]);
                EXPECT_EQ(f.x & 0xFFFF, 0x5678);  // the fraction is kept
                EXPECT_EQ(f.y >> 16, 32);
                EXPECT_EQ(f.y & 0xFFFF, 0xABCD);
                // The recorded start is the full fixed-point value, fraction included.
                EXPECT_EQ(side_run[s].start_x, f.x);
                EXPECT_EQ(side_run[s].start_y, f.y);
                EXPECT_EQ(f.side, s);
                EXPECT_EQ(f.facing, s == 0 ? 1 : 0);
                EXPECT_EQ(f.facing_wanted, s == 0 ? 1 : 0);
                EXPECT_EQ(f.half_width, is_narrow ? narrow[character] : wide[character]);
            }
        }
    }
    // A character outside the twelve keeps its width.
    fighters[0].character = 12;
    // Widths exist for characters 0 to 11, and 17 is in neither table, so finding it again proves
    // that nothing was looked up for character 12.
    fighters[0].half_width = 17;
    round_start_positions();
    EXPECT_EQ(fighters[0].half_width, 17);
}

TEST_F(RoundStartTest, ARunStartClearsTheRunButCarriesTheDifficultyCounter) {
    set_difficulty(4);
    run_state.stage = 9, run_state.order_position = 5, run_state.wins = 6, run_state.special_stage = 1;
    run_state.order_area.work[3] = -1, run_state.loss_count = 3, run_state.band_row = 2, run_state.rest[10] = 1;
    // Above the expected band, so the result shows whether the count outlived the clearing of the
    // block it sits in.
    run_state.points = 150;
    run_work.draw_count = 4, run_work.rest[200] = 1;
    round_work.attack_presses = 30, round_work.rest[sizeof round_work.rest - 1] = 1;  // the block's last byte
    players_byte = 1;
    run_counter = 4;

    run_start_clear();

    EXPECT_EQ(run_state.stage, 0);
    EXPECT_EQ(run_state.order_position, 0);
    EXPECT_EQ(run_state.wins, 0);
    EXPECT_EQ(run_state.special_stage, 0);
    EXPECT_EQ(run_state.order_area.work[3], 0);
    EXPECT_EQ(run_state.loss_count, 0);
    EXPECT_EQ(run_state.band_row, 0);
    EXPECT_EQ(run_state.rest[10], 0);
    EXPECT_EQ(run_work.draw_count, 0);
    EXPECT_EQ(run_work.rest[200], 0);
    EXPECT_EQ(round_work.attack_presses, 0);
    EXPECT_EQ(round_work.rest[sizeof round_work.rest - 1], 0);
    // The run is counted and the points are held in the band of row 0 (72-96).
    EXPECT_EQ(run_counter, 5);
    // 150 is cut to the upper limit, 96. Had the points been wiped with the rest of the run state,
    // they would start from 0 and could not end there.
    EXPECT_EQ(run_state.points, 96);
    EXPECT_EQ(run_state.cpu_level_global, 12);
}

}  // namespace
}  // namespace galvo

namespace galvo {
namespace {

// The last possible round of a match (round index + 1 = twice the rounds to
// win: versus by its option, the other play kinds by two wins) counts no
// score under the GALVO and WEXA rules; QZ3's rules score all the same.
TEST_F(RoundStartTest, TheLastPossibleRoundOfAMatchScoresNoThrow) {
    // The round index counts from 0. Versus to 3 reaches its last round at index 5, since 5 + 1 =
    // 2 * 3; arcade does so at index 3, since 3 + 1 = 2 * 2. The row with arcade and an option of
    // 1 would expect 1 at index 1 if the option counted there.
    struct Case {
        const char* what;
        uint8_t kind, to_win;
        int16_t round_index;
        uint8_t off;
    } const cases[] = {
        {"arcade, round 1", 0, 2, 0, 0},    {"arcade, round 3", 0, 2, 2, 0},
        {"arcade, round 4", 0, 2, 3, 1},    {"arcade ignores the versus option", 0, 1, 1, 0},
        {"versus to 1, round 1", 1, 1, 0, 0}, {"versus to 1, round 2", 1, 1, 1, 1},
        {"versus to 3, round 5", 1, 3, 4, 0}, {"versus to 3, round 6", 1, 3, 5, 1},
        {"training, round 4", 3, 2, 3, 1},
    };
    // The guard does not keep these values, the match state or the text entries, so this test
    // saves them and puts them back itself.
    const uint8_t kept_to_win = rounds_to_win, kept_off = score_off;
    const MatchState kept_match = match_state;
    TextEntry kept_text[kTextEntries];
    std::memcpy(kept_text, text_entries, sizeof kept_text);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play_kind = c.kind;
        rounds_to_win = c.to_win;
        match_state.round_index = c.round_index;
        round_start_setup();
        EXPECT_EQ(score_off, c.off);
        fighters[0].pad_driven = 1;
        fighters[0].score = 0;
        throw_score_award(2, 4, 0);  // the GALVO rules: entry 4, 1000 points
        EXPECT_EQ(fighters[0].score, c.off ? 0u : 1000u);
        // Back to 0, so the second award is measured alone; otherwise a scoring round would show
        // 2000.
        fighters[0].score = 0;
        throw_score_award(0, 4, 0);  // the QZ3 rules
        EXPECT_EQ(fighters[0].score, 1000u);
    }
    // The checks above are EXPECT, not ASSERT, so a failing row does not leave the function before
    // this restore.
    rounds_to_win = kept_to_win, score_off = kept_off;
    match_state = kept_match;
    std::memcpy(text_entries, kept_text, sizeof kept_text);
}

}  // namespace
}  // namespace galvo
