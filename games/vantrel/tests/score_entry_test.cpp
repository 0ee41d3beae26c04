// The high-score table, the name entry and the stage select, driven by pad
// words as the frame task would leave them: the default table, where a score
// goes in the table (a tie above, below the last nothing), the name entry's
// letters, delete, end mark and time limit, and the stage select's choices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "games/vantrel/data/high_score_defaults.h"
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/flow/card_record.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/flow/score_table.h"
#include "games/vantrel/program/frame/frame_task.h"
#include "games/vantrel/program/frame/text.h"
#include "games/vantrel/tests/task_fixture.h"

namespace {

using namespace vantrel;
using Presses = std::vector<std::pair<int, uint32_t>>;  // (frame, button) pressed for 2 frames

// Reads a table score: four bytes of packed decimal, two digits a byte, the most significant
// first. The bytes 00 04 00 00 give 0, 4, 400 and then 40000.
uint32_t bcd_points(const uint8_t* bcd) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v * 100 + (bcd[i] >> 4) * 10 + (bcd[i] & 15);
    return v;
}

// Writes a player's score, which holds one digit a byte, unlike the packed table entries. It fills
// from the last digit back, so short scores get leading zeros: 50000 becomes 0 0 0 5 0 0 0 0.
void score_of(uint8_t* digits, uint32_t points) {
    for (int i = kScoreDigits - 1; i >= 0; --i, points /= 10) digits[i] = static_cast<uint8_t>(points % 10);
}

// Turns letter codes into text to compare: 10 to 35 are A to Z and the blank is a space. Any other
// code shows as '?', which is how the entry's dot appears in the expected names.
std::string name_of(const ScoreEntry& e) {
    std::string s;
    for (uint8_t c : e.name) s += c == kBlankCode ? ' ' : c >= 10 && c < 36 ? static_cast<char>('A' + c - 10) : '?';
    return s;
}

// The tasks take no arguments, so the presses reach the pad driver through this global.
Presses g_presses;
int g_frame = 0;
// The first frame on which the driver saw the entry done, or -1 while it has not.
int g_done_at = -1;

// Slot 15: the pad word by the presses, a frame at a time.
[[noreturn]] void pad_driver() {
    // The count starts again at 0 with each run, so press times are relative to the start of their
    // own run.
    for (g_frame = 0;; ++g_frame) {
        uint32_t word = 0;
        // Presses that overlap are combined into one word. A press at 10 is held on frames 10 and
        // 11 and let go on 12, so the same button can be pressed again later as a new press.
        for (const auto& [at, button] : g_presses)
            if (g_frame >= at && g_frame < at + 2) word |= button;
        pad_held[0] = word;
        // Only the first sighting is kept, because entry_done stays 0xFF on later frames.
        if (entry_done == 0xFF && g_done_at < 0) g_done_at = g_frame;
        task_sleep(1);
    }
}

// Sets up the state a finished one-player game leaves, with the default table. It must come before
// each run_entry, since it also clears entry_done and g_done_at; values left from the case before
// would otherwise pass for this one's.
void game_over_with(uint32_t points, uint8_t stages_flown) {
    high_scores_reset();
    play_flags = kInPlay;
    player_flags = 0;
    current_player = 1;
    std::memset(player_score, 0, sizeof player_score);
    score_of(player_score[0], points);
    stage_counter = stages_flown;
    entry_done = 0;
    letters = 0;
    g_done_at = -1;
}

// The default of 3000 frames covers the slowest case: a time limit at 1800, then at most 595
// frames until the entry is seen done.
void run_entry(const Presses& presses, int frames = 3000) {
    g_presses = presses;
    vantrel_test::run_tasks(frames, [] {
        task_create(2, score_entry_task);
        task_create(vantrel_test::kProbeSlot, pad_driver);
    });
}

TEST(HighScores, TheDefaultTableHasItsTenBuiltInScoresThenHundredsDown) {
    high_scores_reset();
    const uint32_t expected[kScoreEntries] = {40000, 35000, 30000, 25000, 20000, 9999, 8888, 7777, 6666,
                                              5555,  2700,  2600,  2500,  2400,  2300, 2200, 2100, 2000,
                                              1900,  1800,  1700,  1600,  1500,  1400, 1300};
    for (int i = 0; i < kScoreEntries; ++i) {
        // Entries are looked up by the place they carry, not by their position in the array. The
        // lookup can give null, so the assertion stops the test before the entry is read.
        const ScoreEntry* e = find_place(i);
        ASSERT_NE(e, nullptr) << i;
        EXPECT_EQ(bcd_points(e->score), expected[i]) << i;
        EXPECT_EQ(e->stages, 0);
    }
    // In a built-in row the eight name bytes follow the four score bytes.
    EXPECT_EQ(std::memcmp(find_place(0)->name, kDefaultScores[0] + 4, 8), 0) << "the built-in names";
    EXPECT_EQ(name_of(*find_place(12)), "        ");
    EXPECT_EQ(std::vector<uint8_t>(top_score, top_score + kScoreDigits), (std::vector<uint8_t>{0, 0, 0, 4, 0, 0, 0, 0}));
}

