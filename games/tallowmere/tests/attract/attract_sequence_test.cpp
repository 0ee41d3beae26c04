// The attract sequence run by the program's own boot task from the reset with
// no input: the (phase, sub-state) of the controller record frame by frame
// against the timings the sequence's steps give (timers, whole fades of 16
// steps a frame apart, the slide-in of 176 pixels at 4 a frame, the scroll
// out of 256 at 8, typing a character every delay frames); the press-start
// line's blink; phase 28's wrap; the notice only in version 1; a
// demonstration that plays the same way whatever came before it; and the
// third demonstration's set-up, which draws both layers' screens at its
// cameras' places, its players at the stage's minimum levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <string>
#include <vector>

#include "games/tallowmere/data/attract_data.h"
#include "games/tallowmere/data/particle_data.h"
#include "games/tallowmere/port/frame_inputs.h"
#include "games/tallowmere/program/attract/attract.h"
#include "games/tallowmere/program/flow/game_flow.h"
#include "games/tallowmere/program/kernel/task_kernel.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/records/progression_tables.h"
#include "games/tallowmere/program/video/video_setup.h"
#include "games/tallowmere/tests/camera/stage_map_cells.h"
#include "games/tallowmere/tests/kernel_fixture.h"

namespace tallowmere_test {
namespace {

struct PhaseAt {
    int frame;
    int phase, sub;
    bool operator==(const PhaseAt&) const = default;
};
std::ostream& operator<<(std::ostream& o, const PhaseAt& p) {
    return o << "{" << p.frame << ", " << p.phase << ", " << p.sub << "}";
}

// What the sampler task (slot 0x80, after slot 0x00 in every scan) sees once
// a frame: the record's (phase, sub-state) when it changed, and the code of
// the press-start line's first cell.
std::vector<PhaseAt> g_phases;
std::vector<uint16_t> g_press_start;
int g_frames = 0;

constexpr uint32_t kPressStartCell = 0x2A000 + 14 * 128 + 26 * 4;  // plane 1, column 14, row 26

void sampler() {
    for (;;) {
        ++g_frames;
        const PhaseAt now{g_frames, a5_b(kAttractRecord + 1), a5_b(kAttractRecord + 2)};
        if (g_phases.empty() || g_phases.back().phase != now.phase || g_phases.back().sub != now.sub)
            g_phases.push_back(now);
        uint16_t code;
        std::memcpy(&code, image_ptr(kPressStartCell), 2);
        g_press_start.push_back(code);
        sleep_frames(1);
    }
}

void sampled_boot() {
    M68kRegs.D0 = 0x80;
    M68kRegs.A0 = m68k_address(reinterpret_cast<const void*>(sampler));
    task_create();
    boot_task();
}

void run_from_reset(int frames) {
    g_phases.clear();
    g_press_start.clear();
    g_frames = 0;
    const console::RunResult r = run_kernel(sampled_boot, frames);
    ASSERT_EQ(r.end, console::RunEnd::FramesDone) << r.message;
}

// The frames a typewriter script takes: a character every delay frames (a
// new line and the end mark take none).
int typing_frames(const uint8_t* script) {
    const int delay = script[4] | script[5] << 8;
    int chars = 0;
    for (const uint8_t* p = script + 6; *p != 64; ++p) chars += *p != 47 ? 1 : 0;
    return chars * delay;
}

// The frames of play our first demonstration script gives: every step's
// frames; the frame after them its index runs to the end of the table.
// The first three title objects are streak flashes: the opening goes on
// from one to the next when a flash clears the wait byte. List F sets it up
// in the frame the task makes it, it flies 18 frames and clears the byte in
// the last, and the task sees that the frame after: later than the 16 frames
// of the step's timer. The fourth waits for its timer of 30.
constexpr int kStreakWait = 18 + 1;
constexpr int kTitleObjects = 3 * kStreakWait + 30;

int demo_frames(int n) {
    int frames = 0;
    for (const DemoStep& s : *kDemoScripts[n]) frames += s.player3_frames & 0xFF;
    return frames;
}

TEST(AttractSequence, PhasesAndSubStatesFromTheResetAtTheirFrames) {
    const ProgramState kept;
    run_from_reset(1730);
    constexpr int F = 15;  // a whole fade: 16 steps, 15 frames' sleep between them
    // The boot's version word 0x0101: version byte 1, the second set of texts.
    const int title = typing_frames(kAttractTitlePictures[1]);
    const int story0 = typing_frames(kAttractStoryTexts[1][0]), story1 = typing_frames(kAttractStoryTexts[1][1]);
    const int demo = demo_frames(0);
    // Frame 1 initialises; frame 2 starts the opening's fade, after which the
    // first title object comes (sub-state 2 runs at once and goes on to 4).
    const int s14 = 2 + F + kTitleObjects + 30, s16 = s14 + 1;
    const int opening_end = s16 + 359 + 1;  // the timer of 360 counts to 1, then the end counts its last
    const int demo_start = opening_end + F + 1;
    const int demo_end = demo_start + demo + 1;  // the frame after the index ran out
    const int title_start = demo_end + 60 + F + 1;
    const int title_typing = title_start + F + 1;
    const int title_typed = title_typing + title + 1;  // slot 0x00 runs before the typewriter's slot
    const int story_start = title_typed + 90 + F + 1;
    const int slide1 = story_start + F;
    const int typed1 = slide1 + 45;  // 44 frames of 4 pixels, then the text
    const int wait1 = typed1 + story0 + 1;
    const int out1 = wait1 + 90;
    const int slide2 = out1 + 32;  // 32 frames of 8
    const int typed2 = slide2 + 45;
    const int wait2 = typed2 + story1 + 1;
    const int end2 = wait2 + 90;
    const int scores = end2 + 1 + F;
    const std::vector<PhaseAt> want = {
        {1, 0, 0},
        {2 + F, 0, 4},
        {2 + F + kStreakWait, 0, 6},
        {2 + F + 2 * kStreakWait, 0, 8},
        {2 + F + 3 * kStreakWait, 0, 10},
        {2 + F + kTitleObjects, 0, 12},
        {s14, 0, 14},
        {s16, 0, 16},
        {opening_end - 1, 0, 18},
        {demo_start - 1, 2, 0},
        {demo_start, 2, 2},
        {demo_end, 2, 4},
        {title_start - 1, 4, 0},
        {title_typing - 1, 4, 2},
        {title_typing, 4, 4},
        {title_typed, 4, 6},
        {story_start - 1, 6, 0},
        {slide1, 6, 2},
        {typed1, 6, 4},
        {wait1, 6, 6},
        {out1, 6, 8},
        {slide2, 6, 10},
        {typed2, 6, 12},
        {wait2, 6, 14},
        {end2, 6, 16},
        {scores, 8, 0},
        {scores + 1 + F, 8, 2},
        {scores + 1 + F + 180 + F, 10, 0},
    };
    ASSERT_GE(g_phases.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(g_phases[i], want[i]) << "change " << i;
}

// The expected changes of the record, phase by phase, from the frame after
// the change that entered the phase (its first step), by the steps' timings.
class Expect {
public:
    static constexpr int F = 15;  // a whole fade in the attract task
    std::vector<PhaseAt> list;
    // Each adds its phase's changes and gives the frame of the next phase's change.
    int opening(int phase, int s) {
        const int t = kTitleObjects;
        for (auto [at, sub] : {std::pair{0, 4}, {kStreakWait, 6}, {2 * kStreakWait, 8}, {3 * kStreakWait, 10},
                               {t, 12}, {t + 30, 14}, {t + 31, 16}, {t + 31 + 359, 18}})
            add(s + F + at, phase, sub);
        return s + F + t + 31 + 359 + 1 + F;
    }
    int demo(int phase, int s, int frames) {
        add(s, phase, 2);
        add(s + frames + 1, phase, 4);
        return s + frames + 1 + 60 + F;
    }
    int title_b(int s, int typing) {
        add(s + F, 14, 2);
        add(s + F + 1, 14, 4);
        const int typed = s + F + 1 + typing + 1;
        return typed + 89 + F;  // the timer of 90 set at the start counts from then
    }
    int story(int phase, int s, int first, int second) {
        int at = s + F;
        add(at, phase, 2);
        add(at += 45, phase, 4);
        add(at += first + 1, phase, 6);
        add(at += 90, phase, 8);
        add(at += 32, phase, 10);
        add(at += 45, phase, 12);
        add(at += second + 1, phase, 14);
        add(at += 90, phase, 16);
        return at + 1 + F;
    }
    int timed(int phase, int s, int timer) {  // high scores and the notice
        add(s + F, phase, 2);
        return s + F + timer + F;
    }
    void add(int frame, int phase, int sub) { list.push_back({frame, phase, sub}); }
};

TEST(AttractSequence, TheRestOfTheCycleToTheWrap) {
    const ProgramState kept;
    run_from_reset(6000);
    // Where the first test's table ends: phase 10 begins.
    const auto begin = std::find_if(g_phases.begin(), g_phases.end(), [](const PhaseAt& p) { return p.phase == 10; });
    ASSERT_NE(begin, g_phases.end());
    const auto typing = [](int entry) { return typing_frames(kAttractStoryTexts[1][entry]); };
    Expect e;
    int next = begin->frame;
    e.add(next, 10, 0);
    next = e.opening(10, next + 1);
    e.add(next, 12, 0);
    next = e.demo(12, next + 1, demo_frames(1));
    e.add(next, 14, 0);
    next = e.title_b(next + 1, typing_frames(kAttractTitlePictures[1]));
    e.add(next, 16, 0);
    next = e.story(16, next + 1, typing(2), typing(3));
    e.add(next, 18, 0);
    next = e.timed(18, next + 1, 180);
    e.add(next, 20, 0);
    next = e.timed(20, next + 1, 120);  // version byte 1: the notice shows
    e.add(next, 22, 0);
    next = e.opening(22, next + 1);
    e.add(next, 24, 0);
    next = e.demo(24, next + 1, demo_frames(2));
    e.add(next, 26, 0);
    next = e.story(26, next + 1, typing(4), typing(5));
    e.add(next, 28, 0);
    next = e.timed(28, next + 1, 180);
    e.add(next, 0, 0);  // the wrap: the opening again
    ASSERT_LE(static_cast<size_t>(g_frames), 6000u);
    ASSERT_GE(g_frames, next) << "the run reaches the wrap";
    const std::vector<PhaseAt> seen(begin, begin + std::min<std::ptrdiff_t>(g_phases.end() - begin, e.list.size()));
    ASSERT_EQ(seen.size(), e.list.size());
    for (size_t i = 0; i < e.list.size(); ++i) EXPECT_EQ(seen[i], e.list[i]) << "change " << i;
}

// By the credit text the opening's title objects have run their palette
// sequences: palette 15 holds the streak flash's last palette, 16 the
// glow's, 17 the pulse's.
TEST(AttractSequence, TheTitleObjectsLeaveTheirSequencesLastPalettes) {
    const ProgramState kept;
    run_from_reset(190);
    struct Want {
        int palette;
        PaletteSequence sequence;
    } want[] = {{15, PaletteSequence::flash}, {16, PaletteSequence::glow}, {17, PaletteSequence::pulse}};
    for (const Want& w : want) {
        const uint16_t* last = palette_sequence(w.sequence) + 16 * (palette_sequence_length(w.sequence) - 1);
        EXPECT_EQ(std::memcmp(image_ptr(kImagePalette + 32 * w.palette), last, 32), 0) << "palette " << w.palette;
    }
}

TEST(AttractSequence, PressStartLineBlinksEvery32Frames) {
    const ProgramState kept;
    run_from_reset(480);
    // The opening's last timer runs from frame 135 to 494, blinking the line.
    std::vector<int> changes;
    for (size_t i = 127; i < g_press_start.size(); ++i)
        if ((g_press_start[i] == 0xC020) != (g_press_start[i - 1] == 0xC020)) changes.push_back(static_cast<int>(i));
    ASSERT_GE(changes.size(), 10u);
    for (size_t i = 1; i < changes.size(); ++i) EXPECT_EQ(changes[i] - changes[i - 1], 32) << i;
    bool drawn = false;
    for (uint16_t code : g_press_start) drawn = drawn || code == 0xC000 + 'P';
    EXPECT_TRUE(drawn) << "the line's first character shows";
}

// One step of the sequence at a phase's last sub-state with its timer at 1.
struct PhaseCase {
    int phase, sub;
    int next_phase;
};

TEST(AttractSequence, EndOfPhaseGoesOnAndPhase28WrapsTo0) {
    const ProgramState kept;
    const PhaseCase cases[] = {{0, 18, 2}, {8, 2, 10}, {18, 2, 20}, {26, 16, 28}, {28, 2, 0}};
    for (const PhaseCase& c : cases) {
        int seen_phase = -1, seen_sub = -1, first = -1;
        run_in_task(
            [&] {
                m68k_load_a5();
                a5_wb(kAttractRecord, 2);
                a5_wb(kAttractRecord + 1, static_cast<uint8_t>(c.phase));
                a5_wb(kAttractRecord + 2, static_cast<uint8_t>(c.sub));
                a5_ww(kAttractRecord + 16, 1);
                attract_first_time = 0;
                attract_step();
                seen_phase = a5_b(kAttractRecord + 1), seen_sub = a5_b(kAttractRecord + 2);
                first = attract_first_time;
            },
            40);
        EXPECT_EQ(seen_phase, c.next_phase) << "from phase " << c.phase;
        EXPECT_EQ(seen_sub, 0) << "from phase " << c.phase;
        EXPECT_EQ(first, 1) << "the opening's first-time flag";
    }
    attract_first_time = 0;
}

// Phase 20 found in a step: without the notice the opening of phase 22 starts
// in that same step (its first step runs and goes on to sub-state 4); with it,
// the notice's timer of 120 frames runs.
TEST(AttractSequence, NoticeTakesNoFramesUnlessTheVersionByteIs1) {
    const ProgramState kept;
    struct Case {
        uint8_t version;
        int phase, sub, timer;  // after the step
    };
    const Case cases[] = {{0x00, 22, 4, 16}, {0x03, 22, 4, 16}, {0x01, 20, 2, 120}};
    for (const Case& c : cases) {
        int phase = -1, sub = -1, timer = -1;
        run_in_task(
            [&] {
                m68k_load_a5();
                a5_wb(kVersionByte, c.version);
                a5_wb(kAttractRecord, 2);
                a5_wb(kAttractRecord + 1, 20);
                attract_step();
                phase = a5_b(kAttractRecord + 1), sub = a5_b(kAttractRecord + 2), timer = a5_rw(kAttractRecord + 16);
            },
            60);
        EXPECT_EQ(phase, c.phase) << "version byte " << int{c.version};
        EXPECT_EQ(sub, c.sub) << "version byte " << int{c.version};
        EXPECT_EQ(timer, c.timer) << "version byte " << int{c.version};
    }
}

// Each frame of a demonstration: the eight random words and the three
// players' input rows (current and previous).
struct DemoFrame {
    uint16_t random[8];
    uint8_t inputs[3], previous[3];
    bool operator==(const DemoFrame& o) const { return std::memcmp(this, &o, sizeof o) == 0; }
};

std::vector<DemoFrame> demonstration(uint16_t seed, int frames) {
    std::vector<DemoFrame> out;
    run_in_task(
        [&] {
            m68k_load_a5();
            for (int k = 0; k < 8; ++k) a5_ww(static_cast<uint16_t>(kRandomWords + 2 * k), seed * (k + 3));
            a5_ww(kFrameCounter, seed);
            a5_ww(kModeFrames, seed);
            a5_wb(kAttractRecord, 2);
            a5_wb(kAttractRecord + 1, 2);
            for (int i = 0; i < frames; ++i) {
                attract_step();
                DemoFrame f;
                std::memcpy(f.random, a5_ptr(kRandomWords), 16);
                std::memcpy(f.inputs, a5_ptr(kFrameInputs), 3);
                std::memcpy(f.previous, a5_ptr(kFramePrevious), 3);
                out.push_back(f);
                sleep_frames(1);
            }
        },
        frames + 40);
    return out;
}

TEST(AttractSequence, DemonstrationPlaysTheSameWayEveryTime) {
    const ProgramState kept;
    const int frames = demo_frames(0);
    const std::vector<DemoFrame> first = demonstration(0x1234, frames), second = demonstration(0xBEEF, frames);
    ASSERT_EQ(first.size(), static_cast<size_t>(frames));
    ASSERT_EQ(second.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        ASSERT_EQ(first[i], second[i]) << "frame " << i;
        // The words run on from the demonstration's frame counter, 1 in the first frame.
        for (int k = 0; k < 8; ++k) ASSERT_EQ(first[i].random[k], i + 1 + k) << "frame " << i << " word " << k;
    }
    // The script's first step plays from the first frame.
    EXPECT_EQ(first[0].inputs[0], (*kDemoScripts[0])[0].players12 >> 8);
    attract_first_time = 0;
}

// The third demonstration (phase 24, stage 10) places both camera records
// running at X 1360 and 680 with Y 0 and runs the scroll update: every cell
// of the two screens (22 rows of 35 playfield cells from X 1296, 11 rows of
// 15 background cells from X 648, from Y -80 up) holds its stage entry after
// the set-up's frame; the first play frame only adds a column where the
// camera moves. Its players, whose class records were cleared and raised by
// the game start's set-up, stand at stage 10's minimum level and equipment.
TEST(AttractSequence, TheThirdDemonstrationDrawsItsCamerasScreensAndRaisesItsPlayers) {
    const ProgramState kept;
    constexpr uint32_t kMark = 0xDEADBEEFu;
    int unchanged = -1, stage_cells = 0, layer2_cells = 0;
    uint8_t levels[3][3] = {};
    run_in_task(
        [&] {
            m68k_load_a5();
            for (uint32_t i = 0; i < kTileMapBytes; i += 4) {
                m68k_write_l(image_address(kImageScroll2Map + i), kMark);
                m68k_write_l(image_address(kImageScroll3Map + i), kMark);
            }
            a5_wb(kAttractRecord, 2);
            a5_wb(kAttractRecord + 1, 24);
            attract_step();
            unchanged = 0;
            for (int r = -5; r < -5 + 22; ++r)
                for (int c = 81; c < 81 + 35; ++c) {
                    const uint32_t want = playfield_expected(10, c, r);
                    stage_cells += want != 0x4800;
                    unchanged += m68k_read_l(image_address(playfield_place(c, r))) != want;
                }
            for (int r = -2; r < -2 + 11; ++r)
                for (int c = 20; c < 20 + 15; ++c) {
                    const uint32_t want = background_expected(10, c, r);
                    layer2_cells += want != 0x1B00;
                    unchanged += m68k_read_l(image_address(background_place(c, r))) != want;
                }
            for (int n = 0; n < 3; ++n)
                for (int f = 0; f < 3; ++f)
                    levels[n][f] = a5_b(static_cast<uint16_t>(player_record(n) + pr::kLevel + f));
        },
        40);
    EXPECT_EQ(unchanged, 0);
    EXPECT_GT(stage_cells, 0) << "our stage 10 has blocks on the demonstration's screen";
    EXPECT_GT(layer2_cells, 0);
    for (int n = 0; n < 3; ++n) {
        const int c = kAttractDemos[2].players[n].klass;
        SCOPED_TRACE(testing::Message() << "player " << n + 1 << " class " << c);
        EXPECT_EQ(levels[n][0], kStageMinimumLevel[static_cast<size_t>(c * 16 + 10)]);
        EXPECT_EQ(levels[n][1], kStageMinimumEquipment[10]);
        EXPECT_EQ(levels[n][2], kStageMinimumEquipment[16 + 10]);
    }
    attract_first_time = 0;
}

}  // namespace
}  // namespace tallowmere_test
