// The title screen as a person sees it, the program's main on the test disc
// with a player at the pad: after START and the shell's "New game" the
// title's own menu is drawn, its three entries in the text layer's rows 16,
// 18 and 20 from column 9 (the text map from $7F:9412, rows 128 bytes apart)
// and the marker in the two cells before the chosen entry; the title shows
// nothing but its own picture (the bars, the name, the prompt, the menu)
// when it first comes, after the option screen and after a quit from the
// game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "games/morevant/data/tim_images.h"
#include "games/morevant/data/writer/text_font.h"
#include "games/morevant/tests/menus/shown_picture.h"
#include "games/morevant/tests/program/program_fixture.h"
#include "testing/harness/run_console.h"

namespace {

using namespace morevant;
using namespace morevant::test;
using namespace console::ctrl;

// The y at which the text layer's cell row r is drawn: 8 lines a row, 8 down
// from the top, moved by the layer's vertical scroll (its horizontal one is
// 0 on the title).
int row_y(int row) {
    const int v = video.scroll.bg3_v;
    return 8 * (row - (v >> 3)) + 8 - (v & 7);
}
// The lit pixels of the text layer's cells of row r, columns c0 <= c < c1,
// less `inset` pixels at the right (where a filtered picture shows a little
// of the next cell).
int lit_cells(const console::Rgba& f, int row, int c0, int c1, int inset = 0) {
    return lit(f, 8 * c0, row_y(row), 8 * c1 - inset, row_y(row) + 8);
}

int shape_pixels(const char* text) {
    int n = 0;
    for (const char* c = text; *c != 0; ++c)
        for (int y = 0; y < 7; ++y)
            for (int b = 0; b < 5; ++b) n += (glyph_shape(*c)[y] >> b) & 1;
    return n;
}

int marker_pixels() {
    int n = 0;
    for (char c : {'-', '>'})
        for (int y = 0; y < 8; ++y)
            for (int b = 0; b < 8; ++b) n += (writer::text_font_rows(c)[y] >> b) & 1;
    return n;
}

constexpr const char* kEntries[3] = {"game start", "option", "exit"};
constexpr int kEntryRow[3] = {16, 18, 20};

struct MenuSeen {
    bool shown = false;
    int entry_pixels[3] = {};
    int marker_lit[3] = {};
    int marker_after_down[3] = {};
};

TEST(MorevantTitleMenuPicture, NewGameBringsTheMenuWithItsEntriesAndItsMarker) {
    MenuSeen seen;
    ProgramConfig p;
    p.out = harness::temp_dir("morevant-title-menu-picture");
    p.frames = 1800;
    run_program_in_process(p, [&] {
        if (!to_the_title_menu(1)) return;
        frames(10);
        const console::Rgba f = picture_now();
        seen.shown = f.width > 0;
        for (int e = 0; e < 3; ++e) {
            seen.entry_pixels[e] = lit_cells(f, kEntryRow[e], 9, 19);
            seen.marker_lit[e] = lit_cells(f, kEntryRow[e], 7, 9, 2);
        }
        press(kDown);
        const console::Rgba g = picture_now();
        for (int e = 0; e < 3; ++e) seen.marker_after_down[e] = lit_cells(g, kEntryRow[e], 7, 9, 2);
        for (;;) frame();
    });
    ASSERT_TRUE(seen.shown) << "the title's menu came";
    for (int e = 0; e < 3; ++e)
        EXPECT_GE(seen.entry_pixels[e], shape_pixels(kEntries[e])) << "\"" << kEntries[e] << "\" is drawn";
    EXPECT_GE(seen.marker_lit[0], marker_pixels()) << "the marker before \"game start\"";
    EXPECT_EQ(seen.marker_lit[1], 0);
    EXPECT_EQ(seen.marker_lit[2], 0);
    EXPECT_EQ(seen.marker_after_down[0], 0) << "DOWN takes the marker away";
    EXPECT_GE(seen.marker_after_down[1], marker_pixels()) << "to \"option\"";
}

// The picture outside the title's own rows (the bars 5 and 14, the name 8,
// the prompt 11, the menu 16-20) and outside its columns 7-24 is dark (two
// pixels by each edge left out, where a filtered picture shows a little of
// the next cell).
int lit_outside_the_title(const console::Rgba& f) {
    const int top = row_y(5) - 2, bottom = row_y(21) + 2;
    int n = lit(f, 0, 12, 256, top) + lit(f, 0, bottom, 256, 232);
    n += lit(f, 0, top, 8 * 7 - 2, bottom) + lit(f, 8 * 25 + 2, top, 256, bottom);
    for (int row : {6, 7, 9, 10, 12, 13, 15, 17, 19}) n += lit(f, 8 * 7 + 2, row_y(row) + 2, 8 * 25 - 2, row_y(row) + 6);
    return n;
}

TEST(MorevantTitleMenuPicture, TheTitleShowsOnlyItsPictureAtFirstAfterTheOptionScreenAndAfterAQuit) {
    int first = -1, after_options = -1, after_quit = -1;
    ProgramConfig p;
    p.out = harness::temp_dir("morevant-title-clean");
    p.frames = 4000;
    run_program_in_process(p, [&] {
        if (!to_the_title_menu(1)) return;
        frames(10);
        first = lit_outside_the_title(picture_now());
        // "option", then START back to the title's menu.
        press(kDown);
        press(kCross);
        if (!until(option_screen_shown, 120)) return;
        frames(60);
        press(kStart);
        if (!until([] { return !option_screen_shown() && title_active != 0; }, 240)) return;
        frames(90);
        after_options = lit_outside_the_title(picture_now());
        // "game start", the game's quit, answered yes; the title again.
        const ToTheQuit to = to_the_quit_question();
        if (to.quit_page_at == 0) return;
        press(kCross, 2);
        answer_the_save(600);
        if (!until_the_title_counts(2, 900)) return;
        frames(60);
        after_quit = lit_outside_the_title(picture_now());
        for (;;) frame();
    });
    EXPECT_EQ(first, 0) << "the first title";
    EXPECT_EQ(after_options, 0) << "the title after the option screen";
    EXPECT_EQ(after_quit, 0) << "the title after a quit from the game";
}

}  // namespace
