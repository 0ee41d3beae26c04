// A stage in play as a person sees it: the program run on the test disc,
// "game start" from the title, stage 0 started as a clear walk's end starts
// it and waited through its start picture; the frame shown is kept.
//
// The playfield reads as a place: where the map has the ground's tile the
// frame shows earth (brown: red over green over blue), the band of the
// blocks' upper rows shows stone (greys), and the cells of tile 0 (the air)
// show nothing. The status strip's cells read back as their characters
// through the text font's glyphs, white on a darker cell: "SCORE" and "TIME"
// over the score and the clock, the score's digits, the clock's minutes,
// colon and seconds, and "P" before the life count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "console/host/headless/headless_testhooks.h"
#include "games/morevant/data/writer/stage_maps.h"
#include "games/morevant/data/writer/text_font.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/tests/program/program_fixture.h"
#include "shell/platform/draw/env.h"
#include "shell/platform/settings_store.h"
#include "testing/harness/run_console.h"

namespace morevant::test {
namespace {

constexpr uint32_t kScoreDigits = 0x0293;  // eight digits, the status shows the last six
constexpr uint32_t kLifeCount = 0x02A4;
constexpr uint32_t kClock = 0x02A7;        // minutes, tens of seconds, seconds
constexpr int kStripRows = 5;              // the status strip: game lines 8-47
constexpr uint16_t kGroundTile = 0x20;
constexpr int32_t kActualSize = 1;         // the shell's screen size: the frame unscaled

struct Shown {
    bool played = false;
    std::string log;
    console::Rgba picture;
    uint16_t scroll_h = 0, scroll_v = 0;  // background 1's at the kept frame
    // Where the frame's pixel (0, 0) lies on the screen, the first and the
    // end column of the frame shown and its first line.
    int32_t left = 0, top = 0, crop_left = 0, crop_top = 0, right = 0;
    std::string score, clock, lives;      // as the game's cells hold them
};

void play(Shown& s) {
    if (!game_start_from_the_title()) {
        s.log = "no title menu";
        return;
    }
    s.played = start_the_stage_as_a_clear_walk_does(0, &s.log);
    if (!s.played) return;
    // The display's actual size: each game pixel one pixel of the screen.
    settings_set_screen_size(kActualSize);
    frames(30);
    const uint32_t at = vcount() + 2;
    console::test::capture_at_vblank(at);
    until([at] { return vcount() >= at; }, 4);
    const PsxLayoutRect& r = psx_layout_rect();
    int32_t right = 0, bottom = 0;
    psx_screen_crop(settings_display_mode(), &s.crop_left, &s.crop_top, &right, &bottom);
    s.left = r.left - s.crop_left, s.top = r.top - s.crop_top;
    s.right = 256 - right;
    s.scroll_h = video.scroll.bg1_h;
    s.scroll_v = video.scroll.bg1_v;
    int first = 2;
    while (first < 7 && wram(kScoreDigits + first) == 0) ++first;
    for (int i = first; i < 8; ++i) s.score += static_cast<char>('0' + wram(kScoreDigits + i));
    s.clock = {static_cast<char>('0' + wram(kClock)), ':', static_cast<char>('0' + wram(kClock + 1)),
               static_cast<char>('0' + wram(kClock + 2))};
    s.lives = std::string("P ") + static_cast<char>('0' + wram(kLifeCount));
    frames(4);
    s.picture = console::test::shown_at(at);
    for (;;) frame();
}

// The screen's pixel that shows the frame's pixel (x, y).
const uint8_t* game_pixel(const Shown& s, int x, int y) {
    const int sx = std::clamp(s.left + x, 0, s.picture.width - 1);
    const int sy = std::clamp(s.top + y, 0, s.picture.height - 1);
    return &s.picture.pixels[(static_cast<size_t>(sy) * s.picture.width + sx) * 4];
}

bool white(const uint8_t* p) { return p[0] >= 200 && p[1] >= 200 && p[2] >= 200; }
bool earth(const uint8_t* p) { return p[0] > p[1] && p[1] > p[2] && p[0] - p[2] >= 40; }
bool stone(const uint8_t* p) {
    return std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) <= 48 && p[0] + p[1] + p[2] >= 120;
}
bool dark(const uint8_t* p) { return p[0] + p[1] + p[2] < 60; }

// The strip's cell (row, column) read as a person reads it: the character
// whose glyph's set pixels are the cell's white ones, ' ' for a cell with
// none, '?' for a pattern of no character; every cell of a text stands on a
// darker ground (no pixel of it but the glyph's is that white).
char read_cell(const Shown& f, int row, int column) {
    uint8_t rows[8] = {};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (white(game_pixel(f, 8 * column + x, 8 * row + 8 + y))) rows[y] |= static_cast<uint8_t>(0x80 >> x);
    if (std::all_of(rows, rows + 8, [](uint8_t r) { return r == 0; })) return ' ';
    const std::string candidates = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ:";
    for (char c : candidates)
        if (std::equal(rows, rows + 8, writer::text_font_rows(c))) return c;
    return '?';
}

std::string read_cells(const Shown& f, int row, int column, size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) text += read_cell(f, row, column + static_cast<int>(i));
    return text;
}

