// The attract's screens as a player sees them, read off the picture the
// program draws (the frame image, before the display's layout takes its
// columns 30 to 251, and in display setting 1 the status strip past them):
// the program's own main on the test disc with the screen as the root task
// of its cycle, in the default display mode 1 (each mode's own graphics),
// the picture taken every frame. Where each text must lie comes from the
// renderer's numbers for mode 1 (text planes drawn with the side mask on,
// x = 8 row + 12; y from the column's place and its line offset).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "console/graphics/display.h"
#include "console/host/headless/screenshot.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/screens/title_screen.h"
#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/objects/opening/opening.h"
#include "games/mira2/tests/program_fixture.h"
#include "shell/platform/draw/draw_layout.h"
#include "testing/disc_text/disc_shapes.h"

namespace {

// The columns of the picture that every display shows.
constexpr int kShownLeft = 30, kShownRight = 251;

console::Rgba frame_image() {
    return console::capture_buffer(kEdramFrameImage, 512, console::display::kFormat5551, 384, 240);
}

// Display mode 1: a text cell's left edge for its row, and the top edge of a
// text item's line in column position `x` (the item's x; the first drawn
// column is 7, the mode's text x offset -32, the picture's centre 120) with
// line-offset table `table` (-1: none).
int cell_left(int row) { return 8 * row + 0 - 68 - 48 - 64 + 192; }
int line_top(int x, int table) {
    const int k = x + 8 - 7, n = 47 - k;
    const int g = -32 + 1 - 177 + 8 * k;
    return 120 - (g + (table < 0 ? 0 : mira2::line_offset_tables[table][n]));
}

// The program's cycle with `root` as its root task, for `frames` frames;
// `look` sees the frame image after every vertical blank.
void run_screens(const char* tag, mira2::TaskEntry root, int frames, const std::function<void(const console::Rgba&)>& look) {
    mira2_test::ProgramConfig config;
    config.out = harness::temp_dir(tag);
    config.frames = frames;
    config.root = root;
    mira2_test::run_program_in_process(config, [&] {
        for (;;) {
            console::display::WaitVblankStart();
            look(frame_image());
        }
    });
}

const harness::InkTest kLetters = harness::brighter_than(150);

testdisc::GlyphPlacing small_letters() {
    testdisc::GlyphPlacing p;
    p.x0 = 1;
    return p;
}

// A line of small letters (8 x 8 cells) from `row` of the line's top `y`.
std::string small_line(const console::Rgba& f, int row, int y, int count) {
    static const std::vector<harness::Shape> shapes =
        disc_text::pixel_font_shapes(disc_text::pixel_font_characters(), 8, 8, small_letters());
    return harness::read_cells(f, cell_left(row), y, count, 8, 8, 8, shapes, kLetters, 2);
}

// The colour at (x, y), 0xRRGGBB.
uint32_t colour_at(const console::Rgba& f, int x, int y) {
    const uint8_t* p = &f.pixels[size_t((y * f.width + x) * 4)];
    return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
}

// The share (0-100) of the rectangle's pixels that have its most common colour.
int one_colour_share(const console::Rgba& f, int x0, int y0, int x1, int y1) {
    std::map<uint32_t, int> seen;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) ++seen[colour_at(f, x, y)];
    int most = 0;
    for (const auto& [c, n] : seen) most = std::max(most, n);
    return most * 100 / ((x1 - x0) * (y1 - y0));
}

bool lit(const console::Rgba& f, int x, int y) { return colour_at(f, x, y) != 0; }

