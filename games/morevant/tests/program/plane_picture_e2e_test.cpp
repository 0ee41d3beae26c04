// The mode-7 stages' plane as a person sees it: the program run on the test
// disc, "game start" from the title, then stage 3 (the turning stage) and
// stage 4 each started as a clear walk's end starts it. Once the player has
// come down onto the plane's floor (y 0x180) the frame shown is kept. Under
// the status display the plane's empty metatile shows nothing, then the floor,
// 64 pixels of the plane thick, fills whole rows of the frame in the colours
// our palette gives the floor metatile's pixels (colours 1-3 of its palette
// row: 0x10 on stage 3, 0x30 on stage 4), and under it the plane is empty
// again.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/host/headless/headless_testhooks.h"
#include "games/morevant/data/writer/video_tables.h"
#include "games/morevant/data/writer/plane_source.h"
#include "games/morevant/tests/program/program_fixture.h"
#include "testing/harness/run_console.h"

namespace morevant::test {
namespace {

constexpr uint32_t kPalette = 0xF400;  // the game's 256 colour words
constexpr uint8_t kPlaneStages[2] = {3, 4};
// The status display's rows of the frame (above them nothing of the plane is
// checked).
constexpr int kBelowStatus = 48;

struct Shown {
    bool played = false;
    console::Rgba picture;
    std::array<uint16_t, 3> floor_colours{};  // the floor pixels' colours 1-3
    std::string log;
};

void play(bool& title, std::array<Shown, 2>& seen) {
    if (!game_start_from_the_title()) return;
    title = true;
    for (size_t i = 0; i < 2; ++i) {
        Shown& p = seen[i];
        const uint8_t s = kPlaneStages[i];
        p.played = start_the_stage_as_a_clear_walk_does(s, &p.log);
        if (!p.played) continue;
        frames(60);
        const uint32_t at = vcount() + 2;
        console::test::capture_at_vblank(at);
        frames(4);
        p.picture = console::test::shown_at(at);
        // The floor metatile's palette (the stage's half of the table) in the
        // colour number's low seven bits; its pixels are colours 1-3 of it.
        const uint8_t row = writer::metatile_palette((s == 3 ? 0 : 0x40) + writer::kFloorBlock) & 0x7F;
        for (uint32_t c = 0; c < 3; ++c) {
            const uint32_t a = kPalette + 2 * (row + 1 + c);
            p.floor_colours[c] = static_cast<uint16_t>(wram(a) | wram(a + 1) << 8);
        }
    }
    for (;;) frame();
}

bool lit(const console::Rgba& p, int x, int y) {
    const size_t i = 4 * (static_cast<size_t>(y) * p.width + x);
    return p.pixels[i] != 0 || p.pixels[i + 1] != 0 || p.pixels[i + 2] != 0;
}

int lit_in_row(const console::Rgba& p, int y) {
    int n = 0;
    for (int x = 0; x < p.width; ++x) n += lit(p, x, y);
    return n;
}

// A pixel near one of the floor's colours as the display shows them: 5 bits a
// channel widened to 8, the plane's quads drawn at brightness 240 of 255.
bool floor_coloured(const console::Rgba& p, int x, int y, const std::array<uint16_t, 3>& colours) {
    const size_t i = 4 * (static_cast<size_t>(y) * p.width + x);
    for (uint16_t c : colours) {
        bool near = true;
        for (int k = 0; k < 3; ++k) {
            const int want = ((c >> (5 * k)) & 31) * 240 / 31;
            near = near && std::abs(int{p.pixels[i + k]} - want) <= 24;
        }
        if (near) return true;
    }
    return false;
}

TEST(MorevantPlanePicture, TheModeSevenStagesDrawTheirFloorUnderThePlayer) {
    bool title = false;
    std::array<Shown, 2> seen;
    ProgramConfig p;
    p.out = harness::temp_dir("morevant-plane-picture");
    p.frames = 4000;
    const console::RunResult r = run_program_in_process(p, [&title, &seen] { play(title, seen); });
    ASSERT_TRUE(title) << r.message;
    for (size_t i = 0; i < 2; ++i) {
        const Shown& s = seen[i];
        SCOPED_TRACE(testing::Message() << "stage " << int{kPlaneStages[i]});
        ASSERT_TRUE(s.played) << s.log;
        const console::Rgba& pic = s.picture;
        ASSERT_GT(pic.width, 0) << "the frame was kept";
        // The first row under the status display that the plane fills.
        int top = kBelowStatus;
        while (top < pic.height && lit_in_row(pic, top) == 0) ++top;
        ASSERT_LT(top, pic.height) << "the floor is drawn";
        int bottom = top;
        while (bottom < pic.height && lit_in_row(pic, bottom) == pic.width) ++bottom;
        // 64 pixels of the plane: one game row is one display row or a little
        // more.
        const int rows = bottom - top;
        EXPECT_GE(rows, 64) << "the floor fills whole rows, rows " << top << "-" << bottom;
        EXPECT_LE(rows, 64 * pic.height / 224) << "and is as thick as the floor";
        EXPECT_LT(bottom, pic.height) << "the plane under the floor is empty again";
        if (bottom < pic.height) { EXPECT_EQ(lit_in_row(pic, bottom + 2), 0); }
        int coloured = 0, counted = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < pic.width; ++x, ++counted) coloured += floor_coloured(pic, x, y, s.floor_colours);
        EXPECT_GE(coloured * 10, counted * 9) << "the floor's pixels in its colours: " << coloured << " of " << counted;
    }
}

}  // namespace
}  // namespace morevant::test
