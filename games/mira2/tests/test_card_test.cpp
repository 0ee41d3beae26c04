// The test card: sixteen tasks, slot n taking a turn every n + 1 frames, and
// the shell's leave request (the pause menu's end of play) ending the cycle,
// which with the title up and no game leaves through game_quit.
#include <gtest/gtest.h>

#include "games/mira2/tests/startup_fixture.h"

namespace {

using namespace mira2;

// Every task is created in frame 1 and runs in it (its slot comes after the
// root's), so in F frames slot n has (F - 1) / (n + 1) + 1 turns.
TEST(TestCard, SlotNTakesATurnEveryNPlus1Frames) {
    uint32_t turns[kTaskSlotCount] = {};
    console::RunConfig config = harness::test_config();
    config.frames = 150;
    harness::run_console(config, [&] {
        struct Copy {
            uint32_t* to;
            ~Copy() {
                for (int n = 0; n < kTaskSlotCount; ++n) to[n] = test_card_turns[n];
            }
        };
        // Copied when the run's frame budget ends the loop, before the loop's
        // state is put back.
        const mira2_test::LoopState keep;
        const Copy copy{turns};
        BootBlock boot{};
        boot_block = &boot;
        cycle_root_task = test_card_task;
        console::context_call_marked(main_context, [](void*) { game_main_loop(); }, nullptr);
    });
    const uint32_t frames = turns[0];
    ASSERT_GT(frames, 100u);
    for (int n = 1; n < kTaskSlotCount; ++n) EXPECT_EQ(turns[n], (frames - 1) / (n + 1) + 1) << "slot " << n;
}

// The pause menu's end of play, as the shell leaves it: one more leave request.
[[noreturn]] void card_after_an_end_of_play() {
    ++shell_end_play_requests;
    test_card_task();
}

TEST(TestCard, TheLeaveRequestEndsTheCardThroughGameQuit) {
    uint32_t root_turns = 0, last_turns = 0;
    const auto r = mira2_test::run_loop(card_after_an_end_of_play, 2000, [&] {
        root_turns = test_card_turns[0];
        last_turns = test_card_turns[15];
    });
    EXPECT_TRUE(r.quit);
    EXPECT_EQ(r.reason, 0);
    EXPECT_EQ(r.quit_state, -1);
    EXPECT_EQ(r.live_contexts, 0);
    EXPECT_EQ(root_turns, 1u) << "the request is taken at the end of the first frame";
    EXPECT_EQ(last_turns, 1u);
    EXPECT_EQ(shell_end_play_requests, 0);
}

}  // namespace
