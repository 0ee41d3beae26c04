// The score task and the initials entry: award codes by player and kind,
// doubled kinds, kinds past the table, the cap, the top score and the
// 70000 mark; the entry's cursor, letters, repeat, time-out and the table's
// insertion.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "games/mira2/framework/flow/flow_texts.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/scores/scores.h"
#include "games/mira2/tests/flow/flow_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

struct AwardCase {
    const char* name;
    std::vector<int32_t> codes;
    uint32_t start[3];
    uint32_t expected[3];
};

TEST(ScoreTask, AwardCodesPayTheirPlayerTheKindsPoints) {
    const AwardCase cases[] = {
        {"kind 5 to player 2", {0x45}, {0, 0, 0}, {0, 300, 0}},
        {"kind 32 is kind 5 twice", {0x60}, {0, 0, 0}, {0, 600, 0}},
        {"player 1, kind 1", {0x01}, {0, 0, 0}, {100, 0, 0}},
        {"0x80 and 0xC0 are player 3", {0x80 | 26, 0xC0 | 2}, {0, 0, 0}, {0, 0, 1000150}},
        {"kinds 54-63 pay nothing", {54, 63, 0x40 | 60}, {10, 20, 30}, {10, 20, 30}},
        {"kind 53 is kind 26 twice", {53}, {0, 0, 0}, {2000000, 0, 0}},
        {"several codes in one frame", {0x08, 0x08, 0x4F, 0x80 | 19}, {0, 0, 0}, {2000, 10000, 30000}},
        {"9999890 + 1000 shows 9999990", {0x08}, {9999890, 0, 0}, {9999990, 0, 0}},
        {"the cap holds a doubled award", {0x40 | 53}, {0, 9000000, 0}, {0, 9999990, 0}},
    };
    for (const AwardCase& c : cases) {
        uint32_t got[3] = {};
        uint32_t shown = 0;
        bool marked = false;
        run_flow(
            [&] {
                for (int p = 0; p < 3; ++p) digits_set(game_state.scores.score[p], c.start[p]);
                std::memcpy(game_state.flow.high_score, kDefaultHighScores[0].score, 8);
                for (int32_t code : c.codes) score_request(code);
                task_create(14, score_task);
            },
            [&](int frame) {
                if (frame < 2) return false;
                for (int p = 0; p < 3; ++p) got[p] = digits_value(game_state.scores.score[p]);
                // Player 1's digits in plane 2 as the score cells show them.
                TextCursor cells[3];
                cells_at(place_score[0], cells);
                TextCursor cell = cells[2];
                for (int i = 0; i < 8; ++i, cell = text_cell_next(cell)) {
                    const uint16_t g = text_cell_glyph(cell);
                    shown = shown * 10 + (g <= 9 ? g : 0);
                }
                marked = (save_image->flags & 0x80) != 0;
                return true;
            },
            100);
        for (int p = 0; p < 3; ++p) EXPECT_EQ(got[p], c.expected[p]) << c.name << ", player " << p + 1;
        if (c.expected[0] != c.start[0]) {
            EXPECT_EQ(shown, c.expected[0]) << c.name;
        }
        const bool reached = c.expected[0] >= 70000 || c.expected[1] >= 70000 || c.expected[2] >= 70000;
        EXPECT_EQ(marked, reached) << c.name << ": the mark of a score of 70000";
    }
}

TEST(ScoreTask, TheTopScoreFollowsAScoreThatReachesIt) {
    struct Case {
        uint32_t top, score, award_code, expected_top;
    } cases[] = {
        {100000, 99000, 0x08, 100000},  // 100000 ties the top score: it stays 100000
        {100000, 99900, 0x08, 100900},
        {100000, 0, 0x08, 100000},
    };
    for (const Case& c : cases) {
        uint32_t top = 0;
        run_flow(
            [&] {
                digits_set(game_state.flow.high_score, c.top);
                digits_set(game_state.scores.score[0], c.score);
                score_request(static_cast<int32_t>(c.award_code));
                task_create(14, score_task);
            },
            [&](int frame) {
                top = digits_value(game_state.flow.high_score);
                return frame >= 2;
            },
            100);
        EXPECT_EQ(top, c.expected_top) << c.score;
    }
}

// ---- initials

