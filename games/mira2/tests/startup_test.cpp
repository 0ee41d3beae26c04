// main's SaveImage defaults, the cycle of play (the work block cleared each
// cycle but for the leave flag, the way out through game_quit only after the
// shell's leave request with the title up and no game running), game_quit
// from a task back into main's context, and the end-of-play task's fade and
// hand-over, with frame counts from the routines' waits.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "games/mira2/tests/startup_fixture.h"

namespace {

using namespace mira2;
using mira2_test::run_loop;

uint8_t byte_at(const SaveImage& image, size_t offset) { return reinterpret_cast<const uint8_t*>(&image)[offset]; }

uint32_t word_at(const SaveImage& image, size_t offset) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | byte_at(image, offset + static_cast<size_t>(i));
    return v;
}

TEST(SaveImage, AColdStartHoldsTheDefaults) {
    SaveImage image;
    std::memset(&image, 0, sizeof image);
    save_image_defaults(image);
    const struct {
        size_t offset;
        uint8_t value;
    } bytes[] = {{0x200, 0}, {0x201, 0}, {0x202, 0}, {0x203, 0}, {0x204, 3}, {0x205, 0}, {0x206, 1},
                 {0x207, 1}, {0x208, 0}, {0x209, 0}, {0x20a, 0}, {0x20b, 0}, {0x30c, 4}, {0x30d, 4}};
    for (const auto& b : bytes) EXPECT_EQ(byte_at(image, b.offset), b.value) << "byte 0x" << std::hex << b.offset;
    const uint32_t keys[8] = {16, 32, 16, 0, 0, 0, 0, 0};
    for (int player = 0; player < 3; ++player)
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(word_at(image, 0x20c + 32 * player + 4 * k), keys[k]) << "player " << player << " word " << k;
    // Ten rows of 16 bytes from 0x26c: 100000, 90000, ..., 10000, one digit a
    // byte, most significant first, then a blank-padded name.
    const uint32_t scores[10] = {100000, 90000, 80000, 70000, 60000, 50000, 40000, 30000, 20000, 10000};
    for (int row = 0; row < 10; ++row) {
        const size_t at = 0x26c + 16 * static_cast<size_t>(row);
        uint32_t score = 0;
        for (int d = 0; d < 8; ++d) {
            ASSERT_LE(byte_at(image, at + d), 9) << "row " << row;
            score = score * 10 + byte_at(image, at + d);
        }
        EXPECT_EQ(score, scores[row]) << "row " << row;
        for (int c = 0; c < 8; ++c) {
            const uint8_t ch = byte_at(image, at + 8 + c);
            if (c < 3) EXPECT_TRUE(ch >= 'A' && ch <= 'Z') << "row " << row << " initial " << c;
            else EXPECT_EQ(ch, ' ') << "row " << row << " padding " << c;
        }
    }
    for (size_t at = 0; at < 0x200; ++at) ASSERT_EQ(byte_at(image, at), 0) << "card header byte " << at;
    for (size_t at = 0x30e; at < sizeof image; ++at) ASSERT_EQ(byte_at(image, at), 0) << "reserved byte " << at;
}

// ---- game_quit from a task ------------------------------------------------------

int32_t g_reason = 0;

[[noreturn]] void quitting_task() {
    task_sleep(3);
    for (auto& bank : palette_memory)
        for (uint16_t& c : bank) c = 0x7FFF;
    game_quit(g_reason);
}

[[noreturn]] void root_with_a_quitting_task() {
    game_state.busy_flag = 0;
    task_create(9, quitting_task);
    for (;;) task_sleep(1);
}

TEST(GameQuit, FromATaskReachesMainWithTheReasonInWord9AndNoTaskLeftLive) {
    for (const int32_t reason : {0, 7, -1, INT32_MIN}) {
        g_reason = reason;
        bool blank = false, changed = false;
        const auto r = run_loop(root_with_a_quitting_task, 2000, [&] {
            blank = true;
            for (auto& bank : palette_memory)
                for (uint16_t c : bank) blank = blank && c == 0;
            // Marked changed and converted: the four banks' CLUTs wait for
            // their upload (a mark of 1) and no bank is left marked.
            changed = true;
            for (int bank = 0; bank < kPaletteBanks; ++bank)
                changed = changed && clut_banks[bank][0][0] == 1 && palette_changed[bank] == 0 &&
                          clut_banks[bank][5][15] == 0x8000;
        });
        EXPECT_TRUE(r.quit) << reason;
        EXPECT_EQ(r.reason, reason);
        EXPECT_EQ(r.quit_state, 0) << "no leave request was taken";
        EXPECT_EQ(r.live_contexts, 0) << "every task's context is abandoned by the jump";
        EXPECT_TRUE(blank) << "game_quit blanks the four palette banks";
        EXPECT_TRUE(changed) << "the blank banks are converted (black, not transparent)";
    }
}

