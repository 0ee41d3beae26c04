// The motion of the characters' specials frame by frame, pad-driven against
// an idle pad-driven character 0 through the round step (one game pass a
// frame): the climb and speed by the move's rows where move_end_test.cpp
// looks at the end and the whole travel. One row a special.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/galvo/tests/characters/pad_scripts.h"

namespace galvo {
namespace {


// What side 0 did from the frame its special started to the frame it ended.
struct Pass {
    int32_t x, y;
    int16_t vx, vy;
    uint8_t action, step, substep, airborne;
};
using Trace = std::vector<Pass>;

struct SpecialRow {
    const char* name;
    uint8_t character;
    Script script;
    int16_t dummy_x;  // the idle opponent's place
    int bound;        // frames the special may take
    void (*check)(const Trace& t);
    int16_t fighter_x = 0;  // side 0's place (0: where the round puts it)
};

// Frames of the trace in the air with the step `step` and sub-step `sub`.
Trace while_in(const Trace& t, uint8_t step, uint8_t sub) {
    Trace out;
    for (const Pass& p : t)
        if (p.action == 6 && p.step == step && p.substep == sub) out.push_back(p);
    return out;
}

// The rising attack: forward by 18, 39 or 68 pixels while it climbs.
template <int Travel>
void rises_forward(const Trace& t) {
    const Trace rise = while_in(t, 1, 1);
    ASSERT_FALSE(rise.empty());
    EXPECT_EQ(rise.back().x - t.front().x, Travel << 16);
    EXPECT_EQ(t.back().x - t.front().x, Travel << 16) << "no travel in the fall";
    for (const Pass& p : rise) EXPECT_EQ(p.airborne, 1);
}

// The leap of strength 0: climbing at 11 pixels a frame less 1.625 each
// frame (8.8: 2816 less 416), 9 pixels a frame forward; then the fall.
void leaps_at_11(const Trace& t) {
    const Trace climb = while_in(t, 2, 0);
    ASSERT_GE(climb.size(), 3u);
    // The first record is the take-off frame; each one after it has moved.
    EXPECT_EQ(climb.front().vy, 2816);
    int16_t vy = 2816;
    for (size_t i = 0; i + 1 < climb.size() && i < 5; ++i) {
        vy = int16_t(vy - 416);
        EXPECT_EQ(climb[i + 1].y - climb[i].y, vy * 256) << "climbing frame " << i;
        EXPECT_EQ(climb[i + 1].x - climb[i].x, 2304 * 256);
    }
    EXPECT_GT(t.back().x, t.front().x);
}

// A rush: 8 pixels a frame for its distance (the first 8 on the frame it
// starts, the first of the trace), then it brakes.
template <int Distance>
void rushes(const Trace& t) {
    const Trace run = while_in(t, 1, 0);
    ASSERT_FALSE(run.empty());
    EXPECT_EQ(run.back().x - t.front().x, (Distance - 8) << 16) << "its distance at full speed";
    for (size_t i = 1; i < run.size(); ++i) EXPECT_EQ(run[i].x - run[i - 1].x, 8 << 16);
    EXPECT_GT(t.back().x, run.back().x) << "braking";
}

// The burst: it holds, then runs forward at its level's speed.
template <int Level>
void bursts(const Trace& t) {
    const Trace run = while_in(t, 2, 0);
    ASSERT_FALSE(run.empty());
    EXPECT_EQ(run.front().vx, 2048 + 256 * Level) << "its speed as it goes";
    // Slowing by 96 a frame; a blow's hit stop holds it a while.
    int slowed = 0;
    for (size_t i = 1; i < run.size(); ++i) {
        const int d = run[i].vx - run[i - 1].vx;
        EXPECT_TRUE(d == 0 || d == -96) << "frame " << i << " by " << d;
        slowed += d == -96;
    }
    EXPECT_GE(slowed, 10);
    EXPECT_GT(t.back().x, t.front().x);
}

const SpecialRow kRows[] = {
    {"Char9RisingAttackLight", 9, {{kFwd, 1}, {kDown, 1}, {kDown | kFwd | kLP, 1}}, 300, 120, rises_forward<18>},
    {"Char9RisingAttackMedium", 9, {{kFwd, 1}, {kDown, 1}, {kDown | kFwd | kMP, 1}}, 300, 120, rises_forward<39>},
    {"Char9RisingAttackHeavy", 9, {{kFwd, 1}, {kDown, 1}, {kDown | kFwd | kHP, 1}}, 300, 120, rises_forward<68>},
    {"Char9Leap", 9, {{kDown, 1}, {kFwd, 1}, {kUp | kFwd | kLK, 1}}, 300, 120, leaps_at_11},
    {"Char10PunchRushLight", 10, charge(kBack, 70, kFwd, 0, kLP), 460, 120, rushes<64>},
    {"Char10PunchRushMedium", 10, charge(kBack, 70, kFwd, 0, kMP), 460, 120, rushes<128>},
    {"Char10KickRushHeavy", 10, charge(kBack, 40, kFwd, 0, kHK), 460, 120, rushes<192>},
    {"Char10BurstLevel0", 10, {{kLP | kMP | kHP, 40}, {0, 1}}, 460, 120, bursts<0>},
    {"Char10BurstLevel7", 10, {{kLP | kMP | kHP, 2500}, {0, 1}}, 460, 120, bursts<7>},
};

// Character 8's rush: the hover (step 4) moves on each of its strength's
// frames (32 for the light one; the medium and heavy ones meet the
// screen's edge first, their 36 and 100 frames in char8_test.cpp) at the rush's speed, level; a blow's hit stop
// holds it a while without counting; then it falls and lands.
template <int Frames, int Speed>
void hovers(const Trace& t) {
    int frames = 0;
    for (size_t i = 1; i < t.size(); ++i) {
        if (t[i - 1].action != 6 || t[i - 1].step != 4 || t[i].x == t[i - 1].x) continue;
        ++frames;
        EXPECT_EQ(t[i].x - t[i - 1].x, Speed * 256) << "frame " << frames;
        // The last hover frame moves with the fall's acceleration.
        if (t[i].step == 4) { EXPECT_EQ(t[i].y, t[i - 1].y) << "level in the hover"; }
    }
    EXPECT_EQ(frames, Frames);
    EXPECT_EQ(t.back().airborne, 0);
}

const SpecialRow kRows8[] = {
    {"Char8RushLightHovers32", 8, charge(kBack, 60, kFwd, 0, kLP), 460, 160, hovers<32, 1280>, 40},
};

class SpecialMotionTest : public BoutTest, public testing::WithParamInterface<SpecialRow> {};

TEST_P(SpecialMotionTest, MovesByItsRows) {
    const SpecialRow& row = GetParam();
    round_begin(1, 1, 0x1234, row.character, 0);
    fighters[1].set_x_px(row.dummy_x);
    if (row.fighter_x != 0) fighters[0].set_x_px(row.fighter_x);
    for (int n = 0; n < 12; ++n) one_pass();
    FighterRecord& f = fighters[0];
    Trace trace;
    auto record = [&] { trace.push_back({f.x, f.y, f.vx, f.vy, f.action(), f.step, f.substep(), uint8_t(f.airborne)}); };
    script_play(row.script, [&] { return f.action() != 6; });
    ASSERT_EQ(f.action(), 6) << "the script starts the special";
    pad_states[0].held = 0;
    record();
    int n = 0;
    while (f.action() == 6 && n < row.bound) one_pass(), record(), ++n;
    EXPECT_LT(n, row.bound) << "it reached its end";
    row.check(trace);
}

INSTANTIATE_TEST_SUITE_P(Characters, SpecialMotionTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<SpecialRow>& i) { return std::string(i.param.name); });
INSTANTIATE_TEST_SUITE_P(Character8, SpecialMotionTest, testing::ValuesIn(kRows8),
                         [](const testing::TestParamInfo<SpecialRow>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace galvo