// A scripted player: the control word's new presses and held bits for each
// frame of the entry, from frame 0 (the entry's first frame).
struct EntryInput {
    int frame;
    uint8_t presses;
    uint8_t held;
};

struct EntryRun {
    std::string name;        // the initials in the table's place, or "" when not entered
    int place = -1;          // where the score went (0 best), -1 nowhere
    int done_frame = -1;     // the frame in which the entry returned
    std::vector<int> cursor; // the cursor position each frame
    uint8_t changed = 0;
};

std::vector<EntryInput> g_inputs;
uint32_t g_entry_score = 0;
EntryRun* g_entry = nullptr;

// Slot 3: the player's control words, set before the entry's turn.
[[noreturn]] void entry_input_task() {
    for (int f = 0;; ++f) {
        uint8_t presses = 0, held = 0;
        for (const EntryInput& in : g_inputs)
            if (in.frame == f) {
                presses = in.presses;
                held = in.held;
            }
        // The directions in the control word, delete (circle) and confirm
        // (cross) in the pad record's presses only.
        game_state.sound_pads.control_presses[0] = presses & 0x0F;
        game_state.sound_pads.control_current[0] = static_cast<uint8_t>((held | presses) & 0x0F);
        game_state.sound_pads.player_pads[0].presses = presses & 0xF0;
        task_sleep(1);
    }
}

[[noreturn]] void entry_task() {
    uint8_t score[8];
    digits_set(score, g_entry_score);
    TextCursor cells[3];
    cells_at(place_initials[0], cells);
    hiscore_name_entry(0, item_entry_prompt[0], score, cells);
    g_entry->done_frame = g_flow_frame;
    for (;;) task_sleep(1);
}

EntryRun entry_run(uint32_t score, const std::vector<EntryInput>& inputs, int frames = 5000) {
    EntryRun r;
    g_inputs = inputs;
    g_entry_score = score;
    g_entry = &r;
    run_flow(
        [] {
            game_state.flow.play_state = kPlayNone;
            task_create(3, entry_input_task);
            task_create(4, entry_task);
        },
        [&](int) {
            if (r.done_frame >= 0) {
                for (int i = 0; i < kHighScoreRows; ++i)
                    if (digits_value(save_image->high_scores[i].score) == score &&
                        save_image->high_scores[i].name[0] != kDefaultHighScores[i].name[0]) {
                        r.place = i;
                        r.name.assign(save_image->high_scores[i].name, 3);
                        break;
                    }
                r.changed = game_state.flow.hiscore_changed;
                return true;
            }
            return false;
        },
        frames);
    g_entry = nullptr;
    return r;
}

// The control word's right and left; the pad record's circle and cross.
constexpr uint8_t kNext = 0x01, kPrev = 0x02, kDelete = 0x20, kConfirm = 0x40;

TEST(InitialsEntry, LettersAreChosenFromTheRowAndEndAtTheEndMark) {
    // B (next, confirm), A (prev, confirm), then '.' reached backwards from
    // A (0 -> 29 -> 28 -> 27 -> 26), confirm; the last confirm on the end mark.
    const EntryRun r = entry_run(50000, {{0, kNext, 0},
                                         {1, kConfirm, 0},
                                         {2, kPrev, 0},
                                         {3, kConfirm, 0},
                                         {4, kPrev, 0},
                                         {5, kPrev, 0},
                                         {6, kPrev, 0},
                                         {7, kPrev, 0},
                                         {8, kConfirm, 0},
                                         {9, kConfirm, 0}});
    EXPECT_EQ(r.name, "BA.");
    // 50000 ties the sixth entry of the default table and goes above it.
    EXPECT_EQ(r.place, 5);
    EXPECT_EQ(r.changed, kGameTrue);
    // The third letter puts the cursor on the end mark: the confirm at frame
    // 9 ends the entry; the wait of 120 frames follows.
    EXPECT_EQ(r.done_frame, 9 + 120);
}

