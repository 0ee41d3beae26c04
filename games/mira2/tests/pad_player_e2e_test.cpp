// MIRA2 at the pad, the program's own main on the test disc: a player that
// reads the game's memory (player 1's control word and record, the flow's
// words, the shell's scene stack) once a frame and acts only through the
// console's pad. While the opening runs, each button held alone shows in the
// control word as the key assignment's defaults give it. On the title START
// opens the shell's play-mode menu, whose first item (a new game, CROSS)
// starts the game on the first stage; player 1, whose START began it, enters
// with the stage's energy, walks (UP moves along +x), fires and shoots
// soldiers, each paying its kind; hit after hit his energy runs out: state
// 32, then the continue offer, whose count runs out untouched; the game is
// over, the shell's results and automatic save come up, and the attract comes
// back with the opening and the title. Over a table of low scores the game
// over takes the player's initials, entered through the pad.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "console/graphics/display.h"
#include "console/host/headless/headless_testhooks.h"
#include "console/input/pad.h"
#include "games/mira2/framework/flow/game_flow.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/startup.h"
#include "games/mira2/objects/shots/player_shot.h"
#include "games/mira2/tests/program_fixture.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/scenes/scene_table.h"
#include "testing/harness/frames.h"

namespace {

namespace t = console::test;
using namespace console::ctrl;
using mira2::game_state;

struct Hold {
    uint32_t buttons;
    uint8_t control;  // player 1's control word while they are held
};

// From the key configuration a cold start resets (button words 0-7 = 0, 0, 0, 0, 2, 0, 2, 1),
// taken through the button order 6, 7, 4, 5, 0, 2, 1, 3 into the game's key words 32, 16, 32,
// 0, ... (CIRCLE, CROSS, SQUARE, ...), and the control word's bits (16: fire 0x10, 32: the mega
// crash 0x20); the directions right, left, down, up are bits 0-3.
const Hold kHolds[] = {
    {kRight, 0x01}, {kLeft, 0x02},     {kDown, 0x04},     {kUp, 0x08},   {kCircle, 0x20},
    {kCross, 0x10}, {kSquare, 0x20},   {kTriangle, 0x00}, {kR, 0x00},    {kL, 0x00},
    {kCross | kUp, 0x18}, {kCircle | kCross | kLeft, 0x32},
};
constexpr int kHoldFrames = 8;  // frames each hold lasts, and each release

// The game's numbers the play is checked against.
constexpr int kTitleFrames = 662;          // the title screen's frames
constexpr int kStage1Energy = 32;          // stage_number 0's start health and maximum
constexpr int kContinueFrames = 1000;      // the continue offer's count
constexpr int kSoldierPoints[] = {100, 150, 200};  // soldier kinds 1, 2, 3

// What the player saw, each with the vertical blank it was seen at (0: never).
struct Seen {
    std::vector<int> held, released;
    int start_control = -1, start_bits = -1;
    uint32_t title_at = 0, menu_at = 0, game_at = 0, placed_at = 0;
    int placed_health = -1, placed_max = -1, placed_stage = -1;
    int walk_from = 0, walk_to = 0;   // player 1's x before and after UP held
    bool shot_out = false;            // a shot record of player 1 in use while fire was held
    std::vector<int> score_steps;     // each rise of player 1's score
    uint32_t dying_at = 0, waiting_at = 0, over_at = 0, attract_at = 0, title_again_at = 0;
    int dying_health = -1;
    bool menu_in_attract = false;     // a scene opened while no game ran (before START)
    uint32_t entry_at = 0, entered_at = 0;  // the initials entry began, ended
    bool table_shown = false;         // the end of play showed the new score's table
    std::vector<int> scenes_after;    // the scenes that opened after the game
};

uint32_t vcount() { return console::display::GetVcount(); }
void frame() { console::display::WaitVblankStart(); }
uint8_t control_word() { return game_state.sound_pads.control_mapped[0]; }
bool scene_open() { return scene_manager() != nullptr && scene_manager()->Top() >= 0; }
const mira2::PlayerState& p1() { return game_state.players[0]; }

int score_of(const uint8_t* digits) {
    int v = 0;
    for (int i = 0; i < 8; ++i) v = v * 10 + digits[i];
    return v;
}

bool shot_in_use() {
    const mira2::PlayerShot* s = mira2::player_shots(0);
    for (int i = 0; i < 20; ++i)
        if (s[i].state != 0) return true;
    return false;
}

// Waits until `done`, at most `frames` frames; false when it never came.
template <class F>
bool until(F done, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        frame();
    }
    return done();
}

// The initials entry, through the pad: RIGHT moves to the next symbol of the
// row (A, B, C, ...), CROSS takes it; three letters put the cursor on the end
// mark, which CROSS takes.
void enter_initials(Seen& seen) {
    if (!until([] { return game_state.flow.entry_prompts[0] != nullptr; }, 1000)) return;
    seen.entry_at = vcount();
    for (int letter = 0; letter < 3; ++letter) {
        t::pad_press(kRight, vcount() + 1, 2);
        for (int i = 0; i < 10; ++i) frame();
        t::pad_press(kCross, vcount() + 1, 2);
        for (int i = 0; i < 10; ++i) frame();
    }
    t::pad_press(kCross, vcount() + 1, 2);
    if (!until([] { return game_state.flow.continue_state[0] == 0; }, 600)) return;
    seen.entered_at = vcount();
    seen.table_shown = until([] { return game_state.flow.hiscore_changed == mira2::kGameTrue; }, 5);
}

