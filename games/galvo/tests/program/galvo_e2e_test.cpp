// The program `galvo` run headless on the test disc as a person runs it: a
// minute of frames (3600) with nothing at the pad, in which the attract
// cycle shows its title with the blinking prompt and then its demonstration,
// two computer fighters fighting on the battle screen of stage 0, and after
// which it ends cleanly without having left for another program; and ten
// seconds in which it finds every sound file it loads on the disc.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "console/host/headless/screenshot.h"
#include "console/kernel/run.h"
#include "games/galvo/tests/program/headless_run.h"
#include "testing/harness/frames.h"

namespace {

constexpr int kFrames = 3600;
constexpr int kEvery = 100;

// The picture is 384 x 240. On a new stick the display mode is 3 and the
// screen size full screen: the picture's lines 12 to 231 (12 cut at the top,
// 8 at the bottom) fill the whole 480 x 272 screen, so a point (x, y) of the
// picture lies at (x * 480 / 384, (y - 12) * 272 / 220).
constexpr int kCutTop = 12, kShownLines = 240 - 12 - 8;
struct Box {
    int x0, y0, x1, y1;  // picture pixels
};
int screen_x(int x) { return x * 480 / 384; }
int screen_y(int y) { return (y - kCutTop) * 272 / kShownLines; }

struct Colour {
    uint8_t r, g, b;
};
// Pixels of the box within 12 of the colour in each channel.
int pixels_of(const console::Rgba& f, const Box& b, Colour c) {
    int n = 0;
    const auto near = [](int a, int e) { return a - e <= 12 && e - a <= 12; };
    for (int y = std::max(0, screen_y(b.y0)); y < std::min(f.height, screen_y(b.y1)); ++y) {
        for (int x = std::max(0, screen_x(b.x0)); x < std::min(f.width, screen_x(b.x1)); ++x) {
            const uint8_t* p = &f.pixels[(size_t(y) * f.width + x) * 4];
            if (near(p[0], c.r) && near(p[1], c.g) && near(p[2], c.b)) ++n;
        }
    }
    return n;
}
int area(const Box& b) { return (screen_x(b.x1) - screen_x(b.x0)) * (screen_y(b.y1) - screen_y(b.y0)); }

// What the battle screen shows (engine/battle/, the demonstration's stage of
// data/writer/, our stage 0 in this run): a dawn sky over hills and houses and
// a ground strip, the two vitality bars in the text layer from y 40 to 48
// (side 0 from x 32 to 160, side 1 from 208 to 336; our glyphs: the bar
// yellow, its back dark red), and the fighters: our figure with a head of skin
// colour, side 0's body red and side 1's blue. The screen shows 5 bits a
// channel (c * 255 / 31).
constexpr Colour five(int r, int g, int b) {
    return Colour{uint8_t(r * 255 / 31), uint8_t(g * 255 / 31), uint8_t(b * 255 / 31)};
}
constexpr Box kBars[2] = {{34, 41, 158, 47}, {210, 41, 334, 47}};
constexpr Colour kBarColour = five(31, 28, 6), kBarBackColour = five(14, 2, 2);
// The sky above the hills.
constexpr Box kSky{0, 60, 384, 140};
constexpr Box kPicture{0, 12, 384, 232};
constexpr Colour kSkin = five(30, 22, 16), kBody[2] = {five(26, 4, 4), five(4, 10, 26)};
// The title's prompt (the text layer's entries from x 124, the script's y 80:
// the picture's rows 176 to 192, 8 lines up).
constexpr Box kPrompt{124, 164, 208, 188};

int lit_pixels(const console::Rgba& f, const Box& b) {
    int n = 0;
    for (int y = std::max(0, screen_y(b.y0)); y < std::min(f.height, screen_y(b.y1)); ++y)
        for (int x = std::max(0, screen_x(b.x0)); x < std::min(f.width, screen_x(b.x1)); ++x) {
            const uint8_t* p = &f.pixels[(size_t(y) * f.width + x) * 4];
            if (p[0] + p[1] + p[2] > 60) ++n;
        }
    return n;
}

TEST(GalvoProgram, RunsAMinuteOfFramesHeadlessThroughTheAttractCycle) {
    const galvo::RunFolder folder("galvo_run");
    const std::string& out = folder.path;
    const harness::ProgramRun r = galvo::run_headless(out, kFrames, kEvery);
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("ran " + std::to_string(kFrames) + " frames"), std::string::npos) << r.output;

    int battle_frames = 0, with_bodies[2] = {0, 0}, heads = 0, prompts = 0, first_battle = 0;
    std::set<std::vector<uint8_t>> pictures;
    for (int v = kEvery; v <= kFrames; v += kEvery) {
        console::Rgba f;
        ASSERT_TRUE(harness::read_frame(out, v, &f)) << "frame " << v;
        pictures.insert(f.pixels);
        const auto bar = [&](int s) {
            return pixels_of(f, kBars[s], kBarColour) + pixels_of(f, kBars[s], kBarBackColour) > area(kBars[s]) * 9 / 10;
        };
        const bool battle = bar(0) && bar(1);
        if (!battle) {
            // The title stands about frames 500 to 2000, its prompt 60 frames
            // shown, 30 hidden; its letters (our font's) light a tenth of
            // the box at least.
            if (v < 2000 && lit_pixels(f, kPrompt) > area(kPrompt) / 10) ++prompts;
            continue;
        }
        if (first_battle == 0) first_battle = v;
        ++battle_frames;
        EXPECT_GT(lit_pixels(f, kSky), area(kSky) / 2) << "the stage's planes behind the fight, frame " << v;
        for (int s = 0; s < 2; ++s)
            if (pixels_of(f, kPicture, kBody[s]) > 200) ++with_bodies[s];
        if (pixels_of(f, kPicture, kSkin) > 60) ++heads;
    }
    EXPECT_GE(prompts, 2) << "the title's blinking prompt";
    EXPECT_GE(battle_frames, 3) << "the demonstration's battle screen";
    EXPECT_GT(first_battle, 2000) << "after the title";
    EXPECT_GE(heads, battle_frames / 2) << "the fighters stand on it";
    EXPECT_EQ(std::min(with_bodies[0], with_bodies[1]), battle_frames) << "both, in every one";
    EXPECT_GE(pictures.size(), 5u) << "the picture changes";

    console::ProgramStartRecord start;
    EXPECT_FALSE(console::read_program_start(out + "/state", &start)) << "the module left for " << start.path;
}

// The console names every file the program looks for and does not find
// ("<path>: not on the disc"): the sound files the engine and the shell load
// (the bank files under SND/, the music file and the effect bank) are all on
// the test disc.
TEST(GalvoProgram, FindsEverySoundFileItLoadsOnTheTestDisc) {
    const galvo::RunFolder folder("galvo_sound_files");
    const std::string& out = folder.path;
    const harness::ProgramRun r = galvo::run_headless(out, 600);
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("ran 600 frames"), std::string::npos) << r.output;
    galvo::for_each_line(r.output, [](const std::string& line) {
        if (line.find("not on the disc") == std::string::npos) return;
        const std::string path = line.substr(0, line.find(": not on the disc"));
        const char* const kSoundFiles[] = {"/SND/", "BGM.DAT", "SE.DAT", ".S00", ".VB"};
        EXPECT_TRUE(std::none_of(std::begin(kSoundFiles), std::end(kSoundFiles),
                                 [&](const char* s) { return path.find(s) != std::string::npos; }))
            << "a sound file the program looked for: " << line;
    });
}

}  // namespace