// The share (in hundredths) of the playfield's pixels below the strip whose
// tile in stage 0's map is of the kind `which` picks (by the tile number and
// the row of the tile inside its block) that `looks` holds for; `counted`
// gets their count.
template <class Which, class Looks>
int share(const Shown& s, Which which, Looks looks, int* counted) {
    int n = 0, good = 0;
    for (int line = 8 + 8 * kStripRows; line < 8 + 224; ++line)
        for (int x = s.crop_left; x < s.right; ++x) {
            const uint32_t mx = static_cast<uint32_t>(x + s.scroll_h), my = static_cast<uint32_t>(line - 8 + s.scroll_v);
            const uint16_t tile = writer::stage_tile(0, 0, mx / 8, my / 8) & 0x3FF;
            if (!which(tile, my / 8 % 32, my % 8)) continue;
            ++n;
            good += looks(game_pixel(s, x, line)) ? 1 : 0;
        }
    *counted = n;
    return n == 0 ? 0 : 100 * good / n;
}

class MorevantStagePicture : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ProgramConfig p;
        p.out = harness::temp_dir("morevant-stage-picture");
        p.frames = 2400;
        const int32_t size = settings_screen_size();
        run_program_in_process(p, [] { play(shown()); });
        settings_set_screen_size(size);
    }
    static Shown& shown() {
        static Shown s;
        return s;
    }
};

TEST_F(MorevantStagePicture, TheGroundIsEarthTheBandStoneAndTheAirEmpty) {
    const Shown& s = shown();
    ASSERT_TRUE(s.played) << s.log;
    ASSERT_GT(s.picture.width, 0) << "the frame was kept";
    int ground = 0, band = 0, air = 0;
    const int earth_share = share(
        s, [](uint16_t t, uint32_t, uint32_t) { return t == kGroundTile; }, earth, &ground);
    const int stone_share = share(
        s,
        [](uint16_t t, uint32_t row, uint32_t) {
            return row < writer::kAirRow && t != 0 && t != kGroundTile && t != writer::kSlopeTile;
        },
        stone, &band);
    const int air_share = share(
        s, [](uint16_t t, uint32_t row, uint32_t) { return t == 0 && row >= writer::kAirRow; }, dark, &air);
    ASSERT_GT(ground, 256 * 8) << "the view shows the ground; scroll " << s.scroll_h << ", " << s.scroll_v;
    ASSERT_GT(band, 256 * 8) << "and the band above it";
    ASSERT_GT(air, 256 * 8) << "and the air between";
    EXPECT_GE(earth_share, 98) << "the ground's tiles are earth; scroll " << s.scroll_h << ", " << s.scroll_v;
    EXPECT_GE(stone_share, 98) << "the band's tiles are stone";
    EXPECT_GE(air_share, 97) << "tile 0 shows nothing (the player's figures stand in the air)";
}

TEST_F(MorevantStagePicture, TheStatusStripReadsAsItsLabelsAndTheGamesNumbers) {
    const Shown& s = shown();
    ASSERT_TRUE(s.played) << s.log;
    ASSERT_GT(s.picture.width, 0) << "the frame was kept";
    EXPECT_EQ(read_cells(s, 2, 2, 5), "SCORE");
    EXPECT_EQ(read_cells(s, 2, 26, 4), "TIME");
    // The score's six digits end at column 7, its leading zeros left out.
    EXPECT_EQ(read_cells(s, 3, 8 - static_cast<int>(s.score.size()), s.score.size()), s.score);
    EXPECT_EQ(read_cells(s, 3, 26, 4), s.clock) << "minutes, colon, tens and seconds";
    EXPECT_EQ(read_cells(s, 4, 1, 3), s.lives);
    // The letters stand on cells of their own, darker than the letters by
    // half at least: the ground of "SCORE" against its glyphs' pixels.
    int brightest_ground = 0, dimmest_letter = 3 * 255;
    for (int i = 0; i < 5; ++i) {
        const uint8_t* rows = writer::text_font_rows("SCORE"[i]);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const uint8_t* p = game_pixel(s, 8 * (2 + i) + x, 8 * 2 + 8 + y);
                const int v = p[0] + p[1] + p[2];
                if ((rows[y] >> (7 - x)) & 1) dimmest_letter = std::min(dimmest_letter, v);
                else brightest_ground = std::max(brightest_ground, v);
            }
    }
    EXPECT_LE(2 * brightest_ground, dimmest_letter) << "the letters' cells are darker than the letters";
}

}  // namespace
}  // namespace morevant::test
