// The event gate through the object pass: variant 0 opens once the stage
// event is raised, slides 50 pixels (one a frame) with its sound and
// vibration, raises $1F9F once and stays; the second variant waits as well
// until its +0x07 is cleared.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/machinery/event_gate.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"
#include "games/morevant/tests/support/sound_command_observer.h"

namespace morevant::test {
namespace {

constexpr uint16_t kX = 0x0300;

// Filled once per object pass, so entry i of xs and opened belongs to frame i + 1; sounds and
// vibrations instead carry their frame as the first of each pair.
struct GateSeen {
    int frame = 0;
    uint32_t slot = 0;
    std::vector<uint16_t> xs;
    std::vector<uint8_t> opened;
    std::vector<std::pair<int, int>> sounds, vibrations;
    // A plain function pointer, so a test's hook cannot capture and reaches its data through gs().
    void (*each)() = nullptr;
};
GateSeen& gs() {
    static GateSeen s;
    return s;
}

class GateRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        // The record is static and outlives a test, so each test starts from a fresh one.
        gs() = GateSeen{};
        video.rumble_queue = 0;
        each_frame() = [] {
            GateSeen& s = gs();
            ++s.frame;
            // Runs after the frame's pass: what a hook changes in frame n is first seen by the
            // gate in frame n + 1.
            if (s.each != nullptr) s.each();
            if (video.rumble_queue != 0) s.vibrations.emplace_back(s.frame, video.rumble_queue);
            // Emptied after reading, so one request is recorded in one frame only.
            video.rumble_queue = 0;
            s.xs.push_back(obj::at_w(s.slot, obj::kX));
            s.opened.push_back(cells::b(kGateOpened));
        };
        // Sounds are sent during the pass, before the frame hook counts it, hence the + 1 to name
        // the same frame as the other records.
        sound_command_observer = [](int32_t c) { gs().sounds.emplace_back(gs().frame + 1, c & 0xFF); };
    }
    void TearDown() override {
        // The observer is global; left set, it would go on recording in later tests.
        sound_command_observer = nullptr;
        video.rumble_queue = 0;
        EnemyRunTest::TearDown();
    }
    static void gate(uint8_t variant) {
        stage_start();
        step_script(0x21, 0xB8, 0x2400, {8});
        step_script(0x21, 0xBA, 0x2410, {8});
        cells::b(kStageEvents) = 0;
        cells::b(kGateOpened) = 0;
        gs().slot = place(kEventGateType, variant, kX, 0x0100);
    }
};

// The event raised at frame 10.
TEST_F(GateRunTest, AGateOpensOnTheStageEventSlidesFiftyPixelsAndTellsItOnce) {
    test_program().arm = [] {
        gate(0);
        gs().each = [] {
            if (gs().frame == 10) cells::b(kStageEvents) = 1;
        };
    };
    run_fresh(100);
    const GateSeen& s = gs();
    // Turns a frame number, counted from 1, into an index: frame 11 is entry 10.
    const auto at = [&s](int frame) { return static_cast<size_t>(frame - 1); };
    EXPECT_EQ(s.xs[at(11)], kX);  // frame 11 sees the event
    std::vector<std::pair<int, int>> slides;
    for (const auto& p : s.sounds)
        if (p.second == 0x48) slides.push_back(p);
    ASSERT_EQ(slides.size(), 1u);
    EXPECT_EQ(slides[0].first, 11);
    ASSERT_EQ(s.vibrations.size(), 1u);
    EXPECT_EQ(s.vibrations[0], std::make_pair(11, 26));
    EXPECT_EQ(s.xs[at(12)], kX + 1);
    // The first pixel comes in frame 12, so the fiftieth falls in frame 11 + 50 = 61, the frame
    // that also raises kGateOpened.
    EXPECT_EQ(s.xs[at(61)], kX + 50);
    EXPECT_EQ(s.opened[at(60)], 0);
    EXPECT_EQ(s.opened[at(61)], 1);
    EXPECT_EQ(s.xs.back(), kX + 50);
    EXPECT_EQ(s.opened.back(), 1);
}

TEST_F(GateRunTest, TheSecondVariantWaitsUntilItsParameterIsCleared) {
    test_program().arm = [] {
        gate(1);
        cells::b(kStageEvents) = 1;
        gs().each = [] {
            if (gs().frame == 30) obj::at(gs().slot, obj::kParameter) = 0;
        };
    };
    run_fresh(90);
    const GateSeen& s = gs();
    EXPECT_EQ(s.xs[29], kX);
    // Entry 30 is frame 31, the first pass to find the parameter cleared; the slide starts one
    // frame later, as in variant 0, and ends in frame 81, within the 90 run.
    EXPECT_EQ(s.xs[30], kX);
    EXPECT_EQ(s.xs[31], kX + 1);
    EXPECT_EQ(s.xs.back(), kX + 50);
}

}  // namespace
}  // namespace morevant::test