// The title: 662 frames; the logo, the prompt and the notice on their lines,
// the backdrop's sky in plain bands of colour with the mountains below them,
// the emblem's field of stars behind the prompt. Looked at from the frame in
// which the glow has brought the logo up to the end of the prompt's blinking.
TEST(Mira2ScreenPictures, TheTitleShowsItsBackdropLogoPromptAndNotice) {
    constexpr int kTable = 8;  // the title's line offsets in display mode 1
    struct Seen {
        bool logo = false, prompt = false, notice = false;
        int sky_plain = 100, ridge_dark = 0, emblem_field = 0, logo_frames = 0;
    } seen;
    testdisc::GlyphPlacing logo_letters;
    logo_letters.y0 = 1, logo_letters.scale_x = 2, logo_letters.scale_y = 2;
    const std::vector<harness::Shape> logo_shapes =
        disc_text::pixel_font_shapes(disc_text::pixel_font_characters(), 12, 16, logo_letters);
    run_screens("mira2_title_picture", [] { for (;;) mira2::title_screen(); }, 660, [&](const console::Rgba& f) {
        // The logo's two lines (item x 21 and 20, from row 12) meet: one
        // picture 16 rows high, its letters 12 pixels apart from 3 in.
        const int logo_top = line_top(21, kTable);
        EXPECT_EQ(line_top(20, kTable), logo_top + 8);
        if (harness::read_cells(f, cell_left(12) + 3, logo_top, 5, 12, 12, 16, logo_shapes, harness::brighter_than(90),
                                4) != "MIRA2")
            return;
        seen.logo = true;
        ++seen.logo_frames;
        seen.prompt = seen.prompt || small_line(f, 12, line_top(16, kTable), 10) == "PUSH START";
        seen.notice = seen.notice || small_line(f, 6, line_top(8, kTable), 21) == "MADE FOR THIS PROJECT";
        // The sky: the backdrop's first eight lines (item x 39 down), each
        // showing its last 6 rows (the line above it covers its first two)
        // in one colour (but for a few stars) across the backdrop's 28 cells
        // from row 2.
        for (int line = 0; line < 8; ++line) {
            const int top = line_top(39 - line, kTable);
            EXPECT_EQ(line_top(38 - line, kTable), top + 6) << "the backdrop's lines 6 pixels apart";
            seen.sky_plain = std::min(seen.sky_plain, one_colour_share(f, kShownLeft, top + 2, kShownRight, top + 8));
        }
        // The ridge: the backdrop's last line is dark but for the sky over the
        // lowest saddles.
        const int bottom = line_top(39 - 11, kTable);
        const harness::InkTest dark_pixel = harness::darker_than(40);
        int dark = 0;
        for (int x = kShownLeft; x < kShownRight; ++x) {
            const uint32_t c = colour_at(f, x, bottom + 6);
            dark += lit(f, x, bottom + 6) && dark_pixel(int(c >> 16), int(c >> 8 & 255), int(c & 255));
        }
        seen.ridge_dark = std::max(seen.ridge_dark, dark * 100 / (kShownRight - kShownLeft));
        // The emblem: plane B's field below the logo, around the prompt.
        const int field_top = line_top(16, kTable) - 20;
        int field = 0, all = 0;
        for (int y = field_top; y < field_top + 16; ++y)
            for (int x = kShownLeft; x < kShownRight; ++x, ++all) field += lit(f, x, y);
        seen.emblem_field = std::max(seen.emblem_field, field * 100 / all);
    });
    EXPECT_TRUE(seen.logo) << "the logo reads MIRA2";
    EXPECT_GT(seen.logo_frames, 300);
    EXPECT_TRUE(seen.prompt) << "the prompt reads PUSH START";
    EXPECT_TRUE(seen.notice) << "the notice reads on its line";
    EXPECT_GE(seen.sky_plain, 90) << "each line of the sky is one colour";
    EXPECT_GE(seen.ridge_dark, 90) << "the mountains stand dark along the backdrop's foot";
    EXPECT_GE(seen.emblem_field, 95) << "the emblem's field lies behind the prompt";
}

// The opening's five story pages: each one's two lines read whole, on the
// two columns in the middle of the picture (no line offsets), inside the
// columns every display shows.
TEST(Mira2ScreenPictures, TheOpeningsStoryPagesReadWholeInsideTheShownColumns) {
    const char* const pages[5][2] = {{"THE BORDER HAS FALLEN.", "THE ENEMY HOLDS THE COAST."},
                                     {"THEIR FORTRESS LIES", "BEYOND THE MOUNTAINS."},
                                     {"A SMALL UNIT IS SENT", "TO BREAK THEIR LINES."},
                                     {"THREE SOLDIERS STEP", "FORWARD FOR THE TASK."},
                                     {"THE OPERATION BEGINS", "AT DAWN."}};
    bool read[5] = {};
    int ink_outside = 0, frame = 0;
    run_screens("mira2_opening_picture", [] { for (;;) mira2::opening_sequence(); }, 1700, [&](const console::Rgba& f) {
        if (++frame % 5 != 0) return;  // each page stands some 240 frames
        const int top = line_top(26, -1);
        const std::string first = small_line(f, 3, top, 26), second = small_line(f, 3, top + 8, 26);
        for (int p = 0; p < 5; ++p) read[p] = read[p] || (first == pages[p][0] && second == pages[p][1]);
        for (int y = top; y < top + 16; ++y)
            for (int x = 0; x < f.width; ++x)
                if ((x < kShownLeft || x >= kShownRight) && kLetters(f.pixels[size_t((y * f.width + x) * 4)],
                                                                      f.pixels[size_t((y * f.width + x) * 4 + 1)],
                                                                      f.pixels[size_t((y * f.width + x) * 4 + 2)]))
                    ++ink_outside;
    });
    for (int p = 0; p < 5; ++p) EXPECT_TRUE(read[p]) << "page " << p + 1 << ": " << pages[p][0];
    EXPECT_EQ(ink_outside, 0) << "no letter past the shown columns";
}

