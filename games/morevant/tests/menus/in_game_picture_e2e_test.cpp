// The game as a person sees it, the program's main on the test disc with a
// player at the pad: "game start" from the title's menu, then play on stage
// 0, walking right until the view has scrolled a screen: each frame draws
// the layers its stage fills (backgrounds 1 and 2, the sprites, the status
// strip) and no cell of background 3, which our stages stream nothing into
// (its map holds what the title left, and the screens before). START opens
// the in-game menu, whose pages lie on a black backdrop: between and behind
// their lines nothing of the game's picture (its layers, the player's
// figures standing where "quit" is drawn) shows, their letters are white to
// grey whatever the stage's colours, and the two lines of its item
// "controller setting" stand apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstddef>
#include <cstdint>

#include "games/morevant/port/video/render/prim_pools.h"
#include "games/morevant/tests/menus/shown_picture.h"
#include "games/morevant/tests/program/program_fixture.h"
#include "shell/platform/psx/ot.h"
#include "testing/harness/run_console.h"

namespace {

using namespace morevant;
using namespace morevant::test;
using namespace console::ctrl;

// Whether a pixel is grey to white: the menu's letters are, on every stage
// (the font takes background 3's palette 1, whose colours in play are the
// text row's white and greys), dimmed or lit by the sprites' colour.
bool grey(const uint8_t* p) {
    return std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) <= 24;
}

// The lit pixels of the frame's part whose colour is none of the menu's
// letters', but for the prompt's button letter; the player's figures are
// green, the stage's colours violet.
int coloured(const console::Rgba& f, int x0, int y0, int x1, int y1) {
    return pixels_where(f, x0, y0, x1, y1, [](const uint8_t* p) { return p[0] + p[1] + p[2] > 60 && !grey(p); });
}

// The white pixels there: a lit line's letters.
int white(const console::Rgba& f, int x0, int y0, int x1, int y1) {
    return pixels_where(f, x0, y0, x1, y1, [](const uint8_t* p) { return p[0] >= 200 && p[1] >= 200 && p[2] >= 200; });
}

// The screen rows between two lines of the menu 8 apart (`top` the first's
// y, from x0 to x1) whose brightest pixel is under half the first line's:
// the rows that part them on the screen.
int rows_between(const console::Rgba& f, int x0, int x1, int top) {
    auto brightest = [&](int sy) {
        int m = 0;
        for (int x = x0 * f.width / 256; x < x1 * f.width / 256; ++x) {
            const uint8_t* p = &f.pixels[(static_cast<size_t>(sy) * f.width + x) * 4];
            m = std::max(m, p[0] + p[1] + p[2]);
        }
        return m;
    };
    int line = 0, n = 0;
    for (int sy = screen_row(f, top); sy < screen_row(f, top + 6); ++sy) line = std::max(line, brightest(sy));
    for (int sy = screen_row(f, top + 4); sy < screen_row(f, top + 12); ++sy) n += 2 * brightest(sy) < line;
    return n;
}

// The cells of background 3 linked into the ordering table of the frame
// composed last.
int text_layer_cells() {
    const FrameBuffer& b = video.buffers[video.buffer_index & 1];
    const auto* first = reinterpret_cast<const uint8_t*>(pools.layers[2].cells);
    int n = 0;
    for (uint32_t link = b.ot[0]; link != 0;) {
        const auto* p = static_cast<const PsxPrim*>(psx_link_target(link));
        const auto* at = reinterpret_cast<const uint8_t*>(p);
        n += at >= first && at < first + sizeof pools.layers[2].cells;
        link = p->link;
    }
    return n;
}

struct PlaySeen {
    bool played = false;
    int most_text_cells = -1;  // over the walk's frames
    uint16_t scrolled = 0;     // background 1's scroll at the walk's end
    bool paused = false, quit_page = false;
    // Lit pixels between the pause page's lines (under "pause", under
    // "quit") and between the quit page's "yes" and "no".
    int pause_gaps = -1, quit_gap = -1;
    // Coloured pixels of the pause page above its prompt line, white ones
    // of its lit line "continue".
    int pause_colours = -1, continue_white = -1;
    // Screen rows between the lines of its item "controller setting".
    int item_rows_apart = -1;
};

TEST(MorevantInGamePicture, PlayDrawsItsStagesLayersAndTheMenuLiesOnABackdrop) {
    PlaySeen seen;
    ProgramConfig p;
    p.out = harness::temp_dir("morevant-in-game-picture");
    p.frames = 3000;
    run_program_in_process(p, [&] {
        if (!game_start_from_the_title()) return;
        if (!until([] { return wram(0x0278) == 4; }, 900)) return;
        frames(60);
        seen.played = true;
        console::test::pad_hold(kRight);
        for (int f = 0; f < 150; ++f) {
            frame();
            seen.most_text_cells = std::max(seen.most_text_cells, text_layer_cells());
        }
        console::test::pad_release(kRight);
        seen.scrolled = video.scroll.bg1_h;
        frames(10);
        press(kStart);
        if (!until([] { return video.menu_open_flag != 0 && in_game_menu.state == kMenuPausePage; }, 60)) return;
        seen.paused = true;
        frames(5);
        // The pause page: "pause" at y 72, "continue" 96, "quit" 136, the
        // prompt 160, every line from x 72.
        const console::Rgba page = picture_now();
        seen.pause_gaps = lit(page, 74, 82, 182, 94) + lit(page, 74, 146, 182, 158);
        seen.pause_colours = coloured(page, 64, 64, 192, 158);
        seen.continue_white = white(page, 96, 96, 168, 104);
        press(kDown);
        // "controller" (y 112) over "setting" (y 120), lit together.
        seen.item_rows_apart = rows_between(picture_now(), 96, 176, 112);
        press(kDown);
        press(kCross);
        if (!until([] { return in_game_menu.state == kMenuQuitPage; }, 30)) return;
        seen.quit_page = true;
        frames(3);
        // The quit page: "yes" at y 112 from x 92, "no" at y 128 from x 88.
        seen.quit_gap = lit(picture_now(), 90, 121, 170, 127);
        for (;;) frame();
    });
    ASSERT_TRUE(seen.played) << "play began";
    EXPECT_GE(seen.scrolled, 200) << "the view followed the walk";
    EXPECT_EQ(seen.most_text_cells, 0) << "no cell of background 3 in play";
    ASSERT_TRUE(seen.paused) << "START opened the in-game menu";
    EXPECT_EQ(seen.pause_gaps, 0) << "the pause page's backdrop hides the game between its lines";
    EXPECT_EQ(seen.pause_colours, 0)
        << "and behind them: the player's figures do not cover \"quit\", the letters are grey, not the stage's";
    EXPECT_GE(seen.continue_white, 40) << "the lit line's letters white";
    EXPECT_GE(seen.item_rows_apart, 2) << "\"controller\" and \"setting\" stand apart";
    ASSERT_TRUE(seen.quit_page) << "its quit asked";
    EXPECT_EQ(seen.quit_gap, 0) << "and the quit page's";
}

}  // namespace
