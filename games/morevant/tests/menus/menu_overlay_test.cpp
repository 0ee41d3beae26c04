// The in-game menu by scripted presses: the pause page's cursor and its
// results (START closes it like "continue"), the key-configuration page one
// frame late, its reassignment and button letters, the quit question's
// default "no" and its "yes" that ends the recorded play, asks for the
// settings' save and leaves the run; the glyph rule of the font.
#include "games/morevant/port/menus/menu_overlay.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "games/morevant/interfaces/option_record.h"
#include "games/morevant/interfaces/settings_save.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/machine/morevant_main.h"
#include "games/morevant/port/menus/key_assignment.h"
#include "games/morevant/port/menus/option_screen.h"
#include "games/morevant/port/tasks/run_abort.h"
#include "shell/platform/psx/ot.h"
#include "shell/platform/psx/vram.h"
#include "shell/save/play_recorder.h"
#include "testing/harness/run_console.h"

namespace {

using namespace morevant;

// One table per buffer index, twelve entries each, the same 12 that overlay() passes to the clear;
// the tests alternate the index as two display buffers would.
uint32_t g_ot[2][12];

// The menu's state is global, so with_menu runs this both before and after a body: a test that
// ends with a page open or a save pending would otherwise hand that on to the next one.
void menu_as_a_run_starts() {
    in_game_menu = InGameMenu{};
    menu_closed = 0;
    key_slots = kKeyRowTable[kDefaultKeyRow];
    settings_save_pending = 0;
    soft_reset_request = 0;
}

// One frame of the overlay into buffer `index`'s table; the sprites it drew.
int overlay(int index, uint16_t pressed) {
    // The table is emptied first, so the count below holds this frame's sprites alone and not
    // those linked on the index's last use.
    psx_ot_clear(g_ot[index], 12);
    menu_overlay_frame(g_ot[index], index, pressed);
    // The last entry ends the table: its chain ends with 0.
    int n = 0;
    // The bound of 1000 stops the walk if sprites ever link back in a circle: the count then comes
    // out wrong and the test fails instead of hanging.
    for (uint32_t link = g_ot[index][kMenuOtEntry]; link != 0 && n < 1000;) {
        const auto* p = static_cast<const PsxPrim*>(psx_link_target(link));
        // The low two bits of a sprite's code are drawing flags (semi-transparency, raw texture),
        // so 0x64 to 0x67 all count: 0x66 & 0xFC is 0x64.
        if ((p->code & 0xFC) == 0x64) ++n;
        link = p->link;
    }
    return n;
}

// The text of line `line` of the current layout (sprites from `first`).
std::string text_at(int first, int count) {
    // Reads buffer 0's sprites whichever index was drawn last; the callers rely on the text being
    // there after a frame into buffer 1 as well.
    std::string s;
    for (int i = first; i < first + count; ++i) {
        const PsxSprite& sp = menu_text[0][i];
        char found = '?';
        // The search runs the font rule backwards and takes the lowest matching character. A
        // sprite of height 0 matches on height alone, so it reads as the space at 32, the first
        // one tried; a sprite that fits no glyph stays '?'.
        for (int c = 32; c < 127; ++c) {
            const MenuGlyph g = menu_glyph(static_cast<char>(c));
            if (g.h == sp.h && (g.h == 0 || (g.u == sp.u && g.v == sp.v && g.clut == sp.clut))) {
                found = static_cast<char>(c);
                break;
            }
        }
        s += found;
    }
    return s;
}

void with_menu(const std::function<void()>& body) {
    harness::run_console([&] {
        emu_memory_clear();
        menu_as_a_run_starts();
        body();
        menu_as_a_run_starts();
        emu_memory_clear();
    });
}

TEST(MenuOverlay, GlyphsFollowTheFontsRule) {
    harness::run_console([] {
        const uint16_t font = psx_clut_id(784, 481), buttons = psx_clut_id(704, 432);
        struct Row {
            char c;
            uint8_t u, v, h;
            uint16_t clut;
        };
        // Glyphs are 8 wide. From 'a' at u 80, 'f' is 5 on at 120, and 'g' would be at 128 but
        // starts the next row at u 0, v 72. The digits differ: '7' is at 200 + 7 * 8 = 256, which
        // is 0 in eight bits, with v still 48. M, P, S and T take the buttons' palette.
        const Row rows[] = {
            {'a', 80, 64, 8, font},  {'f', 120, 64, 8, font}, {'g', 0, 72, 8, font},  {'z', 24, 80, 8, font},
            {'0', 200, 48, 8, font}, {'7', 0, 48, 8, font},   {'8', 136, 56, 8, font}, {'.', 56, 80, 8, font},
            {'Q', 48, 168, 8, font}, {'M', 0, 168, 8, buttons}, {'P', 8, 168, 8, buttons},
            {'S', 16, 168, 8, buttons}, {'T', 24, 168, 8, buttons}, {' ', 0, 0, 0, font},
        };
        for (const Row& r : rows) {
            const MenuGlyph g = menu_glyph(r.c);
            EXPECT_EQ(g.u, r.u) << r.c;
            EXPECT_EQ(g.v, r.v) << r.c;
            EXPECT_EQ(g.h, r.h) << r.c;
            EXPECT_EQ(g.clut, r.clut) << r.c;
        }
    });
}

TEST(MenuOverlay, ThePausePageLightsTheCursorsLinesAndStartClosesIt) {
    with_menu([] {
        EXPECT_EQ(overlay(0, 0), 0) << "the first frame opens the pause page";
        EXPECT_EQ(in_game_menu.state, kMenuPausePage);
        EXPECT_EQ(overlay(1, 0), 84) << "six lines of 14";
        EXPECT_EQ(text_at(0, 14), "    pause     ");
        EXPECT_EQ(text_at(70, 14), "press P button");
        EXPECT_EQ(menu_text[0][14 + 3].r, kTextLit) << "continue lit for cursor 0";
        EXPECT_EQ(menu_text[0][28 + 3].r, kTextDim);
        overlay(0, kPadDown);
        overlay(1, 0);
        EXPECT_EQ(in_game_menu.pause_cursor, 1);
        EXPECT_EQ(menu_text[1][28 + 3].r, kTextLit) << "controller and setting lit for cursor 1";
        EXPECT_EQ(menu_text[1][42 + 3].r, kTextLit);
        EXPECT_EQ(menu_text[1][14 + 3].r, kTextDim);
        // Two presses in successive frames move twice, 1 to 0 and then 0 to 2.
        overlay(0, kPadUp);
        overlay(1, kPadUp);
        EXPECT_EQ(in_game_menu.pause_cursor, 2) << "0 wraps to 2";
        // The cursor is on 2 here, not on "continue", so this shows that START closes the menu
        // whatever line is lit.
        overlay(0, kPadStart);
        EXPECT_EQ(in_game_menu.state, kMenuIdle) << "START is continue";
        EXPECT_EQ(menu_closed, 1);
        overlay(1, 0);
        EXPECT_EQ(menu_closed, 2) << "run again while closed";
        EXPECT_EQ(in_game_menu.state, kMenuIdle);
    });
}

TEST(MenuOverlay, TheKeyPageShowsAFrameLateAndReassignsTheCursorsFunction) {
    with_menu([] {
        overlay(0, 0);
        overlay(1, kPadDown);
        overlay(0, kPadCross);
        EXPECT_EQ(in_game_menu.state, kMenuKeyPage);
        // The state has changed already but the picture has not: 84 sprites are still the pause
        // page's, 130 would be the key page's.
        EXPECT_EQ(overlay(1, 0), 84) << "the pause page one frame more";
        EXPECT_EQ(text_at(0, 14), "    pause     ");
        EXPECT_EQ(overlay(0, 0), 130) << "then the key page: five lines of 26";
        EXPECT_EQ(text_at(0, 26), "       key config.        ");
        // Function f is on line f + 1, its button letter in column 14: sprites 40, 66 and 92.
        EXPECT_EQ(text_at(26 + 14, 1), "M") << "function 0: button 0";
        EXPECT_EQ(text_at(52 + 14, 1), "S") << "function 1: button 2";
        EXPECT_EQ(text_at(78 + 14, 1), "P") << "function 2: button 1";
        EXPECT_EQ(menu_text[0][26].r, kTextLit) << "the cursor's line";
        EXPECT_EQ(menu_text[0][52].r, kTextMid);
        overlay(1, kPadDown);
        overlay(0, kPadTriangle);  // function 1 takes button 3
        // An exchange: slot 1 takes button 3 and its former button 2 goes to slot 3, so no button
        // is lost or held twice.
        EXPECT_EQ(key_slots.slots[1], 3);
        EXPECT_EQ(key_slots.slots[3], 2);
        EXPECT_EQ(*wram7e(kKeyCodeCell), key_assignment_code(key_slots));
        EXPECT_EQ(option_record[kOptKeyIndex], key_assignment_index(key_slots));
        EXPECT_EQ(text_at(52 + 14, 1), "T");
        overlay(1, kPadStart);
        EXPECT_EQ(in_game_menu.state, kMenuPausePage) << "START goes back to the pause page";
        EXPECT_EQ(in_game_menu.pause_cursor, 1) << "on the line it left from";
        overlay(0, 0);
        overlay(1, kPadCross);
        EXPECT_EQ(in_game_menu.state, kMenuKeyPage);
        EXPECT_EQ(overlay(0, 0), 84) << "a second visit is a frame late as well";
    });
}

// From the pause page with its cursor on quit.
void quit_with_yes() {
    // Up is needed because the page opens on "no". The last cross leaves the run from inside the
    // overlay, so this has to be called through run_until_abort.
    overlay(0, kPadCross);  // the quit page
    overlay(1, kPadUp);     // yes
    overlay(0, kPadCross);
}

TEST(MenuOverlay, TheQuitQuestionAnswersNoUnlessYesIsChosen) {
    with_menu([] {
        overlay(0, 0);
        // Up from cursor 0 wraps to 2, the quit line, in one press.
        overlay(1, kPadUp);
        overlay(0, kPadCross);
        EXPECT_EQ(in_game_menu.state, kMenuQuitPage);
        // Three lines of 10: the question, "yes" from sprite 10 and "no" from sprite 20.
        EXPECT_EQ(overlay(1, 0), 30);
        EXPECT_EQ(text_at(0, 10), "quit gameQ");
        EXPECT_EQ(menu_text[1][10 + 3].r, kTextDim) << "yes dim";
        EXPECT_EQ(menu_text[1][20 + 4].r, kTextLit) << "no lit";
        overlay(0, kPadCross);
        EXPECT_EQ(in_game_menu.state, kMenuPausePage) << "cross without a move: no";
        // Both still 0 after a "no", so the 1s expected below can come only from the "yes".
        EXPECT_EQ(settings_save_pending, 0);
        EXPECT_EQ(soft_reset_request, 0);

        // A recorded play (the play-mode menu's new game began it).
        PlayRecorderRef recorder;
        // Without a recording under way, the final check for 0 would pass even if "yes" ended
        // nothing.
        recorder->Begin();
        ASSERT_EQ(play_recorder_recording(), 1);
        // The "no" above left the pause page with its cursor still on quit, which quit_with_yes
        // needs for its first cross.
        run_until_abort(quit_with_yes);
        EXPECT_EQ(settings_save_pending, 1) << "yes asks for the settings' save";
        EXPECT_EQ(soft_reset_request, 1) << "and a new run";
        EXPECT_EQ(play_recorder_recording(), 0) << "and ends the recorded play, so the play-mode menu opens again";
    });
}

}  // namespace