// One score and where it should land. The stage count kept is one more than the stages flown, up
// to 33: 4 gives 5, and 40 gives 33.
struct InsertCase {
    const char* what;
    uint32_t points;
    uint8_t stages_flown;
    // Places count from 0, so 24 is the last.
    int place;  // -1: not in the table
    uint8_t stages_kept;
};

// The default table gives the places: 2650 lies between 2700 at place 10 and 2600 at place 11, so
// it takes 11. A score of 30000 takes place 2 and the old 30000 moves to 3. A score of 1300 ties
// with place 24 and pushes the old holder out.
TEST(HighScores, AScoreGoesInBelowTheFirstOneThatBeatsItATieAbove) {
    const InsertCase cases[] = {
        {"above the best", 50000, 4, 0, 5},
        {"a tie with place 2", 30000, 1, 2, 2},
        {"between places 10 and 11", 2650, 7, 11, 8},
        {"a tie with the last place", 1300, 0, 24, 1},
        {"below the last place", 1299, 0, -1, 0},
        {"the stage count stops at 33", 6000, 40, 9, 33},
    };
    for (const InsertCase& c : cases) {
        SCOPED_TRACE(c.what);
        game_over_with(c.points, c.stages_flown);
        ScoreEntry before[kScoreEntries];
        // Copied after the reset and before the entry runs, so it holds the default table to
        // compare with.
        std::memcpy(before, high_scores, sizeof before);
        // With no presses, a score that may have a name waits for the time limit, which fits in
        // the default frame count.
        run_entry({});
        EXPECT_EQ(entry_done, 0xFF) << "the score check ended";
        if (c.place < 0) {
            EXPECT_EQ(std::memcmp(before, high_scores, sizeof before), 0) << "the table is as it was";
            continue;
        }
        // Moving entries down changes their place numbers, so the sorted places must still be 0 to
        // 24. A place used twice, or one left out, shows up here.
        std::vector<int> places;
        for (const ScoreEntry& e : high_scores) places.push_back(e.place);
        std::sort(places.begin(), places.end());
        for (int i = 0; i < kScoreEntries; ++i) EXPECT_EQ(places[i], i) << "every place once";
        const ScoreEntry* e = find_place(c.place);
        EXPECT_EQ(bcd_points(e->score), c.points);
        EXPECT_EQ(e->stages, c.stages_kept);
        // The last place has none below it, and its former holder has left the table.
        if (c.place < 24) {
            const ScoreEntry* next = find_place(c.place + 1);
            const ScoreEntry* old = nullptr;
            for (const ScoreEntry& b : before)
                if (b.place == c.place) old = &b;
            EXPECT_EQ(std::memcmp(next->score, old->score, 4), 0) << "the one it passed moved down";
        }
        if (c.place == 0) {
            EXPECT_EQ(std::vector<uint8_t>(top_score, top_score + kScoreDigits),
                      std::vector<uint8_t>(player_score[0], player_score[0] + kScoreDigits));
        }
        if (c.place >= 5) {
            EXPECT_EQ(name_of(*e), "        ") << "no name below the top five";
        }
    }
}

// One name entry. When default_name is set, the name field is not looked at.
struct NameCase {
    const char* what;
    Presses presses;
    std::string name;
    bool default_name;
    int ends_at;  // the frame of the entry's last pass
};

