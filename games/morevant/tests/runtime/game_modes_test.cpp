// The game's main task and its modes in runs of the program, with a title
// menu whose outcome the test gives: the attract with no input (the opening's
// leader and its figures, the demo from its recorded stream, START ending it,
// the shell's calls), the demo's end by the player's death, the title-state
// cell by sub-state; START's game start (the shell told, the first start's
// pad read, the opening demo, the credits), again without the pad read or the
// opening demo, and with a pending checkpoint; the modes that change nothing;
// the one-step modes; the main task's take-over of the port's cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "games/morevant/interfaces/game_record.h"
#include "games/morevant/port/files/data_parts.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/machine/morevant_main.h"
#include "games/morevant/port/menus/key_assignment.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/flow/flow_routines.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/scenes/scene_actors.h"
#include "games/morevant/program/scenes/static_displays.h"
#include "games/morevant/program/flow/shell_calls.h"
#include "games/morevant/program/player/player_object.h"
#include "games/morevant/interfaces/game_area.h"
#include "games/morevant/port/menus/option_screen.h"
#include "games/morevant/port/menus/title_sequence.h"
#include "games/morevant/tests/support/routine_log.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/save/system_update.h"
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/runtime/game_modes.h"
#include "games/morevant/program/runtime/main_task.h"
#include "games/morevant/tests/player/start_picture.h"
#include "games/morevant/tests/tasks/task_fixture.h"
#include "games/morevant/tests/support/player_sound_listener.h"
#include "games/morevant/tests/support/title_menus.h"
#include "games/morevant/tests/support/sound_command_observer.h"
#include "shell/platform/game_interface.h"
#include "shell/save/save_content.h"