// The high scores after the title: the heading, then the ten rows of the
// default table in big characters, each row's two lines meeting on the two
// columns of line-offset table 3 that share an offset.
TEST(Mira2ScreenPictures, TheHighScoreTableReadsRowByRow) {
    constexpr int kTable = 3;
    const char* const rows[10] = {"01STRKO 100000", "02NDTAN  90000", "03RDSEK  80000", "04THMOR  70000",
                                  "05THKAI  60000", "06THJUN  50000", "07THHIM  40000", "08THGEN  30000",
                                  "09THFUM  20000", "10THEND  10000"};
    testdisc::GlyphPlacing big;
    big.x0 = 3, big.y0 = 1, big.scale_x = 2, big.scale_y = 2;
    const std::vector<harness::Shape> shapes =
        disc_text::pixel_font_shapes(disc_text::pixel_font_characters(), 16, 16, big);
    bool heading = false, row_read[10] = {};
    int frame = 0;
    run_screens("mira2_high_score_picture",
                [] {
                    for (;;) {
                        mira2::title_screen();
                        mira2::high_score_screen();
                    }
                },
                1250, [&](const console::Rgba& f) {
                    // The table after the title's 662 frames; a row stands from its
                    // drawing to the fade, some 300 frames.
                    if (++frame < 662 || frame % 5 != 0) return;
                    heading = heading || small_line(f, 12, line_top(40, kTable), 8) == "BEST TEN";
                    for (int p = 0; p < 10; ++p) {
                        const int top = line_top(39 - 3 * p, kTable);
                        if (line_top(38 - 3 * p, kTable) != top + 8) ADD_FAILURE() << "row " << p << "'s lines apart";
                        row_read[p] = row_read[p] ||
                                      harness::read_cells(f, cell_left(2), top, 14, 16, 16, 16, shapes, kLetters, 4) == rows[p];
                    }
                });
    EXPECT_TRUE(heading);
    for (int p = 0; p < 10; ++p) EXPECT_TRUE(row_read[p]) << rows[p];
}

// The players' panels in the status strip of display setting 1, as the
// split drawer places the last eleven drawn lines of text plane 1 (no
// picture offsets): with n = 46 - the item's x, a line's rows 0-11 at
// x = 252 + 8 (row), y = 8 n - 40; rows 12-20 at x = 180 + 8 (row),
// y = 8 n + 40; rows 21-31 at x = 108 + 8 (row), y = 8 n. Demonstration 0 (from frame 4127 of a run
// from power-on) plays three players: each panel's label, player 1's score
// caption and score, each crash count; and the stage clock in big digits at
// the foot of the play area, its three digits the game's time.
int strip_x(int row) { return row < 12 ? 252 + 8 * row : row < 21 ? 180 + 8 * row : 108 + 8 * row; }
int strip_y(int line, int row) {
    const int n = 46 - line;
    return row < 12 ? 8 * n - 40 : row < 21 ? 8 * n + 40 : 8 * n;
}
std::string strip_line(const console::Rgba& f, int line, int row, int count) {
    static const std::vector<harness::Shape> shapes =
        disc_text::pixel_font_shapes(disc_text::pixel_font_characters(), 8, 8, small_letters());
    return harness::read_cells(f, strip_x(row), strip_y(line, row), count, 8, 8, 8, shapes, kLetters, 2);
}

TEST(Mira2ScreenPictures, TheDemonstrationsPanelsReadInTheStatusStrip) {
    constexpr int kTable = 1;  // the play's line offsets
    testdisc::GlyphPlacing big;
    big.x0 = 3, big.y0 = 1, big.scale_x = 2, big.scale_y = 2;
    const std::vector<harness::Shape> digits = disc_text::pixel_font_shapes("0123456789", 16, 16, big);
    struct Seen {
        bool labels[3] = {}, caption = false, score = false, counts[3] = {}, clock = false;
        std::string clock_read;
    } seen;
    int frame = 0;
    run_screens("mira2_panels_picture", nullptr, 4700, [&](const console::Rgba& f) {
        if (++frame < 4400 || frame % 10 != 0) return;
        const int first[3] = {0, 12, 21}, last[3] = {11, 20, 31};
        for (int p = 0; p < 3; ++p) {
            const std::string label = strip_line(f, 41, first[p], 2);
            seen.labels[p] = seen.labels[p] || label == std::string(1, char('1' + p)) + "P";
            seen.counts[p] = seen.counts[p] || strip_line(f, 41, last[p] - 1, 2) == "03";
        }
        seen.caption = seen.caption || strip_line(f, 41, 3, 5) == "SCORE";
        const std::string score = strip_line(f, 40, 0, 8);
        seen.score = seen.score || (score.size() == 8 && score.find_first_not_of(' ') != std::string::npos &&
                                    score.substr(score.find_first_not_of(' ')).find_first_not_of("0123456789") ==
                                        std::string::npos);
        const uint8_t* t = mira2::game_state.flow.stage_time;
        const std::string time{char('0' + t[1]), char('0' + t[2]), char('0' + t[3])};
        seen.clock_read = harness::read_cells(f, cell_left(3), line_top(14, kTable), 3, 16, 16, 16, digits,
                                              kLetters, 4);
        seen.clock = seen.clock || seen.clock_read == time;
    });
    for (int p = 0; p < 3; ++p) {
        EXPECT_TRUE(seen.labels[p]) << "player " << p + 1 << "'s label";
        EXPECT_TRUE(seen.counts[p]) << "player " << p + 1 << "'s crash count";
    }
    EXPECT_TRUE(seen.caption);
    EXPECT_TRUE(seen.score) << "player 1's score in digits";
    EXPECT_TRUE(seen.clock) << "the clock read " << seen.clock_read;
}

}  // namespace
