// The stage's sprites as a person sees them: the program run on the test
// disc, "game start" from the title, stage 0 in play once its start picture
// has gone. The frame shown is kept; where the player's object stands (its
// position less the camera's) the frame shows the player's figure in the
// colours its sprite row takes (colours 1-3 of row 8, the figure's outline,
// body and face), and those pixels are lit, not near black, so that the
// figure stands out on the stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/host/headless/headless_testhooks.h"
#include "games/morevant/data/writer/scene_sprite_tiles.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/tests/program/program_fixture.h"
#include "testing/harness/run_console.h"

namespace morevant::test {
namespace {

constexpr uint32_t kPalette = 0xF400;  // the game's 256 colour words
constexpr uint32_t kSpriteRow = 8;     // the player's sprite palette row
constexpr uint32_t kCameraX = 0x15DD, kCameraY = 0x15E1;

uint16_t wram_word(uint32_t a) { return static_cast<uint16_t>(wram(a) | wram(a + 1) << 8); }

struct Shown {
    bool played = false;
    std::string log;
    console::Rgba picture;
    int screen_x = 0, screen_y = 0;  // the player's object less the camera
    std::array<uint16_t, 3> figure_colours{};
};

void play(Shown& s) {
    if (!game_start_from_the_title()) {
        s.log = "no title menu";
        return;
    }
    s.played = start_the_stage_as_a_clear_walk_does(0, &s.log);
    if (!s.played) return;
    frames(30);
    const uint32_t at = vcount() + 2;
    console::test::capture_at_vblank(at);
    // The position and colours read at the frame that is kept.
    until([at] { return vcount() >= at; }, 4);
    const uint32_t player = obj::slot(0);
    s.screen_x = static_cast<int16_t>(wram_word(player + obj::kX) - wram_word(kCameraX));
    s.screen_y = static_cast<int16_t>(wram_word(player + obj::kY) - wram_word(kCameraY));
    for (uint32_t c = 0; c < 3; ++c) s.figure_colours[c] = wram_word(kPalette + 2 * (16 * kSpriteRow + 1 + c));
    frames(4);
    s.picture = console::test::shown_at(at);
    for (;;) frame();
}

int channel(uint16_t colour, int k) { return ((colour >> (5 * k)) & 31) * 255 / 31; }

// A pixel near one of the figure's colours as the display shows them (5 bits
// a channel widened to 8) and lit: its brightest channel at least half on.
bool figure_pixel(const console::Rgba& p, int x, int y, const std::array<uint16_t, 3>& colours) {
    const size_t i = 4 * (static_cast<size_t>(y) * p.width + x);
    const int brightest = std::max({int{p.pixels[i]}, int{p.pixels[i + 1]}, int{p.pixels[i + 2]}});
    if (brightest < 128) return false;
    for (uint16_t c : colours) {
        bool near = true;
        for (int k = 0; k < 3; ++k) near = near && std::abs(int{p.pixels[i + k]} - channel(c, k)) <= 24;
        if (near) return true;
    }
    return false;
}

TEST(MorevantSpritePicture, ThePlayersFigureIsDrawnWhereItStandsInLitColours) {
    Shown s;
    ProgramConfig p;
    p.out = harness::temp_dir("morevant-sprite-picture");
    p.frames = 3000;
    const console::RunResult r = run_program_in_process(p, [&s] { play(s); });
    ASSERT_TRUE(s.played) << s.log << " " << r.message;
    const console::Rgba& pic = s.picture;
    ASSERT_GT(pic.width, 0) << "the frame was kept";
    // The figure's colours themselves are lit: each has a channel of at least
    // 16 of 31.
    for (uint16_t c : s.figure_colours)
        EXPECT_GE(std::max({channel(c, 0), channel(c, 1), channel(c, 2)}), 16 * 255 / 31) << std::hex << c;
    // The game's 256 x 224 view on the frame; the player's pieces stand
    // within 32 game pixels of its position across and 48 above it.
    auto to_x = [&](int gx) { return std::clamp(gx * pic.width / 256, 0, pic.width - 1); };
    auto to_y = [&](int gy) { return std::clamp(gy * pic.height / 224, 0, pic.height - 1); };
    int figure = 0;
    for (int y = to_y(s.screen_y - 48); y <= to_y(s.screen_y + 16); ++y)
        for (int x = to_x(s.screen_x - 32); x <= to_x(s.screen_x + 32); ++x) figure += figure_pixel(pic, x, y, s.figure_colours);
    // One 16 x 16 piece of the figure at one display pixel a game pixel at
    // least.
    EXPECT_GE(figure, static_cast<int>(writer::scene_figure_pixels()))
        << "lit figure pixels around the player at " << s.screen_x << "," << s.screen_y << ": " << figure;
}

}  // namespace
}  // namespace morevant::test