namespace morevant::test {
namespace {

// What the flow did, as the cells show it: the opening's start ($1FB3
// cleared by the first screen's leader's spawn), the title screen's menu
// (each call of the title menu), the opening demo's run ($02B2), the
// stage-name screen (its music, command 18).
std::vector<std::string>& flow_events() {
    static std::vector<std::string> e;
    return e;
}
std::vector<std::string> flow_log() { return flow_events(); }
void note_stage_name_music(int32_t command) {
    if ((command & 0xFF) == 18) flow_events().push_back("the stage-name screen");
}

// The stage-name screen without a press: the mosaic in (15 levels of 3
// frames), 256 + 60 frames of waiting, the mosaic out (16 of 3), one frame
// between the two clears.
constexpr int kStageNameFrames = 15 * 3 + 256 + 60 + 16 * 3 + 1;

std::vector<int32_t>& outcomes() {
    static std::vector<int32_t> o;
    return o;
}
// The title's outcomes in turn; the last one again once they run out.
int32_t next_outcome() {
    static size_t at = 0;
    flow_events().push_back("the title menu");
    if (outcomes().empty()) return 0;
    if (outcomes().size() == 1) at = 0;
    const int32_t o = outcomes()[std::min(at, outcomes().size() - 1)];
    ++at;
    if (at >= outcomes().size()) at = outcomes().size() - 1;
    return o;
}

std::vector<std::pair<int32_t, int32_t>> g_events;
void record_event(int32_t event, int32_t value) { g_events.emplace_back(event, value); }

// The mode, its sub-state, the demo mode and the title-state cell, noted
// when they change.
std::string g_last;
void note_modes() {
    const std::string now = "mode " + std::to_string(*wram7e(kGameMode)) + "." + std::to_string(*wram7e(kGameSubState)) +
                            " demo " + std::to_string(*wram7e(0x1FB9)) + " title " +
                            std::to_string(video.one_shot_reset);
    if (now != g_last) note(now);
    g_last = now;
}

class GameModesTest : public TaskRunTest {
protected:
    void SetUp() override {
        TaskRunTest::SetUp();
        routine_log_keep(true);
        sound_command_observer = note_stage_name_music;
        outcomes().clear();
        g_events.clear();
        g_last.clear();
        game_event_report = record_event;
        flow_events().clear();
        title_menu_run = next_outcome;
        options_screen_run = [] { flow_events().push_back("the option screens"); };
        game_modes_cells_reset();
        game_record_progress = {};
        video.one_shot_reset = 0;
        test_program().bodies[0] = xr_game_main_task;
        // The stages' event and scenery programs (entries 4, 16, 48-100,
        // 112) read ROM tables these runs leave empty: they end at once, the
        // flow being this test's subject.
        for (const int place : {1, 4, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24, 25, 28})
            test_program().bodies[place] = [] {};
        test_program().frame_work = note_modes;
    }
    void TearDown() override {
        routine_log_keep(false);
        sound_command_observer = nullptr;
        game_event_report = game_event_hook;
        title_menu_run = title_sequence;
        options_screen_run = option_screen;
        game_modes_cells_reset();
        game_record_progress = {};
        video.one_shot_reset = 0;
        restart_flag = 0;
        kept_cell_1fdd = 0;
        save_content_clear();
        TaskRunTest::TearDown();
    }
    // The task log without the frame tokens.
    static std::vector<std::string> modes() {
        std::vector<std::string> m;
        for (const std::string& t : task_log())
            if (t[0] != 'F' && t != "back") m.push_back(t);
        return m;
    }
};

// A run ends once `done` holds after a frame (or at the budget).
bool (*g_done)() = nullptr;
void frame_and_done() {
    note_modes();
    if (g_done != nullptr && g_done()) abort_game();
}
constexpr int kBudget = 6000;

// Attract with no input, on our program image: the opening's group leader
// places its eight figures at the scene table's entries 0-7, scrolls 256
// frames and raises $1FB3 76 frames later; the title times out; the demo of
// stage $1FC7 = 0 starts (mode 3, then 4, $1FB9 = 2) and plays pad 1 from our
// data file's stream 0 (pad 1's high byte 0x01 for 40 reads, 0x41 (shot) for
// 12, 0x81 (jump) for 24, then 0x01 for 30 + 40, with the demo's masks); START
// on the pad ends it: mode 0.3, $1FEE = 1, $1FC7 toggled to 1. The shell saw
// its system update (the save mark taken) before the menu lock of pad 0,
// and no game event.
struct AttractSeen {
    std::vector<std::pair<int, int>> figures;  // x, y of the leader's figures
    int scroll_first = -1, scroll_last = -1, raised_at = -1;
    std::vector<std::pair<int, int>> runs;  // (high byte, reads)
    std::vector<std::string> actions;
    std::vector<std::string> shell;  // the save mark taken, the menu lock set
    int play_frames = 0;
    std::string at_end;
    std::string demo_start;
};
AttractSeen g_attract;

void watch_attract() {
    note_modes();
    AttractSeen& a = g_attract;
    const int f = frames_run();
    if (a.shell.empty() && shell_save_requested() == 0) a.shell.push_back("system update");
    if (a.shell.size() == 1 && scene_manager() != nullptr && scene_manager()->MenuLock() != 0)
        a.shell.push_back("menu lock " + std::to_string(scene_manager()->MenuLock()));
    if (a.raised_at < 0 && *wram7e(kGameMode) == 0) {
        const int scroll = *wram7e(0x15DD) | *wram7e(0x15DE) << 8;
        if (a.scroll_first < 0 && scroll == 1) a.scroll_first = f;
        if (a.scroll_last < 0 && scroll == 256) a.scroll_last = f;
        if (*wram7e(0x1FB3) != 0) a.raised_at = f;
    }
    if (a.demo_start.empty() && *wram7e(kGameMode) == 3)
        a.demo_start = std::to_string(*wram7e(0x1FB9)) + " " + std::to_string(*wram7e(0x028D));
    if (*wram7e(0x1FB9) == 2 && *wram7e(kGameMode) != 0) {
        const int high = *wram7e(0x02B8);
        if (a.runs.empty() || a.runs.back().first != high) a.runs.emplace_back(high, 0);
        ++a.runs.back().second;
        const std::string act =
            std::to_string(high) + ":" + std::to_string(*wram7e(0x02BF)) + std::to_string(*wram7e(0x02C0));
        if (a.actions.empty() || a.actions.back() != act) a.actions.push_back(act);
    }
    if (*wram7e(kGameMode) == 4 && *wram7e(0x1FB9) == 2 && ++a.play_frames == 200) video.pad_words = kPadStart;
    if (a.play_frames >= 200 && *wram7e(kGameMode) == 0) {
        a.at_end = std::to_string(*wram7e(kGameSubState)) + " " + std::to_string(*wram7e(0x1FEE)) + " " +
                   std::to_string(*wram7e(0x1FC7));
        video.pad_words = 0;
        abort_game();
    }
}

// The first screen's figures where they start (the leader's own start at
// parameter 0 is left out).
void scene_actor_noted() {
    if (obj::f(obj::kParameter) != 0 && g_attract.raised_at < 0 && g_attract.figures.size() < 8)
        g_attract.figures.emplace_back(obj::w(obj::kX), obj::w(obj::kY));
    xr_obj_scene_actor_start();
}

TEST_F(GameModesTest, TheAttractWithNoInput) {
    g_attract = {};
    test_program().types[kSceneActorType].start = scene_actor_noted;
    test_program().arm = [] {
        shell_request_save();
        scene_set_menu_lock(0, 0);
        scene_set_menu_lock(1, 0);
    };
    test_program().frame_work = watch_attract;
    run(kBudget, load_fixed_images);  // our data file's program image
    video.pad_words = 0;
    const AttractSeen& a = g_attract;
    std::vector<std::pair<int, int>> table;
    for (uint32_t n = 0; n < 8; ++n)
        table.emplace_back(cells::rom_w(0, kScenePositions + 4 * n), cells::rom_w(0, kScenePositions + 4 * n + 2));
    ASSERT_EQ(a.figures.size(), 8u);
    // Each at its entry, from the leader's spawn point (one offset for all).
    const int dx = a.figures[0].first - table[0].first, dy = a.figures[0].second - table[0].second;
    for (size_t n = 0; n < 8; ++n) {
        EXPECT_EQ(static_cast<uint16_t>(a.figures[n].first - dx), table[n].first) << n;
        EXPECT_EQ(a.figures[n].second - dy, table[n].second) << n;
    }
    ASSERT_GE(a.scroll_first, 0);
    EXPECT_EQ(a.scroll_last - a.scroll_first, 255) << "256 frames of scrolling";
    EXPECT_EQ(a.raised_at - a.scroll_last, 76) << "the report 76 frames after";
    EXPECT_EQ(a.demo_start, "2 0") << "demo playback of stage $1FC7 = 0";
    ASSERT_GE(a.runs.size(), 5u);
    const std::vector<std::pair<int, int>> expected_runs = {{0x01, 40}, {0x41, 12}, {0x81, 24}, {0x01, 70}};
    const std::vector<std::pair<int, int>> got_runs(a.runs.begin() + 1, a.runs.begin() + 5);
    EXPECT_EQ(got_runs, expected_runs)
        << "after the read that loads the first pair";
    ASSERT_GE(a.actions.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(a.actions.begin() + 1, a.actions.begin() + 4),
              (std::vector<std::string>{"1:00", "65:10", "129:01"}));
    EXPECT_EQ(a.at_end, "3 1 1") << "sub-state 3, one attract left with START, the selector toggled";
    ASSERT_EQ(a.shell.size(), 2u);
    EXPECT_EQ(a.shell[0], "system update");
    EXPECT_EQ(a.shell[1].rfind("menu lock ", 0), 0u) << "pad 0's pause-menu button locked after the update";
    EXPECT_TRUE(g_events.empty()) << "no game event";
    const std::vector<std::string> m = modes();
    ASSERT_GE(m.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(m.begin(), m.begin() + 4),
              (std::vector<std::string>{"mode 0.0 demo 0 title 1", "mode 0.1 demo 0 title 0",
                                        "mode 3.0 demo 2 title 1", "mode 4.0 demo 2 title 1"}))
        << "sub-state 2 took no frame";
}

// The attract demo ends when its player dies: its clock run out (left a
// second here), the player's death in demo playback sets mode 0 with
// sub-state 0, and the opening runs again.
TEST_F(GameModesTest, TheAttractEndsWithThePlayersDeathAndTheOpeningComesAgain) {
    static int set_at = -1;
    set_at = -1;
    test_program().frame_work = [] {
        note_modes();
        if (set_at < 0 && *wram7e(kGameMode) == 4 && *wram7e(0x1FB9) == 2) {
            *wram7e(0x02A7) = 0, *wram7e(0x02A8) = 0, *wram7e(0x02A9) = 1;
            set_at = frames_run();
        }
        if (set_at >= 0 && *wram7e(kGameMode) == 0 && *wram7e(0x1FB3) == 0 && *wram7e(0x15DD) == 1) abort_game();
    };
    run(kBudget, load_fixed_images);
    const std::vector<std::string> m = modes();
    ASSERT_GE(m.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(m.begin() + 2, m.begin() + 5),
              (std::vector<std::string>{"mode 3.0 demo 2 title 1", "mode 4.0 demo 2 title 1",
                                        "mode 0.0 demo 2 title 1"}))
        << "the death's mode 0, sub-state 0: the opening";
    EXPECT_EQ(*wram7e(0x1FC7), 1) << "the next demo is stage 1's";
    EXPECT_LT(frames_run() - set_at, 64 + 400) << "a second of the clock, the death, the fade, the opening's start";
}

// START's "game start": the shell is told (game event 3), the first start of
// the module reads the pads once more before the opening demo (a button
// newly pressed in the frame the title's window wait ends shows as newly
// pressed after the frame's input service, and no longer after that read),
// the opening demo plays, the credits are 5, and the new game leads to play.
// A second start reads no pads and shows no opening demo.
uint8_t g_pressed_at_start = 0xEE;
int g_menu_frame = -1;
int32_t start_pressing_a_button() {
    flow_events().push_back("the title menu");
    *io_reg(0x4218) = 0;
    g_menu_frame = frames_run();
    return 1;
}
void note_press_after_start() {
    frame_and_done();
    if (*wram7e(0x02B2) != 0 && (flow_events().empty() || flow_events().back() != "the opening demo"))
        flow_events().push_back("the opening demo");
    if (g_menu_frame >= 0 && frames_run() == g_menu_frame + kOpeningFadeFrames - 1) *io_reg(0x4218) = 0x40;
    if (g_menu_frame >= 0 && frames_run() == g_menu_frame + kOpeningFadeFrames) {
        g_pressed_at_start = *wram7e(0x02BB);
        g_menu_frame = -1;
    }
}
bool in_play() { return *wram7e(kGameMode) == 4; }

TEST_F(GameModesTest, StartStartsAGameAndTellsTheShell) {
    title_menu_run = start_pressing_a_button;
    test_program().frame_work = note_press_after_start;
    g_done = in_play;
    *io_reg(0x4218) = 0;
    run(kBudget, load_fixed_images);
    EXPECT_EQ(flow_log(), (std::vector<std::string>{"the title menu", "the opening demo", "the stage-name screen"}));
    EXPECT_EQ(g_pressed_at_start, 0) << "the first start read the pads again";
    EXPECT_EQ(g_events, (std::vector<std::pair<int32_t, int32_t>>{{3, 1}}));
    EXPECT_EQ(*wram7e(0x0290), 5);
    EXPECT_EQ(*wram7e(kGameMode), 4);
    EXPECT_EQ(*wram7e(0x1FB9), 0);
    EXPECT_EQ(first_start_marker, 0);
    EXPECT_EQ(video.one_shot_reset, 1) << "sub-state 5 sets the title-state cell";
    EXPECT_EQ(opening_demo_played, 1);

    routine_log_clear();
    flow_events().clear();
    g_events.clear();
    frames_run() = 0;
    *io_reg(0x4218) = 0;
    const int before = frames_run();
    run(kBudget, load_fixed_images);
    EXPECT_EQ(flow_log(), (std::vector<std::string>{"the title menu", "the stage-name screen"}))
        << "no opening demo: the new game's clear took $02B2, the module's mark stays";
    EXPECT_EQ(g_pressed_at_start, 0x40) << "a later start reads no pads";
    EXPECT_EQ(g_events, (std::vector<std::pair<int32_t, int32_t>>{{3, 1}}));
    EXPECT_GT(frames_run(), before);
    g_done = nullptr;
    *io_reg(0x4218) = 0;
}

// A life, from START at the title: the shell told of the game (event 3),
// modes 1, 2, 3, 4; a jump at the pad commands $2B and, landing, $2C; the
// clock from 5:00 runs out: one time-up death (mode 6), the recorder's miss
// once, a life less, the time-up screen (its type 101 in the hold that the
// time-up's $14D2 = 1 selects, clearing it), the stage-name screen again; the
// next life, its clock left a second, with no lives and no credits left: the
// game-over screen, whose type 101 finds $14D2 = 0 and $1FB5 = 0 and makes
// sixteen type-0x95 displays on row 0x78, the save request and mode 0.
struct LifeSeen {
    std::vector<int32_t> sounds;
    std::vector<std::string> calls;
    std::vector<std::pair<int, int>> displays;  // parameter, y
    bool displays_in_first_life = false;
    int play_began = -1, clock_out_at = -1, lives_after_first = -1, second_play = -1;
    int moving_from = -1;  // the frame the stage-start picture ended, the player free
    bool picture_seen = false;
    bool time_up_seen = false, time_up_hold = false;
    std::string order;
};
LifeSeen g_life;
uint8_t g_layout_kept[8];

void watch_life() {
    note_modes();
    LifeSeen& l = g_life;
    const int f = frames_run();
    const uint8_t mode = *wram7e(kGameMode);
    if (l.order.empty() || l.order.back() != static_cast<char>('0' + mode)) l.order.push_back(static_cast<char>('0' + mode));
    if (mode == 4 && l.play_began < 0) l.play_began = f;
    if (l.play_began >= 0 && l.moving_from < 0) {
        if (start_picture_shows()) l.picture_seen = true;
        else if (l.picture_seen) l.moving_from = f;
    }
    // A jump at the pad: its button (position 1, pad 1's high bit 7) for 3
    // frames, 30 frames after the stage-start picture let the player go.
    if (l.moving_from >= 0 && l.second_play < 0) *io_reg(0x4219) = f >= l.moving_from + 30 && f < l.moving_from + 33 ? 0x80 : 0;
    if (l.clock_out_at < 0 && l.play_began >= 0 && (*wram7e(0x02A7) & 0x80) != 0) l.clock_out_at = f;
    if (mode == 6) l.time_up_seen = true;
    // The first time-up screen's choice object: type 101 in its hold (mode
    // 1 from the time-up's $14D2 = 1, which it clears).
    if (mode == 6 && l.second_play < 0)
        for (int k = 19; k < 50; ++k)
            if (obj::at(obj::slot(k), obj::kState) != 0 && obj::at(obj::slot(k), obj::kType) == 101 &&
                *wram7e(0x14D2) == 0)
                l.time_up_hold = true;
    if (l.time_up_seen && l.second_play < 0 && mode == 4) {
        l.second_play = f;
        l.lives_after_first = *wram7e(0x02A4);
        *wram7e(0x0290) = 0;  // no credits
        *wram7e(0x02A7) = 0, *wram7e(0x02A8) = 0, *wram7e(0x02A9) = 1, *wram7e(0x02AA) = 0;
    }
    if (l.second_play >= 0 && mode == 0) abort_game();
}
void display_noted() {
    g_life.displays.emplace_back(obj::f(obj::kParameter), obj::w(obj::kY));
    if (g_life.second_play < 0) g_life.displays_in_first_life = true;
    xr_obj_timed_display_start();
}

TEST_F(GameModesTest, ALifeFromStartToTheClocksEnd) {
    g_life = {};
    std::memcpy(g_layout_kept, game_area().layout, 8);
    game_area().layout[1] = 2;  // the jump on position 1
    opening_demo_played = 1;  // this module run has shown it
    title_menu_run = [] {
        *wram7e(0x1FDB) = 2;  // the lives option: one more
        *wram7e(kOpeningSceneDone) = 0;
        return 1;  // "game start"
    };
    test_program().types[kTimedDisplayType].start = display_noted;
    player_sound_listener = [](int32_t c) {
        if (c == 0x2B || c == 0x2C) g_life.sounds.push_back(c);
    };
    flow_shell.note_miss = [] { g_life.calls.push_back("miss"); };
    flow_shell.note_score = [](int32_t p) { g_life.calls.push_back("score " + std::to_string(p)); };
    flow_shell.request_save = [] { g_life.calls.push_back("save"); };
    test_program().frame_work = watch_life;
    run(60000, load_fixed_images);
    player_sound_listener = nullptr;
    flow_shell_reset();
    std::memcpy(game_area().layout, g_layout_kept, 8);
    *io_reg(0x4219) = 0;
    const LifeSeen& l = g_life;
    EXPECT_EQ(g_events, (std::vector<std::pair<int32_t, int32_t>>{{3, 1}}));
    // (Mode 1, the new game, takes no frame: it hands on to mode 2 at once.)
    EXPECT_EQ(l.order.substr(0, 4), "0234") << "the title, then modes 1 to 4";
    EXPECT_EQ(*wram7e(0x029E), 2) << "the new game's cells";
    ASSERT_GE(l.sounds.size(), 2u);
    EXPECT_EQ(std::vector<int32_t>(l.sounds.begin(), l.sounds.begin() + 2), (std::vector<int32_t>{0x2B, 0x2C}));
    ASSERT_GE(l.clock_out_at, 0);
    // 5:00 at 64 frames a clock second, its first call showing 4:59.
    EXPECT_NEAR(l.clock_out_at - l.play_began, 5 * 60 * 64, 2);
    EXPECT_EQ(l.order.substr(3, 5), "46234") << "the time-up's mode 6, then the stage-name screen again";
    EXPECT_EQ(l.lives_after_first, 0) << "a life less";
    EXPECT_TRUE(l.time_up_hold) << "the time-up screen's choice object held";
    EXPECT_FALSE(l.displays_in_first_life);
    ASSERT_EQ(l.displays.size(), 16u) << "the game-over screen's";
    for (int n = 0; n < 16; ++n) {
        EXPECT_EQ(l.displays[n].first, n);
        EXPECT_EQ(l.displays[n].second, 0x78);
    }
    EXPECT_EQ(l.calls, (std::vector<std::string>{"miss", "miss", "save"}))
        << "a miss a life; without lives and credits the save request";
    EXPECT_EQ(*wram7e(kGameMode), 0);
}

// With the game record's flag set, a later start waits a frame once and
// marks it.
TEST_F(GameModesTest, TheGameRecordsFlagDelaysALaterStartOnce) {
    outcomes() = {1};
    first_start_marker = 0;
    game_record_progress.flag = 1;
    test_program().frame_work = frame_and_done;
    g_done = in_play;
    run(kBudget, load_fixed_images);
    g_done = nullptr;
    EXPECT_EQ(first_start_marker, 1);
    EXPECT_EQ(*wram7e(kGameMode), 4);
}

// A pending checkpoint: sub-state 5 starts mode 1 at once: no opening demo,
// no fresh credits (the new game resumes the checkpoint).
TEST_F(GameModesTest, APendingCheckpointStartsTheGameAtOnce) {
    outcomes() = {1};
    test_program().arm = [] {
        save_content_process();
        *wram7e(0x0290) = 3;
    };
    test_program().frame_work = frame_and_done;
    g_done = in_play;
    run(kBudget);
    g_done = nullptr;
    EXPECT_EQ(flow_log(), (std::vector<std::string>{"the title menu", "the stage-name screen"}));
    EXPECT_EQ(opening_demo_played, 0) << "no opening demo";
    EXPECT_EQ(g_events, (std::vector<std::pair<int32_t, int32_t>>{{3, 1}}));
    EXPECT_NE(*wram7e(0x0290), 5) << "no fresh credits: they come with the checkpoint";
    EXPECT_EQ(first_start_marker, 2) << "no first start's pad read";
    EXPECT_EQ(save_content_is_dirty(), 0) << "the new game took the checkpoint";
}

// After the attract left with START (sub-state 3) the title runs without
// touching the title-state cell, at once at full brightness (no 62-frame
// wait before its menu); its time-out gives sub-state 4, which leads back to
// the opening. An entry other than "game start" shows the option screens and
// builds the whole title again.
TEST_F(GameModesTest, TheTitleAfterALeftAttractKeepsTheTitleStateCell) {
    static int menu_at = -1;
    static int brightness_at_menu = -1;
    menu_at = -1;
    title_menu_run = [] {
        flow_events().push_back("the title menu");
        if (menu_at < 0) {
            menu_at = frames_run();
            brightness_at_menu = *wram7e(0x02F2);
            *wram7e(0x1FB3) = 1;  // "option"
            return 1;
        }
        return 0;
    };
    test_program().arm = [] {
        video.one_shot_reset = 1;
        *wram7e(0x1FEE) = 2;
    };
    test_program().bodies[0] = [] {
        *wram7e(kGameMode) = 0;
        *wram7e(kGameSubState) = 3;
        for (;;) {
            *reg_a.w = *wram7e(kGameMode);
            xr_game_mode_dispatch();
            if (*wram7e(kGameSubState) == 0) abort_game();
        }
    };
    run(kBudget);
    EXPECT_EQ(flow_log(), (std::vector<std::string>{"the title menu", "the option screens", "the title menu"}));
    EXPECT_EQ(menu_at, 15 + 1) << "the blank's 15 frames and one frame";
    EXPECT_EQ(brightness_at_menu, 15) << "at full brightness";
    EXPECT_EQ(video.one_shot_reset, 1);
    EXPECT_EQ(*wram7e(0x1FEE), 0) << "cleared after the title";
    EXPECT_EQ(*wram7e(kGameSubState), 0) << "sub-state 4 led back to the opening";
}

// Modes 10, 12 and up, and a title sub-state past 5, change nothing and wait
// a frame; modes 8 and 9 lead to the title.
TEST_F(GameModesTest, ModesWithoutARoutineWaitAFrame) {
    static std::vector<std::string> seen;
    seen.clear();
    test_program().frame_work = nullptr;
    test_program().bodies[0] = [] {
        const uint8_t modes[] = {10, 12, 200, 255};
        for (uint8_t mode : modes) {
            const int before = frames_run();
            *wram7e(kGameMode) = mode;
            *reg_a.w = mode;
            xr_game_mode_dispatch();
            seen.push_back(std::to_string(mode) + ": " + std::to_string(frames_run() - before) + " " +
                           std::to_string(*wram7e(kGameMode)));
        }
        *wram7e(kGameMode) = 0;
        *wram7e(kGameSubState) = 6;
        const int before = frames_run();
        *reg_a.w = 0;
        xr_game_mode_dispatch();
        seen.push_back("0.6: " + std::to_string(frames_run() - before) + " " + std::to_string(*wram7e(kGameSubState)));
        for (uint8_t mode : {uint8_t{8}, uint8_t{9}}) {
            *wram7e(kGameMode) = mode;
            *reg_a.w = mode;
            xr_game_mode_dispatch();
            seen.push_back(std::to_string(mode) + ": " + std::to_string(*wram7e(kGameMode)) + " " +
                           std::to_string(*wram7e(0x14D2)));
        }
        abort_game();
    };
    run(0);
    EXPECT_EQ(seen, (std::vector<std::string>{"10: 1 10", "12: 1 12", "200: 1 200", "255: 1 255", "0.6: 1 6",
                                              "8: 0 2", "9: 0 2"}));
    // The game-over screen ran once (its calls of other subjects are left out).
    EXPECT_EQ(flow_log(), (std::vector<std::string>{}));
}

// The main task takes the port's kept $1FDD and, after a restart by the port,
// skips the opening (sub-state 1) and clears the flag.
TEST_F(GameModesTest, ARestartSkipsTheOpeningAndTheKeptCellComesBack) {
    restart_flag = 1;
    kept_cell_1fdd = 0x0B;
    static uint8_t seen_1fdd = 0;
    test_program().frame_work = [] {
        note_modes();
        if (frames_run() == 0) seen_1fdd = *wram7e(0x1FDD);
    };
    run(3);
    EXPECT_EQ(restart_flag, 0);
    EXPECT_EQ(seen_1fdd, 0x0B);
    EXPECT_EQ(flow_log(), (std::vector<std::string>{}));
    ASSERT_FALSE(modes().empty());
    EXPECT_EQ(modes()[0], "mode 0.1 demo 0 title 0");
}

}  // namespace
}  // namespace morevant::test
