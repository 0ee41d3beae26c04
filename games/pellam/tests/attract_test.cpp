// The attract cycle run with no input from power-on: each stage at the frame
// the rules give it, the seed, the titles' shell request, the demonstration
// game's 30 ticks, the information and credit screens; the cycle without
// free play; and the input step in play and from the recorded scripts.
#include <gtest/gtest.h>

#include <vector>

#include "games/pellam/data/demo_scripts.h"
#include "games/pellam/port/pad_input.h"
#include "games/pellam/program/attract/attract.h"
#include "games/pellam/program/core/random.h"
#include "games/pellam/tests/flow_driver.h"

namespace {

using namespace pellam;
using pellam_test::loop_frame;
using pellam_test::Triple;
using pellam_test::triple;

struct Change {
    int frame;  // frame_count of the frame after which the triple holds
    Triple now;
};

// Frames run until the flow holds `t` again after it first left it, keeping
// every change of the (mode, phase, state) triple; phase 3 (the
// demonstration game) is kept as one entry whatever its play states.
std::vector<Change> run_cycle(int max_frames, uint8_t* first_random = nullptr, int* titles_request = nullptr) {
    std::vector<Change> changes;
    Triple last{0, 0, 0};
    for (int i = 0; i < max_frames; ++i) {
        loop_frame();
        Triple now = triple();
        if (now.mode == 1 && now.phase == 3) now.state = 0;
        if (now == Triple{1, 1, 0} && last == Triple{1, 0, 0} && first_random) {
            const uint8_t saved[2] = {mem.random_state[0], mem.random_state[1]};
            tr_random();
            *first_random = cpu.b;
            mem.random_state[0] = saved[0];
            mem.random_state[1] = saved[1];
        }
        if (now == Triple{1, 1, 2} && last != now && titles_request) *titles_request = port.frame_shell_request;
        if (!(now == last)) changes.push_back({be16(mem.frame_count), now});
        last = now;
        if (changes.size() > 1 && now == Triple{1, 0, 0}) break;
    }
    return changes;
}

int frame_of(const std::vector<Change>& c, Triple t) {
    for (const Change& x : c)
        if (x.now == t) return x.frame;
    return -1;
}

// The n-th frame after `from` whose frame_count has its low 6 bits 0.
int nth_tick_after(int from, int n) {
    int f = from;
    while (n > 0) {
        ++f;
        if ((f & 63) == 0) --n;
    }
    return f;
}

class Attract : public ::testing::Test {
protected:
    void SetUp() override {
        pads[0] = PadState{};
        pads[1] = PadState{};
    }
};

TEST_F(Attract, NoInputRunsTheWholeCycleUnderFreePlay) {
    pellam_test::machine_started(true);
    uint8_t first_random = 0;
    int titles_request = -1;
    const std::vector<Change> c = run_cycle(20000, &first_random, &titles_request);

    // Power-on lasts one frame; the seed runs in the second.
    ASSERT_FALSE(c.empty());
    EXPECT_EQ(c[0].frame, 1);
    EXPECT_EQ(c[0].now, (Triple{1, 0, 0}));
    EXPECT_EQ(frame_of(c, {1, 1, 0}), 2);
    EXPECT_EQ(first_random, 0x9A);
    EXPECT_EQ(titles_request, 0);  // 255 after start-up becomes 0

    // Every stage of the cycle, in order.
    const Triple order[] = {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 1, 2}, {1, 1, 3}, {1, 1, 4}, {1, 2, 0},
                            {1, 3, 0}, {1, 4, 0}, {1, 4, 1}, {1, 4, 2}, {1, 4, 3}, {1, 4, 4}, {1, 5, 0},
                            {1, 5, 1}, {1, 5, 2}, {1, 0, 0}};
    ASSERT_EQ(c.size(), std::size(order));
    for (size_t i = 0; i < c.size(); ++i) EXPECT_EQ(c[i].now, order[i]) << "change " << i;

    // The craft and item demonstration: one frame each for the crafts and the
    // items, then ten ticks of 64 frames.
    const int run_from = frame_of(c, {1, 1, 4});
    EXPECT_EQ(run_from, frame_of(c, {1, 1, 3}) + 1);
    EXPECT_EQ(frame_of(c, {1, 2, 0}), nth_tick_after(run_from, 10));
    // The demonstration game: 30 ticks of 64 frames from its set-up.
    const int play_from = frame_of(c, {1, 3, 0});
    EXPECT_EQ(play_from, frame_of(c, {1, 2, 0}) + 1);
    EXPECT_EQ(frame_of(c, {1, 4, 0}), nth_tick_after(play_from, 30));
    // Two information screens of 240 frames, then the credit screen of 240.
    EXPECT_EQ(frame_of(c, {1, 4, 3}) - frame_of(c, {1, 4, 2}), 240);
    EXPECT_EQ(frame_of(c, {1, 5, 0}) - frame_of(c, {1, 4, 4}), 240);
    EXPECT_EQ(c.back().frame - frame_of(c, {1, 5, 2}), 240);
    EXPECT_EQ(mem.in_play, 0);