TEST(InitialsEntry, AfterThreeLettersTheDirectionsToggleEndAndBack) {
    // Three A's; then next: back mark; confirm there deletes the third letter;
    // cursor stays at the back mark; next: 0 (A)... the row again.
    const EntryRun r = entry_run(50000, {{0, kConfirm, 0},
                                         {1, kConfirm, 0},
                                         {2, kConfirm, 0},
                                         {3, kNext, 0},     // end -> back
                                         {4, kNext, 0},     // back -> end
                                         {5, kPrev, 0},     // end -> back
                                         {6, kConfirm, 0},  // back: deletes the third A
                                         {7, kNext, 0},     // two letters: back (29) -> 0
                                         {8, kNext, 0},     // 1: B
                                         {9, kConfirm, 0},  // third letter B, cursor to end
                                         {10, kConfirm, 0}});
    EXPECT_EQ(r.name, "AAB");
    EXPECT_EQ(r.done_frame, 10 + 120);
}

TEST(InitialsEntry, DeleteRemovesTheLastLetterOnly) {
    const EntryRun r = entry_run(50000, {{0, kDelete, 0},  // nothing to delete
                                         {1, kNext, 0},
                                         {2, kConfirm, 0},  // B
                                         {3, kConfirm, 0},  // B
                                         {4, kDelete, 0},   // B
                                         {5, kNext, 0},
                                         {6, kConfirm, 0},  // C
                                         {7, kNext, 0},     // D
                                         {8, kConfirm, 0},  // D: three letters
                                         {9, kConfirm, 0}});
    EXPECT_EQ(r.name, "BCD");
}

TEST(InitialsEntry, HoldingADirectionMovesOncePerNineFramesAfterThePress) {
    // Pressed at frame 0 and held: moves at 0, 9, 18 -> cursor 3 (D) at
    // frame 20; confirmed three times there: "DDD".
    std::vector<EntryInput> in = {{0, kNext, 0}};
    for (int f = 1; f <= 20; ++f) in.push_back({f, 0, kNext});
    in.push_back({21, kConfirm, 0});
    in.push_back({22, kConfirm, 0});
    in.push_back({23, kConfirm, 0});
    in.push_back({24, kConfirm, 0});
    const EntryRun r = entry_run(50000, in);
    EXPECT_EQ(r.name, "DDD");
    // Held to frame 26: 0, 9, 18, 27 would give E.
    std::vector<EntryInput> longer = {{0, kNext, 0}};
    for (int f = 1; f <= 27; ++f) longer.push_back({f, 0, kNext});
    for (int f = 28; f <= 31; ++f) longer.push_back({f, kConfirm, 0});
    EXPECT_EQ(entry_run(50000, longer).name, "EEE");
}

TEST(InitialsEntry, AnEntryLeftAloneEndsAfter3800FramesWithSpaces) {
    const EntryRun idle = entry_run(50000, {});
    EXPECT_EQ(idle.done_frame, 3800 + 120);
    EXPECT_EQ(idle.place, 5);
    EXPECT_EQ(idle.name, "   ");
    // Two letters and then nothing: the letters so far and a space.
    const EntryRun two = entry_run(50000, {{0, kConfirm, 0}, {1, kNext, 0}, {2, kConfirm, 0}});
    EXPECT_EQ(two.done_frame, 3800 + 120);
    EXPECT_EQ(two.name, "AB ");
}

TEST(InitialsEntry, ATieGoesAboveAndAScoreBelowTheTenthReturnsAtOnce) {
    struct Case {
        const char* name;
        uint32_t score;
        int place;  // -1: not entered
    } cases[] = {
        // The default table: 100000, 90000, ..., 20000, 10000.
        {"ties the tenth", 10000, 9},
        {"ties the fifth", 60000, 4},
        {"one point below the tenth", 9999, -1},
        {"above the best", 2000000, 0},
    };
    for (const Case& c : cases) {
        // Three confirms (AAA) and the fourth at the end mark.
        const EntryRun r =
            entry_run(c.score, {{0, kConfirm, 0}, {1, kConfirm, 0}, {2, kConfirm, 0}, {3, kConfirm, 0}});
        EXPECT_EQ(r.place, c.place) << c.name;
        if (c.place >= 0) {
            EXPECT_EQ(r.name, "AAA") << c.name;
            EXPECT_EQ(r.done_frame, 3 + 120) << c.name;
        } else {
            EXPECT_EQ(r.done_frame, 0) << c.name << ": no entry, no wait";
            EXPECT_EQ(r.changed, 0) << c.name;
        }
    }
}

}  // namespace
