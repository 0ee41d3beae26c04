// A person's tour of the settings screens in the fake module's program, from
// the pad script testing/pad_scripts/settings_tour.txt: key configuration
// (the cursor moved up and back, left with decide), sound (the music turned
// down, kept with decide) and display (the next screen size, kept). The PNG frames
// show each screen's window at its place over the game's dimmed picture, the
// game's picture alone between them, and the screen size chosen afterwards.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "console/host/headless/screenshot.h"
#include "testing/harness/build_paths.h"
#include "testing/harness/program_run.h"
#include "testing/harness/run_console.h"
#include "tools/testdisc/disc_windows.h"

namespace {

int run_program(const std::vector<std::string>& args, std::string* output) {
    const harness::ProgramRun r = harness::run_program(build_paths::fakegame, args);
    *output += r.output;
    return r.exit_code;
}

std::string tour_script() {
    return (std::filesystem::path(build_paths::source_dir) / "testing" / "pad_scripts" / "settings_tour.txt")
        .string();
}

// A pixel as 0xRRGGBB.
uint32_t rgb(const console::Rgba& f, int x, int y) {
    const uint8_t* p = &f.pixels[(static_cast<size_t>(y) * f.width + x) * 4];
    return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
}

// An opaque colour of the test disc (red lowest) as the screen's 5551 shows it.
uint32_t shown(uint32_t c) {
    auto ch = [](uint32_t v) { v >>= 3; return (v << 3) | (v >> 2); };
    return ch(c & 0xFF) << 16 | ch((c >> 8) & 0xFF) << 8 | ch((c >> 16) & 0xFF);
}

constexpr uint32_t kGameBackground = 0x102163;  // the fake game's background, full screen
// The same under the menus' dimming (black at alpha 0xAA keeps 85/255 of it).
constexpr uint32_t kDimmedBackground = 0x000821;

struct Window {
    const char* what;
    int left, top, width, height;  // the frame as drawn (whole blocks of four)
};
// The screens' frames on the normal display (the module plays in display mode 3).
constexpr Window kKeyConfig{"key configuration", 114, 56, 252, 136};  // five rows and the stick line
constexpr Window kSound{"sound", 132, 41, 216, 152};
constexpr Window kDisplay{"display", 140, 80, 200, 72};

// The frame's corners show the window image's corner pieces; just outside
// them is the game's dimmed picture.
void expect_window(const console::Rgba& f, const Window& w, int vblank) {
    SCOPED_TRACE(std::string(w.what) + " at frame " + std::to_string(vblank));
    const uint32_t corner = shown(testdisc::kWinCorner);
    EXPECT_EQ(rgb(f, w.left + 3, w.top + 3), corner);
    EXPECT_EQ(rgb(f, w.left + w.width - 4, w.top + 3), corner);
    EXPECT_EQ(rgb(f, w.left + 3, w.top + w.height - 4), corner);
    EXPECT_EQ(rgb(f, w.left + w.width - 4, w.top + w.height - 4), corner);
    EXPECT_NE(rgb(f, w.left - 2, w.top + 3), corner);
    EXPECT_NE(rgb(f, w.left + w.width + 1, w.top + w.height - 4), corner);
    EXPECT_NE(rgb(f, w.left + 3, w.top + w.height + 1), corner);
}

TEST(SettingsTour, EachScreenShowsAtItsPlaceAndTheChosenSizeStays) {
    const std::string out = harness::temp_dir("tour");
    std::string text;
    ASSERT_EQ(run_program({"--disc", harness::test_disc_dir(), "--memstick", out + "/ms", "--screenshot-every", "4",
                           "--out", out, "--pad-script", tour_script()},
                          &text),
              0)
        << text;
    auto frame = [&](int vblank) {
        console::Rgba f;
        std::string error;
        EXPECT_TRUE(console::png_read(out + "/frame_" + std::to_string(vblank) + ".png", &f, &error)) << error;
        return f;
    };

    // The game alone before, between and after the screens.
    for (int v : {44, 100, 188}) {
        const console::Rgba f = frame(v);
        ASSERT_EQ(f.width, 480) << v;
        EXPECT_EQ(rgb(f, 20, 60), kGameBackground) << v;
        EXPECT_EQ(rgb(f, kSound.left + 3, kSound.top + 3), kGameBackground) << v;
    }

    // Key configuration: the cursor bar on the leave row, then on the
    // defaults row above it after UP, back after DOWN.
    const uint32_t cursor = shown(testdisc::kWinItemSelected), bar = shown(testdisc::kWinItem);
    const int row_x = kKeyConfig.left + 10 + 29 + 20, leave_y = kKeyConfig.top + 112 + 6, defaults_y = leave_y - 16;
    const struct {
        int vblank;
        bool on_leave;
    } key_frames[] = {{64, true}, {76, false}, {84, true}};
    for (const auto& k : key_frames) {
        const console::Rgba f = frame(k.vblank);
        expect_window(f, kKeyConfig, k.vblank);
        EXPECT_EQ(rgb(f, row_x, leave_y), k.on_leave ? cursor : bar) << k.vblank;
        EXPECT_EQ(rgb(f, row_x, defaults_y), k.on_leave ? bar : cursor) << k.vblank;
    }

    // Sound: the window with its two gauges (their frames' colour); the
    // music's fill, full at the opening, ends short of 80% after the hold.
    const int fill_x = kSound.left + 10 + 7 + 150, fill_y = kSound.top + 62 + 4;
    for (int v : {124, 160}) {
        const console::Rgba f = frame(v);
        expect_window(f, kSound, v);
        EXPECT_EQ(rgb(f, kSound.left + 10 + 100, kSound.top + 62), shown(0xFF0080F0)) << v;
        EXPECT_EQ(rgb(f, kSound.left + 10 + 100, kSound.top + 110), shown(0xFF0080F0)) << v;
        if (v == 124) {
            EXPECT_EQ(rgb(f, fill_x, fill_y), shown(testdisc::kWinGaugeFill));
        } else {
            EXPECT_NE(rgb(f, fill_x, fill_y), shown(testdisc::kWinGaugeFill));
            EXPECT_EQ(rgb(f, kSound.left + 10 + 7 + 64, fill_y), shown(testdisc::kWinGaugeFill));  // its middle
        }
    }

    // Display: the window; behind it the picture takes the new size at once
    // (the full-screen picture's left edge turns black), and keeps it after.
    const console::Rgba before = frame(208), after = frame(220);
    expect_window(before, kDisplay, 208);
    expect_window(after, kDisplay, 220);
    EXPECT_EQ(rgb(before, 20, 60), kDimmedBackground);
    EXPECT_EQ(rgb(after, 20, 60), 0u);
    const console::Rgba kept = frame(240);
    EXPECT_EQ(rgb(kept, 20, 60), 0u);
    EXPECT_EQ(rgb(kept, 240, 60), kGameBackground);
    EXPECT_EQ(rgb(kept, kDisplay.left + 3, kDisplay.top + 3), kGameBackground);  // the window has gone
}

}  // namespace