    // The next cycle's titles ask the shell for its end-of-play update.
    titles_request = -1;
    run_cycle(20000, nullptr, &titles_request);
    EXPECT_EQ(titles_request, 1);
}

TEST_F(Attract, WithoutCreditsOrFreePlayTheCreditScreenIsLeftOut) {
    pellam_test::machine_started(false);
    const std::vector<Change> c = run_cycle(20000);
    ASSERT_FALSE(c.empty());
    EXPECT_EQ(frame_of(c, {1, 5, 0}), -1);
    ASSERT_GE(c.size(), 2u);
    EXPECT_EQ(c[c.size() - 2].now, (Triple{1, 4, 4}));
    EXPECT_EQ(c.back().now, (Triple{1, 0, 0}));
    EXPECT_EQ(c.back().frame - c[c.size() - 2].frame, 240);
}

TEST_F(Attract, InputStepInPlayTakesTheLatchedInputs) {
    pellam_test::machine_after_reset();
    mem.in_play = 1;
    mem.game_input[0] = 0x08;
    mem.game_input[1] = 0x04;
    mem.input_latch[1] = 0x11;
    mem.input_latch[2] = 0x20;
    set_be16(mem.frame_count, 8);  // a fire frame of the scripts: not used in play
    tr_inputs_step();
    EXPECT_EQ(mem.game_input[0], 0x11);
    EXPECT_EQ(mem.game_input[1], 0x20);
    EXPECT_EQ(mem.game_input[2], 0x08);
    EXPECT_EQ(mem.game_input[3], 0x04);
}

// Outside play each entry lasts its hold count + 1 frames, and fire is
// pressed in every eighth frame whatever the script says (it stays pressed
// until the next entry is read).
TEST_F(Attract, InputStepOutsidePlayFollowsTheScripts) {
    pellam_test::machine_after_reset();
    mem.in_play = 0;
    mem.demo_script_p1 = demo_input_scripts.data() + kTitleScriptP1;  // {0x08, 0x3F}, {0x10, 0x40} ...
    mem.demo_script_p2 = demo_input_scripts.data() + kTitleScriptP2;  // {0x04, 0x3F}, {0x10, 0x40} ...
    mem.demo_hold_p1 = mem.demo_hold_p2 = 0;
    struct Seen {
        int frame;
        uint8_t p1, p2;
    };
    const Seen expect[] = {
        {1, 0x08, 0x04},   {7, 0x08, 0x04},   {8, 0x09, 0x05},   {63, 0x09, 0x05},  {64, 0x09, 0x05},
        {65, 0x10, 0x10},  {71, 0x10, 0x10},  {72, 0x11, 0x11},  {129, 0x11, 0x11}, {130, 0x20, 0x20},
        {135, 0x20, 0x20}, {136, 0x21, 0x21}, {195, 0x08, 0x04}, {199, 0x08, 0x04}, {200, 0x09, 0x05},
        {259, 0x09, 0x05}, {260, 0x04, 0x08},
    };
    int next = 0;
    for (int f = 1; f <= 260; ++f) {
        set_be16(mem.frame_count, static_cast<uint16_t>(f));
        tr_inputs_step();
        if (next < static_cast<int>(std::size(expect)) && expect[next].frame == f) {
            EXPECT_EQ(mem.game_input[0], expect[next].p1) << "frame " << f;
            EXPECT_EQ(mem.game_input[1], expect[next].p2) << "frame " << f;
            ++next;
        }
    }
    EXPECT_EQ(next, static_cast<int>(std::size(expect)));
}

// The demonstration scripts: the parts' entry counts and lengths.
TEST_F(Attract, DemonstrationScriptsHaveTheirLengths) {
    struct Part {
        int at, entries, frames;
    };
    for (const Part& p : {Part{kDemoScriptP1, 83, 1339}, Part{kDemoScriptP2, 81, 1307}}) {
        int frames = 0;
        for (int i = 0; i < p.entries; ++i) frames += demo_input_scripts[static_cast<size_t>(p.at + 2 * i + 1)] + 1;
        EXPECT_EQ(frames, p.frames) << "part at " << p.at;
    }
    EXPECT_EQ(kDemoScriptP2, kDemoScriptP1 + 2 * 83);
    EXPECT_EQ(kTitleScriptP1, kDemoScriptP2 + 2 * 81);
}

// A script pointer at the end of the table holds there with nothing pressed.
TEST_F(Attract, AScriptAtTheTableEndReadsNoFurther) {
    pellam_test::machine_after_reset();
    mem.demo_script_p1 = demo_input_scripts.data() + kDemoScriptBytes;
    mem.demo_script_p2 = demo_input_scripts.data() + kDemoScriptBytes - 2;
    mem.demo_hold_p1 = mem.demo_hold_p2 = 0;
    set_be16(mem.frame_count, 1);
    tr_inputs_step();
    EXPECT_EQ(mem.game_input[0], 0);
    EXPECT_EQ(mem.game_input[1], 0x00);  // the last entry {0x00, 0xFF}
    EXPECT_EQ(mem.demo_script_p2.get(), demo_input_scripts.data() + kDemoScriptBytes);
}

}  // namespace