// main itself: after game_quit's jump it shuts down and starts the front end
// with the hand-over block; no task's context is left live.
TEST(Main, AQuitFromATaskShutsDownAndStartsTheFrontEnd) {
    g_reason = 5;
    int live = -1;
    console::RunConfig config = harness::test_config();
    config.frames = 2000;
    config.disc_dir = harness::test_disc_dir();
    config.state_dir = harness::temp_dir("mira2_main") + "/state";
    const console::RunResult r = harness::run_console(config, [&] {
        const mira2_test::LoopState keep;
        cycle_root_task = root_with_a_quitting_task;
        std::string name = "mira2";
        char* argv[] = {name.data(), nullptr};
        struct Live {
            int* to;
            ~Live() { *to = console::test::live_contexts(); }
        } const count{&live};
        mira2::main(1, argv);
    });
    EXPECT_EQ(r.end, console::RunEnd::ProgramStart) << r.message;
    EXPECT_EQ(r.program_start.path, "disc0:/PSP_GAME/USRDIR/FRONTEND/FRONTEND.PRX");
    EXPECT_EQ(live, 0);
}

// ---- how a cycle ends -----------------------------------------------------------

struct CycleCase {
    const char* name;
    bool leave_request;  // the cycle ends on the shell's leave request (else the leave flag)
    int32_t title;
    uint8_t play_state;
    uint8_t restart;
    bool quits;  // game_main_loop calls game_quit(0) after the first cycle
};

const CycleCase* g_case = nullptr;
int g_cycles = 0;
struct SecondCycle {
    uint8_t leave_flag, busy_flag, restart, play_state;
    uint16_t game_flags;
    int32_t start_mark;
    uint8_t player_state;
} g_second;

[[noreturn]] void cycle_root() {
    ++g_cycles;
    if (g_cycles == 1) {
        game_state.busy_flag = 0;
        title_active = g_case->title;
        game_state.flow.play_state = g_case->play_state;
        net_cycle_restart = g_case->restart;
        start_marks[1] = 1;
        game_state.players[2].head.state = 128;
        if (g_case->leave_request) shell_end_play_requests = 1;
        else game_state.leave_flag = 1;
        for (;;) task_sleep(1);
    }
    g_second = {game_state.leave_flag, game_state.busy_flag, net_cycle_restart, game_state.flow.play_state,
                game_state.game_flags, start_marks[1], game_state.players[2].head.state};
    game_quit(99);
}

TEST(GameMainLoop, OnlyALeaveRequestWithTheTitleUpAndNoGameLeavesTheModule) {
    const CycleCase cases[] = {
        {"leave request, title up, no game", true, 1, kPlayNone, 0, true},
        {"leave request during a game", true, 1, kPlayRunning, 0, false},
        {"leave request without the title", true, 0, kPlayNone, 0, false},
        {"leave request on a wireless restart", true, 1, kPlayNone, 1, false},
        {"the game flow's own restart", false, 1, kPlayNone, 0, false},
    };
    for (const CycleCase& c : cases) {
        g_case = &c;
        g_cycles = 0;
        g_second = {};
        const auto r = run_loop(cycle_root);
        EXPECT_TRUE(r.quit) << c.name;
        EXPECT_EQ(r.live_contexts, 0) << c.name;
        if (c.quits) {
            EXPECT_EQ(g_cycles, 1) << c.name;
            EXPECT_EQ(r.reason, 0) << c.name;
            EXPECT_EQ(r.quit_state, -1) << c.name << ": the end-of-frame test took the request";
            continue;
        }
        EXPECT_EQ(g_cycles, 2) << c.name << ": the next cycle starts at once";
        EXPECT_EQ(r.reason, 99) << c.name;
        EXPECT_EQ(g_second.leave_flag, 1) << c.name << ": the leave flag survives the clearing";
        EXPECT_EQ(g_second.busy_flag, 1) << c.name;
        EXPECT_EQ(g_second.restart, 0) << c.name << ": the restart flag is taken";
        EXPECT_EQ(g_second.play_state, 0) << c.name << ": the work block is cleared";
        EXPECT_EQ(g_second.player_state, 0) << c.name;
        EXPECT_EQ(g_second.start_mark, 0) << c.name;
        EXPECT_EQ(g_second.game_flags, 0x12CE) << c.name;
    }
}

