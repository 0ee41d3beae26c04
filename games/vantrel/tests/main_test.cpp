// main's passes: a soft reset comes back to main's restart point once every
// other runnable task has had one more turn, or leaves for the launcher with
// the hand-over block; the pass's tail frees every slot, and a later pass
// shows the top score and the players' scores as 0.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "console/kernel/contexts_testhooks.h"
#include "games/vantrel/program/flow/card_record.h"
#include "games/vantrel/program/flow/score_table.h"
#include "games/vantrel/program/frame/layers.h"
#include "games/vantrel/tests/task_fixture.h"

namespace {

using namespace vantrel;
using vantrel_test::g_log;
using vantrel_test::note;
using vantrel_test::every_frame;
using vantrel_test::kProbeSlot;
using Log = std::vector<std::string>;

TEST(SoftReset, EveryOtherRunnableTaskRunsOnceMoreBeforeMainGoesOn) {
    int live_after_tail = -1;
    bool all_free = false;
    g_log.clear();
    harness::run_console([&] {
        task_init();
        vantrel_test::install_blank_counter();
        task_create(2, [] { every_frame("2"); });
        task_create(9, [] {
            note("9");
            task_sleep(1);
            note("9 resets");
            menu_reset_request = 1;
            soft_reset();
        });
        task_create(13, [] {
            for (int turn = 0;; ++turn) {
                note("13");
                if (turn == 1) task_create(0, [] { every_frame("new 0"); });  // runnable at once
                task_sleep(1);
            }
        });
        pass_run();
        note("main");
        EXPECT_EQ(menu_reset_request, 0);
        EXPECT_EQ(task_current, 9) << "the caller's slot is still the current one";
        task_kill_all();
        all_free = true;
        for (int s = 0; s < kTaskSlots; ++s) all_free = all_free && task_is_alive(s) == 0;
        live_after_tail = console::test::live_contexts();
    });
    // At blank 1 slot 9 resets after slot 2 has run: 13 runs once more and
    // makes slot 0, which runs too (the scan wraps round before it reaches 9);
    // slot 2 sleeps, 9 never comes back.
    EXPECT_EQ(g_log, (Log{"2@0", "9@0", "13@0", "2@1", "9 resets@1", "13@1", "new 0@1", "main@1"}));
    EXPECT_TRUE(all_free);
    EXPECT_EQ(live_after_tail, 0) << "every task's context is abandoned";
}

// The module as main starts it, on the test disc.
console::RunConfig module_config(const std::string& out) {
    console::RunConfig c = harness::test_config();
    c.disc_dir = harness::test_disc_dir();
    c.memstick_dir = out + "/ms";
    c.state_dir = out + "/state";
    return c;
}

// The first pass of a module run (a process runs main once; these tests run
// it in one run after another).
void start_module() {
    warm_start = 0;
    char name[] = "vantrel";
    char* argv[] = {name, nullptr};
    main_startup(1, argv);
    pass_setup();
}

struct Decision {
    const char* what;
    int32_t menu_request;
    uint8_t flags;
    int32_t demo;
    bool resets;
};

int32_t g_menu_request;
uint8_t g_flags;
int32_t g_demo;

TEST(SoftReset, ResetsFromAGameTheDemoOrTheMenuAndElseLeavesForTheLauncher) {
    const Decision cases[] = {
        {"the pause menu's return to the title", 1, 0x00, 0, true},
        {"a game in progress", 0, 0x80, 0, true},
        {"the attract demo", 0, 0x00, 1, true},
        {"the demo flag with other flow bits set", 0, 0x01, 1, false},
        {"no game, no demo, no request", 0, 0x00, 0, false},
    };
    for (const Decision& d : cases) {
        const std::string out = harness::temp_dir("vantrel_soft_reset");
        g_menu_request = d.menu_request;
        g_flags = d.flags;
        g_demo = d.demo;
        bool returned = false;
        const console::RunResult r = harness::run_console(module_config(out), [&] {
            start_module();
            task_create(kProbeSlot, [] {
                task_sleep(2);
                menu_reset_request = g_menu_request;
                play_flags = g_flags;
                demo_running = g_demo;
                soft_reset();
            });
            pass_run();
            returned = true;
        });
        EXPECT_EQ(returned, d.resets) << d.what;
        if (d.resets) {
            EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << d.what << ": " << r.message;
            EXPECT_EQ(menu_reset_request, 0) << d.what;
        } else {
            EXPECT_EQ(r.end, console::RunEnd::ProgramStart) << d.what << ": " << r.message;
            EXPECT_EQ(r.program_start.path, "disc0:/PSP_GAME/USRDIR/LAUNCHER/LAUNCHER.PRX") << d.what;
            ASSERT_EQ(r.program_start.arguments.size(), 10u) << d.what;
            EXPECT_EQ(std::memcmp(r.program_start.arguments.data(), "Return", 7), 0) << d.what;
        }
    }
}

TEST(Passes, TheTailFreesEverySlotAndALaterPassShowsTheTopScore) {
    const std::string out = harness::temp_dir("vantrel_passes");
    std::vector<int> alive_after_tail, alive_in_pass_2;
    uint8_t top[kScoreDigits] = {}, players[2][kScoreDigits] = {};
    int layout = -1, warm = -1;
    harness::run_console(module_config(out), [&] {
        start_module();
        task_create(kProbeSlot, [] {
            task_sleep(2);
            menu_reset_request = 1;
            soft_reset();
        });
        pass_run();
        pass_end();
        for (int s = 0; s < kTaskSlots; ++s)
            if (task_is_alive(s)) alive_after_tail.push_back(s);
        warm = warm_start;
        // What the first pass left: a table whose best record is not the
        // first one, scores on display, another layout than the saved one.
        for (int i = 0; i < kScoreEntries; ++i) high_scores[i].place = static_cast<uint8_t>((i + 3) % kScoreEntries);
        const uint8_t best[4] = {0x01, 0x23, 0x45, 0x60};
        std::memcpy(high_scores[kScoreEntries - 3].score, best, 4);
        std::memset(player_score, 7, sizeof player_score);
        display_layout_saved = 2;
        display_layout = 1;
        pass_setup();
        for (int s = 0; s < kTaskSlots; ++s)
            if (task_is_alive(s)) alive_in_pass_2.push_back(s);
        std::memcpy(top, top_score, sizeof top);
        std::memcpy(players, player_score, sizeof players);
        layout = display_layout;
    });
    EXPECT_TRUE(alive_after_tail.empty());
    EXPECT_EQ(warm, 1);
    EXPECT_EQ(alive_in_pass_2, (std::vector<int>{6, 16}));
    EXPECT_EQ(std::vector<uint8_t>(top, top + kScoreDigits), (std::vector<uint8_t>{0, 1, 2, 3, 4, 5, 6, 0}));
    for (const auto& p : players) EXPECT_EQ(std::vector<uint8_t>(p, p + kScoreDigits), std::vector<uint8_t>(8, 0));
    EXPECT_EQ(layout, 2);
}

}  // namespace
