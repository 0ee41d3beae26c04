// The stage's sprites as a person sees them: the program run on the test
// disc, "game start" from the title, stage 0 in play once its start picture
// has gone. The frame shown is kept; where the player's object stands (its
// position less the camera's) the frame shows the player's figure in the
// colours its sprite row takes (colours 1-3 of row 8, the figure's outline,
// body and face), and those pixels are lit, not near black, so that the
// figure stands out on the stage. An enemy met further on is drawn in the
// lit colours of a row of its own, which the player's flash leaves alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/host/headless/headless_testhooks.h"
#include "games/morevant/data/writer/scene_sprite_tiles.h"
#include "games/morevant/data/writer/sprite_frame_sources.h"
#include "games/morevant/data/writer/video_tables.h"
#include "games/morevant/port/video/video_state.h"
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

// "game start" from the title and stage 0 in play; false (and the log) when
// either does not come.
bool into_stage_zero(std::string* log) {
    if (!game_start_from_the_title()) {
        *log = "no title menu";
        return false;
    }
    return start_the_stage_as_a_clear_walk_does(0, log);
}

// The frame two vertical blanks on is kept; the returned count names it, and
// the program has run up to it.
uint32_t keep_a_frame() {
    const uint32_t at = vcount() + 2;
    console::test::capture_at_vblank(at);
    until([at] { return vcount() >= at; }, 4);
    return at;
}

void play(Shown& s) {
    s.played = into_stage_zero(&s.log);
    if (!s.played) return;
    frames(30);
    const uint32_t at = keep_a_frame();
    // The position and colours read at the frame that is kept.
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

// An enemy on the stage as a person sees it, the player walking right until
// one comes onto the screen: its sprite's pieces name a row of their own (not
// the player's), that row's colours 1-3 are our lit enemy colours, the frame
// shows pixels of them where the piece stands, and the flash of the player's
// row, which fills it with one dark and then one light colour, leaves the
// enemy's row as it was. The flash is started as the special attacks' screen
// effect starts it: its frame count set, its pick byte dark, then light.
constexpr uint32_t kSpriteTable = 0xF100;
// The flash of the player's row: its frames left, and the byte of slot 52's
// screen effect that picks each frame's fill (1-2 light, 3-6 dark).
constexpr uint32_t kFlashLeft = 0x14EB, kFlashPick = 0x11A5;

struct EnemyShown {
    bool played = false, found = false;
    std::string log;
    console::Rgba picture;
    int piece_x = 0, piece_y = 0;  // the enemy's piece on the screen
    uint32_t piece_row = 0;
    std::array<uint16_t, 3> enemy_colours{};
    int flash_frames = 0, player_row_changed = 0, enemy_row_changed = 0;
};

uint16_t row_colour(uint32_t row, uint32_t c) { return wram_word(kPalette + 2 * (16 * row + c)); }

// The first sprite entry on the screen whose palette is not the player's.
bool enemy_piece(EnemyShown& s) {
    for (uint32_t e = 0; e < 128; ++e) {
        const uint32_t at = kSpriteTable + 4 * e;
        const int y = wram(at + 1);
        const uint32_t row = (wram(at + 3) >> 1) & 7;
        const bool x_bit8 = (wram(kSpriteHighTable + e / 4) >> (2 * (e % 4)) & 1) != 0;
        const int x = wram(at) - (x_bit8 ? 256 : 0);
        // A piece whole on the screen, clear of its edges.
        if (y < 16 || y >= 0xC0 || x < 16 || x >= 224 || row == 0) continue;
        s.piece_x = x, s.piece_y = y, s.piece_row = row;
        return true;
    }
    return false;
}

void play_to_an_enemy(EnemyShown& s) {
    s.played = into_stage_zero(&s.log);
    if (!s.played) return;
    // Walking right along the stage until an enemy comes onto the screen.
    console::test::pad_hold(console::ctrl::kRight, vcount() + 1);
    s.found = until([&s] { return enemy_piece(s); }, 1500);
    console::test::pad_hold(0, vcount() + 1);
    if (!s.found) return;
    const uint32_t at = keep_a_frame();
    enemy_piece(s);
    for (uint32_t c = 0; c < 3; ++c) s.enemy_colours[c] = row_colour(8 + s.piece_row, 1 + c);
    frames(4);
    s.picture = console::test::shown_at(at);
    std::array<uint16_t, 3> player_before{};
    for (uint32_t c = 0; c < 3; ++c) player_before[c] = row_colour(kSpriteRow, 1 + c);
    const uint8_t pick = wram(kFlashPick);
    *wram7e(kFlashLeft) = 40;
    for (; s.flash_frames < 30; ++s.flash_frames) {
        *wram7e(kFlashPick) = s.flash_frames < 15 ? 3 : 1;
        frame();
        bool player_same = true, enemy_same = true;
        for (uint32_t c = 0; c < 3; ++c) {
            player_same = player_same && row_colour(kSpriteRow, 1 + c) == player_before[c];
            enemy_same = enemy_same && row_colour(8 + s.piece_row, 1 + c) == s.enemy_colours[c];
        }
        s.player_row_changed += !player_same;
        s.enemy_row_changed += !enemy_same;
    }
    *wram7e(kFlashPick) = pick;
    for (;;) frame();
}

TEST(MorevantSpritePicture, AnEnemyIsDrawnInItsOwnRowsLitColoursThroughThePlayersFlash) {
    EnemyShown s;
    ProgramConfig p;
    p.out = harness::temp_dir("morevant-enemy-picture");
    p.frames = 3600;
    const console::RunResult r = run_program_in_process(p, [&s] { play_to_an_enemy(s); });
    ASSERT_TRUE(s.played) << s.log << " " << r.message;
    ASSERT_TRUE(s.found) << "no enemy piece on the screen";
    EXPECT_EQ(s.piece_row, writer::kEnemySpriteRow);
    for (uint32_t c = 0; c < 3; ++c) {
        EXPECT_EQ(s.enemy_colours[c], writer::kEnemyRowColours[c]) << "colour " << c + 1;
        EXPECT_GE(std::max({channel(s.enemy_colours[c], 0), channel(s.enemy_colours[c], 1), channel(s.enemy_colours[c], 2)}),
                  16 * 255 / 31);
    }
    // The flash darkened or lit the player's row on some of its frames, and
    // the enemy's row kept its colours on every one.
    EXPECT_GT(s.player_row_changed, 0) << "the flash did not reach the player's row";
    EXPECT_EQ(s.enemy_row_changed, 0) << "of " << s.flash_frames << " flash frames";
    const console::Rgba& pic = s.picture;
    ASSERT_GT(pic.width, 0) << "the frame was kept";
    auto to_x = [&](int gx) { return std::clamp(gx * pic.width / 256, 0, pic.width - 1); };
    auto to_y = [&](int gy) { return std::clamp(gy * pic.height / 224, 0, pic.height - 1); };
    int lit = 0;
    for (int y = to_y(s.piece_y - 8); y <= to_y(s.piece_y + 32); ++y)
        for (int x = to_x(s.piece_x - 8); x <= to_x(s.piece_x + 24); ++x) lit += figure_pixel(pic, x, y, s.enemy_colours);
    EXPECT_GT(lit, 0) << "enemy colour pixels around the piece at " << s.piece_x << "," << s.piece_y;
}

}  // namespace
}  // namespace morevant::test