// ---- the end of play ------------------------------------------------------------

struct EndCase {
    const char* name;
    uint8_t play_state;
    uint8_t hiscore_changed;
    int player_out_frame;  // the frame in which player 2 ends its game over (0: not in play)
    TaskEntry next;        // what slot 0 runs next (null: slot 0 goes on with the next demonstration)
    int handover_frame;    // the frame in which slot 0 is handed over
    uint16_t bank1, bank3;  // colours 0xF123 (bank 1) and 0x0456 (bank 3) after the fade
};

const EndCase* g_end = nullptr;
int g_frame = 0, g_handover = 0;
uint16_t g_bank1 = 0, g_bank3 = 0;
uint8_t g_slot13 = 0xFF;

[[noreturn]] void end_watcher() {
    for (;;) {
        ++g_frame;
        if (g_frame == g_end->player_out_frame) game_state.flow.continue_state[1] = 0;
        const bool handed_over = g_end->next != nullptr
                                     ? game_state.slots[0].entry == g_end->next && game_state.slots[0].state == kTaskNew
                                     : game_state.flow.demo_index == 1;
        if (handed_over) {
            // The colours are those of the frame before: slot 0 may already
            // have begun the next screen, which sets its own palettes.
            g_handover = g_frame;
            g_slot13 = game_state.slots[13].state;
            game_quit(1);
        }
        g_bank1 = palette_memory[1][5];
        g_bank3 = palette_memory[3][5];
        task_sleep(1);
    }
}

[[noreturn]] void sleep_for_ever() {
    for (;;) task_sleep(0);
}

[[noreturn]] void end_root() {
    game_state.busy_flag = 0;
    game_state.flow.play_state = g_end->play_state;
    game_state.flow.hiscore_changed = g_end->hiscore_changed;
    if (g_end->player_out_frame != 0) game_state.flow.continue_state[1] = kContinueOut;
    palette_memory[1][5] = 0xF123;
    palette_memory[3][5] = 0x0456;
    task_create(13, sleep_for_ever);
    task_create(3, end_watcher);
    end_of_play_task();
}

// The fade is 14 steps of 2 frames, then 2 frames more before the hand-over;
// the high-score show waits 1 + 30 frames, draws the table's ten rows 18
// frames apart (180) and waits 300 frames first. 14 steps of -0x1000
// take 0xF123 to 0x1123 and wrap 0x0456 past brightness 0 to 0x2456; the
// high-score show first forces banks 0, 2 and 3 to brightness 14 (0xE456,
// back to 0x0456 after the fade) and leaves bank 1 alone.
TEST(EndOfPlay, FadesAndHandsSlot0OverAfterTheFramesOfItsWaits) {
    const EndCase cases[] = {
        {"a game ends", kPlayRunning, 0, 0, attract_loop, 31, 0x1123, 0x2456},
        {"a demonstration ends", kPlayNone, 0, 0, nullptr, 31, 0x1123, 0x2456},
        {"a new high score", kPlayRunning, kGameTrue, 0, attract_loop, 542, 0x1123, 0x0456},
        {"a player still at its game over", kPlayAllOut, 0, 10, attract_loop, 41, 0x1123, 0x2456},
    };
    for (const EndCase& c : cases) {
        g_end = &c;
        g_frame = 0;
        g_handover = 0;
        g_slot13 = 0xFF;
        const auto r = run_loop(end_root, 4000);
        EXPECT_TRUE(r.quit) << c.name;
        EXPECT_EQ(g_handover, c.handover_frame) << c.name;
        EXPECT_EQ(g_bank1, c.bank1) << c.name;
        EXPECT_EQ(g_bank3, c.bank3) << c.name;
        EXPECT_EQ(g_slot13, kTaskFree) << c.name << ": slot 13 is killed";
    }
}

}  // namespace
