// The option screen as a task with scripted presses: the cursor wraps over
// nine items without the extra word and ten with it, the difficulty stops at
// its limits, the sound test's number wraps between 45 and 1, and START
// keeps the settings in the GALVO edition's stored copy whatever edition
// runs; its draw shows the markers of items 8 and 9 and runs neither item;
// its two image lists put its font file's pages on the text layer's pages.
#include <gtest/gtest.h>

#include <vector>

#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/modes/title_menu.h"
#include "games/galvo/engine/text/font_pages.h"
#include "games/galvo/engine/video/vram.h"
#include "games/galvo/tests/modes/flow_fixture.h"

namespace galvo {
namespace {

constexpr uint16_t kDown = 0x4000, kUp = 0x1000, kLeft = 0x8000, kRight = 0x2000, kStart = 0x0800;
constexpr uint16_t kCross = 0x0040;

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

// The draw with the cursor on item 8 or 9 and a cross just pressed: both
// markers (x 248, rows 98 and 85) in attribute 0x2A, the cursor's label in
// 0x2E, and no frame passes (neither the button configuration nor the card
// screen opens from the draw).
TEST_F(OptionScreenTest, TheDrawShowsTheMarkersOfItems8And9AndRunsNeither) {
    static int g_cursor;
    static bool g_returned;
    static uint32_t g_frames;
    run_flow([&] {
        for (int cursor : {8, 9}) {
            g_cursor = cursor, g_returned = false, g_frames = 0;
            run_as_task(
                [] {
                    pad_states[0].pressed = kCross;
                    const uint32_t before = frame_counter;
                    option_screen_draw(g_cursor);
                    g_frames = frame_counter - before;
                    g_returned = true;
                    pad_states[0].pressed = 0;
                    task_end();
                },
                60);
            SCOPED_TRACE(testing::Message() << "cursor " << cursor);
            EXPECT_TRUE(g_returned) << "the draw comes back";
            EXPECT_EQ(g_frames, 0u) << "within its frame";
            for (const int entry : {234, 236}) {
                const TextEntry& marker = text_entries[entry];
                EXPECT_NE(marker.page, 0) << "marker " << entry;
                EXPECT_EQ(marker.x, 248) << "marker " << entry;
                EXPECT_EQ(marker.y, 256 - (entry == 234 ? 98 : 85)) << "marker " << entry;
                EXPECT_EQ(marker.attribute, 0x2A) << "marker " << entry;
            }
            EXPECT_EQ(text_entries[10 * cursor].attribute, 0x2E) << "the cursor's label";
        }
    });
}

// The screen's set-up uploads its font file (our font's text page, then its
// tile page, as the disc holds it) through its two image lists onto the
// text layer's pages at (832, 256) and (768, 256), their first 208 lines.
TEST_F(OptionScreenTest, ItsTwoImageListsPutItsFontFilesPagesOnTheTextPages) {
    const int slots[2] = {16 + (kTextPageX - 64) / 64, 16 + (kTilePageX - 64) / 64};
    Kept pages;
    for (int s : slots) pages.keep_bytes(vram_page(s), kPageBytes), std::memset(vram_page(s), 0, kPageBytes);
    run({{100, kStart}});
    static uint16_t text_page[kFontPageLines * 64], tile_page[kFontPageLines * 64];
    font_pages_make(text_page, tile_page);
    const uint16_t* want[2] = {text_page, tile_page};
    for (int i = 0; i < 2; ++i) {
        int differ = 0, inked = 0;
        for (int r = 0; r < kFontPageLines; ++r)
            for (int c = 0; c < 64; ++c) {
                const uint16_t got = vram_page(slots[i])[vram_swizzle_index(c, r)];
                differ += got != want[i][r * 64 + c];
                inked += got != 0;
            }
        EXPECT_EQ(differ, 0) << (i == 0 ? "the text page" : "the tile page");
        EXPECT_GT(inked, 1000) << (i == 0 ? "the text page" : "the tile page");
    }
    pages.restore();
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