void play(Seen& seen, bool initials) {
    for (int i = 0; i < 120; ++i) frame();
    for (const Hold& h : kHolds) {
        t::pad_hold(h.buttons);
        for (int i = 0; i < kHoldFrames; ++i) frame();
        seen.held.push_back(control_word());
        t::pad_release(h.buttons);
        for (int i = 0; i < kHoldFrames; ++i) frame();
        seen.released.push_back(control_word());
    }
    // The title comes after the opening; nothing opens meanwhile.
    while (mira2::title_active == 0) {
        seen.menu_in_attract = seen.menu_in_attract || scene_open();
        frame();
    }
    seen.title_at = vcount();
    for (int i = 0; i < 30; ++i) frame();
    // START, held until the input mapping shows it.
    t::pad_hold(kStart);
    for (int i = 0; i < 10 && (control_word() & 0x80) == 0; ++i) frame();
    seen.start_control = control_word();
    seen.start_bits = game_state.sound_pads.start_bits;
    t::pad_release(kStart);
    if (!until(scene_open, 120)) return;
    seen.menu_at = vcount();
    // The menu's first item, decided (the window takes a few frames to open).
    while (game_state.flow.play_state != mira2::kPlayRunning) {
        if (!scene_open()) return;
        t::pad_press(kCross, vcount() + 1, 2);
        for (int i = 0; i < 20; ++i) frame();
    }
    seen.game_at = vcount();
    if (!until([] { return game_state.flow.continue_state[0] == mira2::kContinueInPlay; }, 600)) return;
    seen.placed_at = vcount();
    seen.placed_health = p1().health;
    seen.placed_max = p1().max_health;
    seen.placed_stage = game_state.flow.stage_number;
    // Walk: UP, 40 frames.
    seen.walk_from = p1().head.x >> 16;
    t::pad_hold(kUp);
    for (int i = 0; i < 40; ++i) frame();
    t::pad_release(kUp);
    seen.walk_to = p1().head.x >> 16;
    // Fire (CROSS pressed every other frame) walking along +y (RIGHT) into
    // the soldiers, until the energy runs out.
    int score = score_of(game_state.scores.score[0]);
    t::pad_hold(kRight);
    for (int f = 0; f < 20000 && p1().head.state != mira2::kPlayerDying; ++f) {
        if (f % 2 == 0)
            t::pad_hold(kCross);
        else
            t::pad_release(kCross);
        frame();
        seen.shot_out = seen.shot_out || shot_in_use();
        const int now = score_of(game_state.scores.score[0]);
        if (now != score) seen.score_steps.push_back(now - score);
        score = now;
    }
    t::pad_release(kRight | kCross);
    if (p1().head.state != mira2::kPlayerDying) return;
    seen.dying_at = vcount();
    seen.dying_health = p1().health;
    // The continue offer: its count runs out untouched.
    if (!until([] { return game_state.flow.continue_state[0] == mira2::kContinueWaiting; }, 600)) return;
    seen.waiting_at = vcount();
    if (!until([] { return game_state.flow.continue_state[0] == mira2::kContinueOut; }, 2 * kContinueFrames)) return;
    seen.over_at = vcount();
    if (game_state.flow.play_state != mira2::kPlayAllOut) return;
    if (initials) enter_initials(seen);
    // Back to the attract: the opening, then the title.
    if (!until([] { return game_state.flow.play_state == mira2::kPlayNone; }, 3000)) return;
    seen.attract_at = vcount();
    // The shell's results of the play come up over it, then the automatic
    // save of the new records.
    for (int f = 0; f < 8000 && mira2::title_active == 0; ++f) {
        if (scene_open()) {
            const int id = scene_manager()->Stack(scene_manager()->Top()).id;
            if (std::find(seen.scenes_after.begin(), seen.scenes_after.end(), id) == seen.scenes_after.end())
                seen.scenes_after.push_back(id);
            // Each question answered yes (LEFT, CROSS), each message
            // acknowledged, the results left (CROSS).
            if (f % 40 == 0) t::pad_press(kLeft, vcount() + 1, 2);
            if (f % 40 == 6) t::pad_press(kCross, vcount() + 1, 2);
        }
        frame();
    }
    if (mira2::title_active == 1) seen.title_again_at = vcount();
}