TEST(NameEntry, EndsOnTheEndMarkAfterEightLettersOrAfterThirtySeconds) {
    const uint32_t X = kPadCross, U = kPadUp, D = kPadDown, L = kPadLeft, R = kPadRight;
    // Presses the buttons 20 frames apart from frame 10, so button i falls on frame 10 + 20 * i
    // and the seventh on 130.
    auto every_20 = [](std::vector<uint32_t> buttons) {
        Presses p;
        for (size_t i = 0; i < buttons.size(); ++i) p.push_back({10 + 20 * static_cast<int>(i), buttons[i]});
        return p;
    };
    // The special keys run dot, blank, delete, end mark from left to right. From A, up and two
    // lefts reach delete; from B the same moves reach the end mark. In the delete case, down from
    // delete lands on I: two are entered, one is deleted, and the end mark leaves one. In the
    // eight-letter case the ninth cross comes after the end.
    const NameCase cases[] = {
        {"A, B and the end mark", every_20({X, R, X, U, L, L, X}), "AB      ", false, 130},
        {"eight letters end it", every_20({X, X, X, X, X, X, X, X, X}), "AAAAAAAA", false, 150},
        {"delete with no letters does nothing, then one is deleted",
         every_20({U, L, L, X, D, X, X, U, X, R, X}), "I       ", false, 210},
        {"the blank and the dot", every_20({U, L, L, L, X, L, X, R, R, R, X}), " ?      ", false, 210},
        {"nothing pressed: the time runs out", {}, "", true, 1800},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        // 50000 beats the whole default table, so the entry is for place 0, where a name is asked
        // for.
        game_over_with(50000, 2);
        run_entry(c.presses);
        EXPECT_EQ(entry_done, 0xFF);
        const ScoreEntry* e = find_place(0);
        if (c.default_name)
            EXPECT_EQ(std::memcmp(e->name, kDefaultName, 8), 0) << "an empty name becomes the default one";
        else
            EXPECT_EQ(name_of(*e), c.name);
        // Then the watcher's next look (every 158 frames), 213 and 212 frames.
        EXPECT_GE(g_done_at, c.ends_at + 425);
        // The two fixed waits make 425 frames. The watcher's look adds up to 158 more, and 170
        // leaves a little room. An entry ending at 130 is therefore seen done from 555 up to 724.
        EXPECT_LT(g_done_at, c.ends_at + 425 + 170);
    }
}

// Starts at -2, which no case expects, so a selection that never returned fails the check.
int g_choice = -2;

// The selection waits for presses over many frames, so it runs as a task. The task must not
// return, so it stores the answer and then sleeps on.
[[noreturn]] void stage_select_task() {
    g_choice = stage_select();
    for (;;) task_sleep(1);
}

struct SelectCase {
    const char* what;
    uint8_t best;
    Presses presses;
    int choice;
};

TEST(StageSelect, OffersTheStagesUpToTheBestOneReached) {
    const uint32_t X = kPadCross, S = kPadStart, L = kPadLeft, R = kPadRight;
    // After a yes the choice starts at the best stage. With best 5, right wraps to 0, left wraps
    // back to 5, and another left gives 4. Answering no gives 0, the same number as choosing the
    // first stage.
    const SelectCase cases[] = {
        {"nothing reached yet: no question", 0, {}, 0},
        {"no", 5, {{10, R}, {30, X}}, 0},
        {"yes, and the best stage at once", 5, {{10, X}, {30, S}}, 5},
        {"START answers yes too", 5, {{10, S}, {30, S}}, 5},
        {"right from the best stage wraps to the first", 5, {{10, X}, {30, R}, {50, S}}, 0},
        {"left twice", 5, {{10, X}, {30, L}, {50, L}, {70, S}}, 3},
        {"left from the first wraps to the best", 5, {{10, X}, {30, R}, {50, L}, {70, L}, {90, S}}, 4},
        {"cross does not choose the stage", 5, {{10, X}, {30, X}, {50, L}, {70, S}}, 4},
        {"left on the question stays on yes", 5, {{10, L}, {30, X}, {50, S}}, 5},
    };
    // One player's game: the selection reads the first pad, where the driver
    // presses, whatever game an earlier test left.
    const uint8_t players_before = players_in_game, current_before = current_player;
    players_in_game = 0;
    current_player = 1;
    for (const SelectCase& c : cases) {
        SCOPED_TRACE(c.what);
        best_stage = c.best;
        g_choice = -2;
        g_presses = c.presses;
        // The last press of any case is at frame 90, well inside the 200 frames.
        vantrel_test::run_tasks(200, [] {
            task_create(0, stage_select_task);
            task_create(vantrel_test::kProbeSlot, pad_driver);
        });
        EXPECT_EQ(g_choice, c.choice);
        EXPECT_EQ(stage_select_active, 0) << "the press filter is back";
    }
    best_stage = 0;
    players_in_game = players_before;
    current_player = current_before;
}

}  // namespace
