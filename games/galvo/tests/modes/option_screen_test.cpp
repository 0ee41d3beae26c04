// The option screen as a task with scripted presses: the cursor wraps over
// nine items without the extra word and ten with it, the difficulty stops at
// its limits, the sound test's number wraps between 45 and 1, and START
// keeps the settings in the GALVO edition's stored copy whatever edition
// runs.
#include <gtest/gtest.h>

#include <vector>

#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/modes/title_menu.h"
#include "games/galvo/tests/modes/flow_fixture.h"

namespace galvo {
namespace {

constexpr uint16_t kDown = 0x4000, kUp = 0x1000, kLeft = 0x8000, kRight = 0x2000, kStart = 0x0800;

struct Press {
    int frame;
    uint16_t bits;
};
const std::vector<Press>* g_script = nullptr;
std::vector<int> g_cursors;
int g_sound_test_max, g_sound_test_min;

class OptionScreenTest : public FlowTest {
protected:
    // Runs the screen with the presses; the cursor seen each frame.
    void run(const std::vector<Press>& script) {
        g_script = &script;
        g_cursors.clear();
        g_sound_test_max = 0, g_sound_test_min = 99;
        run_flow([&] {
            run_slot0_task(
                [] {
                    option_screen_run();
                    task_end();
                },
                3000,
                [] {
                    for (int frame = 1;; ++frame) {
                        pad_states[0].pressed = 0;
                        for (const Press& p : *g_script)
                            if (p.frame == frame) pad_states[0].pressed = p.bits;
                        g_cursors.push_back(option_state.cursor);
                        g_sound_test_max = std::max<int>(g_sound_test_max, option_state.sound_test);
                        g_sound_test_min = std::min<int>(g_sound_test_min, option_state.sound_test);
                        task_sleep(1);
                    }
                },
                slot_after_);
        });
        g_script = nullptr;
    }
    static std::vector<Press> downs(int n, int from, int then_start) {
        std::vector<Press> p;
        for (int i = 0; i < n; ++i) p.push_back({from + 4 * i, kDown});
        p.push_back({then_start, kStart});
        return p;
    }
    static uint8_t& option(int byte) { return engine_records.current_options.bytes[byte]; }
};

TEST_F(OptionScreenTest, TheCursorReachesTheTenthItemOnlyWithTheExtraWord) {
    for (bool extra : {false, true}) {
        option(42) = extra ? 1 : 0, option(43) = 0;
        run(downs(12, 100, 200));
        int highest = 0;
        for (int c : g_cursors) highest = std::max(highest, c);
        EXPECT_EQ(highest, extra ? 10 : 9) << (extra ? "with" : "without") << " the extra word";
        // Twelve downs from item 1: item 13 - 9 = 4 without it, 13 - 10 = 3 with it.
        EXPECT_EQ(g_cursors[180], extra ? 3 : 4);
    }
    option(42) = 0;
    run({{100, kUp}, {200, kStart}});
    EXPECT_EQ(g_cursors[150], 9) << "up from item 1 wraps to the last";
}

TEST_F(OptionScreenTest, TheDifficultyStopsAtItsLimits) {
    option(32) = 5;
    std::vector<Press> p;
    for (int i = 0; i < 5; ++i) p.push_back({100 + 4 * i, kRight});
    p.push_back({200, kStart});
    run(p);
    EXPECT_EQ(option(32), 7);
    p.clear();
    for (int i = 0; i < 10; ++i) p.push_back({100 + 4 * i, kLeft});
    p.push_back({200, kStart});
    run(p);
    EXPECT_EQ(option(32), 0);
}

TEST_F(OptionScreenTest, TheSoundTestsNumberWrapsBetween45And1) {
    std::vector<Press> p = {{100, kDown}, {104, kDown}, {108, kDown}, {112, kDown}, {120, kLeft}, {200, kStart}};
    run(p);
    EXPECT_EQ(g_sound_test_max, 45) << "left from 1";
    p = {{100, kDown}, {104, kDown}, {108, kDown}, {112, kDown}, {120, kLeft}, {124, kRight}, {128, kRight},
         {200, kStart}};
    run(p);
    EXPECT_EQ(option_state.sound_test, 2) << "45, then 1, then 2";
}

TEST_F(OptionScreenTest, StartKeepsTheSettingsInTheGalvoEditionsStoredCopy) {
    edition_byte = 2;
    option(32) = 2;
    engine_records.stored[0].options.bytes[32] = 6;
    engine_records.stored[2].options.bytes[32] = 4;
    run({{100, kRight}, {200, kStart}});
    EXPECT_EQ(engine_records.stored[0].options.bytes[32], 3) << "the GALVO edition's copy";
    EXPECT_EQ(engine_records.stored[2].options.bytes[32], 4) << "the running edition's stays";
}

}  // namespace
}  // namespace galvo