TEST(Mira2PadPlayer, PlaysFromTheTitleThroughAStageToGameOverAndBackToTheAttract) {
    Seen seen;
    mira2_test::ProgramConfig config;
    config.out = harness::temp_dir("mira2_pad_player");
    config.frames = 20000;
    const console::RunResult r = mira2_test::run_program_in_process(config, [&seen] {
        play(seen, false);
        for (;;) frame();
    });
    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << r.message;

    ASSERT_EQ(seen.held.size(), std::size(kHolds));
    for (size_t i = 0; i < std::size(kHolds); ++i) {
        EXPECT_EQ(seen.held[i], kHolds[i].control) << "hold " << i;
        EXPECT_EQ(seen.released[i], 0) << "hold " << i << " released";
    }
    EXPECT_FALSE(seen.menu_in_attract) << "nothing opens in the attract without START";
    EXPECT_EQ(seen.start_control, 0x80) << "START alone";
    EXPECT_EQ(seen.start_bits, 0x80) << "player 1's start bit";
    ASSERT_NE(seen.menu_at, 0u) << "START on the title opens the play-mode menu";
    ASSERT_NE(seen.game_at, 0u) << "its new game starts a game";
    ASSERT_NE(seen.placed_at, 0u) << "player 1 enters without another START";
    EXPECT_EQ(seen.placed_stage, 0);
    EXPECT_EQ(seen.placed_health, kStage1Energy);
    EXPECT_EQ(seen.placed_max, kStage1Energy);
    EXPECT_GT(seen.walk_to, seen.walk_from) << "UP walks along +x";
    EXPECT_TRUE(seen.shot_out) << "fire puts out shots";
    ASSERT_FALSE(seen.score_steps.empty()) << "a soldier shot";
    for (int step : seen.score_steps)
        EXPECT_NE(std::find(std::begin(kSoldierPoints), std::end(kSoldierPoints), step), std::end(kSoldierPoints))
            << "a kill pays a soldier kind's points: " << step;
    ASSERT_NE(seen.dying_at, 0u) << "the energy runs out";
    EXPECT_EQ(seen.dying_health, 0);
    ASSERT_NE(seen.waiting_at, 0u) << "the continue is offered";
    ASSERT_NE(seen.over_at, 0u) << "the game is over";
    EXPECT_NEAR(static_cast<int>(seen.over_at - seen.waiting_at), kContinueFrames, 2) << "the count's frames";
    ASSERT_NE(seen.attract_at, 0u) << "the attract comes back";
    ASSERT_NE(seen.title_again_at, 0u) << "with its title";
    EXPECT_EQ(seen.scenes_after, (std::vector<int>{kSceneResultSave, kSceneResult, kSceneSaveFirst}))
        << "the play's results are shown and saved";
    EXPECT_TRUE(std::filesystem::exists(config.out + "/ms/PSP/SAVEDATA/ULUS47206U000/SAVE.DAT"))
        << "the automatic save wrote the system data";
    EXPECT_GT(seen.title_again_at - seen.attract_at, static_cast<uint32_t>(kTitleFrames)) << "after the opening";
}

// The same play over a stick whose high-score table holds low scores (the
// test's set-up: ten rows of 100 down to 10 points under "ZZZ", put in the
// game's table while the opening runs, as a saved table would be): the score
// takes the first place, the player enters "BCD" through the pad, the end of
// play shows the table, and the automatic save keeps it.
TEST(Mira2PadPlayer, AScoreForTheTableTakesTheInitialsThePlayerEntersThroughThePad) {
    Seen seen;
    std::string first_name;
    int first_score = -1, best = -1;
    mira2_test::ProgramConfig config;
    config.out = harness::temp_dir("mira2_pad_initials");
    config.frames = 20000;
    const console::RunResult r = mira2_test::run_program_in_process(config, [&] {
        while (mira2::save_image == nullptr || mira2::title_active != 0 || game_state.frame_counter == 0) frame();
        for (int row = 0; row < mira2::kHighScoreRows; ++row) {
            mira2::HighScoreRow& h = mira2::save_image->high_scores[row];
            std::memset(h.score, 0, sizeof h.score);
            const int points = 100 - 10 * row;  // 100, 90, ..., 10
            h.score[5] = static_cast<uint8_t>(points / 100);
            h.score[6] = static_cast<uint8_t>(points / 10 % 10);
            std::memset(h.name, ' ', sizeof h.name);
            std::memcpy(h.name, "ZZZ", 3);
        }
        play(seen, true);
        const mira2::HighScoreRow& top = mira2::save_image->high_scores[0];
        first_name.assign(top.name, 3);
        first_score = score_of(top.score);
        for (;;) frame();
    });
    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << r.message;
    ASSERT_NE(seen.over_at, 0u) << "the game is over";
    int total = 0;
    for (int step : seen.score_steps) total += step;
    best = total;
    ASSERT_GE(best, 100) << "a score for the table";
    ASSERT_NE(seen.entry_at, 0u) << "the initials entry began";
    EXPECT_NE(seen.entered_at, 0u) << "and ended";
    EXPECT_TRUE(seen.table_shown) << "the new score marks the table for the end of play";
    EXPECT_EQ(first_name, "BCD");
    EXPECT_EQ(first_score, best) << "the best score in the first place";
    ASSERT_NE(seen.title_again_at, 0u) << "the attract comes back";
    EXPECT_TRUE(std::filesystem::exists(config.out + "/ms/PSP/SAVEDATA/ULUS47206U000/SAVE.DAT"));
}

}  // namespace
