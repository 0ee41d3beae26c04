// The in-game menu's pages and overlay.
#include "games/morevant/port/menus/menu_overlay.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "games/morevant/data/tim_images.h"
#include "games/morevant/interfaces/settings_save.h"
#include "games/morevant/port/files/data_parts.h"
#include "games/morevant/port/machine/morevant_main.h"
#include "games/morevant/port/menus/key_assignment.h"
#include "games/morevant/port/menus/menu_links.h"
#include "games/morevant/port/menus/option_screen.h"
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/video/video_state.h"
#include "shell/platform/psx/ot.h"
#include "shell/platform/psx/vram.h"
#include "shell/save/play_recorder.h"

namespace morevant {

InGameMenu in_game_menu;
uint8_t menu_closed = 0;
PsxSprite menu_text[2][kMenuTextSprites];
PsxTPagePrim menu_font_page[2];
PsxTile menu_backdrop[2];

namespace {

// One line of page text; x and y place its first character, and the others follow 8 pixels apart.
struct Line {
    const char* text;
    int16_t x, y;
};
constexpr Line kPausePage[6] = {
    {"    pause     ", 72, 72},  {"   continue   ", 72, 96}, {"   controller ", 72, 112},
    {"   setting    ", 72, 120}, {"   quit       ", 72, 136}, {"press P button", 72, 160},
};
constexpr Line kKeyPage[5] = {
    {"       key config.        ", 24, 96},  {"         shot             ", 24, 112},
    {"         shot             ", 24, 128}, {"         jump             ", 24, 144},
    {"press start button to exit", 24, 160},
};
constexpr Line kQuitPage[3] = {{"quit gameQ", 88, 96}, {"   yes    ", 92, 112}, {"    no    ", 88, 128}};
// The character totals of the pages, spaces included: 6 lines of 14, 5 of 26 and 3 of 10.
// draw_sprites links this many sprites, so a change to a text's length must change its total too.
constexpr int kPauseSprites = 84, kKeySprites = 130, kQuitSprites = 30;
// In the shot and jump lines, columns 9-12 hold the word and column 13 stays blank, so the
// button's letter stands at column 14.
constexpr int kLetterColumn = 14;
constexpr char kButtonLetters[4] = {'M', 'P', 'S', 'T'};

struct PageLayout {
    const Line* lines;
    int count;
};

// The first sprite of line `line` of a page.
int first_sprite(const PageLayout& page, int line) {
    int n = 0;
    for (int l = 0; l < line; ++l) n += static_cast<int>(std::strlen(page.lines[l].text));
    return n;
}

void set_colour(PsxSprite& s, uint8_t level) { s.r = s.g = s.b = level; }

// Writes the same glyph into both buffers, so a page looks alike whichever of the two the frame
// draws.
void place(int n, char c, int16_t x, int16_t y, uint8_t level) {
    const MenuGlyph g = menu_glyph(c);
    for (auto& buffer : menu_text) {
        PsxSprite& s = buffer[n];
        s.x = x, s.y = y;
        s.u = g.u, s.v = g.v;
        s.clut = g.clut;
        s.w = 8;
        s.h = g.h;
        set_colour(s, level);
    }
}

// Sets the whole page to one brightness; light must come after it, since layout overwrites the
// colours of the lines it places.
void layout(const PageLayout& page, uint8_t level) {
    int n = 0;
    for (int l = 0; l < page.count; ++l) {
        const Line& line = page.lines[l];
        for (int i = 0; line.text[i] != 0 && n < kMenuTextSprites; ++i, ++n)
            place(n, line.text[i], static_cast<int16_t>(line.x + 8 * i), line.y, level);
    }
}

// Recolours one line's sprites in both buffers without touching their glyphs or places.
void light(const PageLayout& page, int line, uint8_t level) {
    const int first = first_sprite(page, line);
    const int count = static_cast<int>(std::strlen(page.lines[line].text));
    for (auto& buffer : menu_text)
        for (int i = first; i < first + count && i < kMenuTextSprites; ++i) set_colour(buffer[i], level);
}

// Uploads both font pictures to video memory and prepares the sprites and texture-page primitives
// of both buffers. It must run before a page is laid out, as it also resets the sprites' sizes.
void load_font() {
    const std::vector<uint8_t> letters = menu_font_letters();
    const std::vector<uint8_t> buttons = menu_font_buttons();
    upload_tim_bounded(letters.data(), static_cast<uint32_t>(letters.size()));
    upload_tim_bounded(buttons.data(), static_cast<uint32_t>(buttons.size()));
    for (auto& buffer : menu_text)
        for (PsxSprite& s : buffer) {
            psx_prim_init_sprite(&s);
            s.w = 8;
            s.h = 8;
        }
    for (PsxTPagePrim& p : menu_font_page)
        psx_prim_init_tpage(&p, 0, 0, psx_tpage_id(0, 0, kMenuFontPageX, kMenuFontPageY));
}

int cursor_step(uint16_t pressed) { return (pressed & kPadDown) ? 1 : (pressed & kPadUp) ? -1 : 0; }

// UP and DOWN move a cursor over 0-2 with wrap-around, with sound 55.
void move_cursor(uint8_t& cursor, uint16_t pressed) {
    if (const int step = cursor_step(pressed)) {
        // The added 3 keeps the sum from going negative: UP at 0 gives (0 - 1 + 3) % 3 = 2, and
        // DOWN at 2 gives 0.
        cursor = static_cast<uint8_t>((cursor + step + 3) % 3);
        sound_command(kSoundMove);
    }
}

// START (or the pressed button given) plays sound 48: true when pressed.
bool decided(uint16_t pressed, uint16_t button) {
    if ((pressed & button) == 0) return false;
    sound_command(kSoundDecide);
    return true;
}

// The low bit of index picks the buffer, so the sprites linked for one frame are not those linked
// for the next when index alternates.
void draw_sprites(uint32_t* ot, int32_t index, int count) {
    for (int i = 0; i < count; ++i) psx_ot_add_prim(&ot[kMenuOtEntry], &menu_text[index & 1][i]);
}

constexpr PageLayout kPauseLayout{kPausePage, 6}, kKeyLayout{kKeyPage, 5}, kQuitLayout{kQuitPage, 3};

// The page's backdrop: its lines' cells with a margin of one cell. Added to
// the entry after the text, so that it is drawn before it.
void draw_backdrop(uint32_t* ot, int32_t index, const PageLayout& page) {
    // The bounds start inverted, so the first line replaces them. The pause page spans x 72-184
    // and y 72-168, which gives a tile at (64, 64) of 128 by 112.
    int x0 = 256, y0 = 256, x1 = 0, y1 = 0;
    for (int l = 0; l < page.count; ++l) {
        const Line& line = page.lines[l];
        const int width = 8 * static_cast<int>(std::strlen(line.text));
        x0 = std::min(x0, static_cast<int>(line.x)), y0 = std::min(y0, static_cast<int>(line.y));
        x1 = std::max(x1, line.x + width), y1 = std::max(y1, line.y + 8);
    }
    PsxTile& t = menu_backdrop[index & 1];
    psx_prim_init_tile(&t);
    t.r = t.g = t.b = 0;
    t.x = static_cast<int16_t>(x0 - 8), t.y = static_cast<int16_t>(y0 - 8);
    t.w = static_cast<int16_t>(x1 - x0 + 16), t.h = static_cast<int16_t>(y1 - y0 + 16);
    psx_ot_add_prim(&ot[kMenuOtEntry], &t);
}

}  // namespace

MenuGlyph menu_glyph(char c) {
    const uint16_t font = psx_clut_id(784, 481), buttons = psx_clut_id(704, 432);
    switch (c) {
        // Height 0 makes a space draw nothing, yet it still takes up a sprite, which keeps the
        // numbering in step with the text.
        case ' ': return {0, 0, 0, font};
        case '.': return {56, 80, 8, font};
        case 'Q': return {48, 168, 8, font};
        case 'M': return {0, 168, 8, buttons};
        case 'P': return {8, 168, 8, buttons};
        case 'S': return {16, 168, 8, buttons};
        case 'T': return {24, 168, 8, buttons};
        default: break;
    }
    // The other characters lie in rows of 16 cells of 8 texels. 'a' (97) gives e = 10, so u 80, v
    // 64; 'p' (112) gives e = 25, so u 72, v 72. Digits give a negative e and u wraps to a byte:
    // '0' gives e = -39, so u 200, v 48.
    const int e = static_cast<int8_t>(static_cast<uint8_t>(c) - 87);
    return {static_cast<uint8_t>(8 * (e % 16)), static_cast<uint8_t>(64 + 8 * (e / 16)), 8, font};
}

int pause_menu(uint16_t pressed) {
    InGameMenu& m = in_game_menu;
    // The overlay clears font_loaded as the menu opens, so the first pause frame uploads the font,
    // puts the cursor on "continue" and sets the quit answer to "no". Coming back from another
    // page keeps the cursor.
    if (!m.font_loaded) {
        load_font();
        m.font_loaded = 1;
        m.pause_cursor = 0;
        m.quit_choice = 1;
    }
    const PageLayout& page = kPauseLayout;
    layout(page, kTextDim);
    light(page, 0, kTextLit);
    light(page, 5, kTextLit);
    if (m.pause_cursor == 0) light(page, 1, kTextLit);
    // This choice's text runs over two lines, which light up together.
    if (m.pause_cursor == 1) light(page, 2, kTextLit), light(page, 3, kTextLit);
    if (m.pause_cursor == 2) light(page, 4, kTextLit);
    // The cursor moves after the lines are lit, so the new choice shows one frame later, while a
    // cross pressed in the same frame already acts on it.
    move_cursor(m.pause_cursor, pressed);
    if (decided(pressed, kPadCross)) {
        // Indexed by the cursor, the results are MenuState values: continue closes to idle, the
        // controller setting opens the key page and quit opens the question.
        const int results[3] = {0, 2, 3};
        return results[m.pause_cursor];
    }
    return decided(pressed, kPadStart) ? 0 : 1;
}

int key_config_screen(uint16_t pressed) {
    InGameMenu& m = in_game_menu;
    const PageLayout& page = kKeyLayout;
    layout(page, kTextMid);
    light(page, 0, kTextLit);
    light(page, 4, kTextLit);
    light(page, 1 + m.key_cursor, kTextLit);
    move_cursor(m.key_cursor, pressed);
    // Cross also assigns a button here, which is why START alone leaves this page.
    const int button = face_button(pressed);
    if (button >= 0) {
        key_assignment_edit(m.key_cursor, button);
        // The edit changes key_slots, the code cell and the option record; this call carries the
        // new code on into the game's button cells.
        apply_key_assignment(key_assignment_code(key_slots));
    }
    for (int f = 0; f < 3; ++f) {
        const uint8_t b = key_slots.slots[f];
        const char letter = b < 4 ? kButtonLetters[b] : ' ';
        const Line& line = kKeyPage[1 + f];
        const int n = first_sprite(page, 1 + f) + kLetterColumn;
        // The line's brightness is read back from buffer 0, which light set like buffer 1, so the
        // letter matches its line. layout wrote a blank over this place earlier in the frame, so
        // the letter has to be placed again.
        const uint8_t level = menu_text[0][n].r;
        place(n, letter, static_cast<int16_t>(line.x + 8 * kLetterColumn), line.y, level);
    }
    return decided(pressed, kPadStart) ? 1 : 2;
}

int quit_confirm(uint16_t pressed) {
    InGameMenu& m = in_game_menu;
    const PageLayout& page = kQuitLayout;
    layout(page, kTextLit);
    // The choice does not wrap: UP selects "yes" and DOWN "no", and the sound plays just when the
    // choice changes. The lines are lit afterwards, so the change shows in this frame.
    if ((pressed & kPadUp) && m.quit_choice != 0) {
        m.quit_choice = 0;
        sound_command(kSoundMove);
    } else if ((pressed & kPadDown) && m.quit_choice != 1) {
        m.quit_choice = 1;
        sound_command(kSoundMove);
    }
    light(page, 1, m.quit_choice == 0 ? kTextLit : kTextDim);
    light(page, 2, m.quit_choice == 1 ? kTextLit : kTextDim);
    if (decided(pressed, kPadCross)) {
        if (m.quit_choice == 1) return 1;
        // The play ends here, as at the shell's own end of play: the recorder
        // lets it go (nothing of it is kept for results), so that the title's
        // play-mode menu, which opens only while no play is recorded, opens
        // again.
        PlayRecorderRef recorder;
        recorder->DropEvaluator();
        // The save request and the reset flag must be set before leave_run_from_menu, which does
        // not return.
        request_settings_save();
        soft_reset_request = 1;
        leave_run_from_menu();
    }
    return 3;
}

// Runs the current state's page, links its sprites, then stores the page's result as the next
// state. The page that handled the press is still the one drawn in this frame.
void menu_overlay_frame(uint32_t* ot, int32_t index, uint16_t pressed) {
    InGameMenu& m = in_game_menu;
    const PageLayout* page = nullptr;  // the page whose text this frame draws
    switch (m.state) {
        case kMenuIdle:
            // With the menu closed, the state stays idle and the cell goes to 2. At 0 the menu
            // opens: this frame just prepares it, and the pause page comes with the next.
            if (menu_closed != 0) {
                menu_closed = 2;
            } else {
                m.font_loaded = 0;
                m.state = kMenuPausePage;
            }
            break;
        case kMenuPausePage: {
            const int r = pause_menu(pressed);
            draw_sprites(ot, index, kPauseSprites);
            page = &kPauseLayout;
            // Continue sets the cell to 1 as the state goes idle; the next overlay frame then
            // finds it nonzero and does not reopen the menu.
            if (r == 0) menu_closed = 1;
            m.state = static_cast<uint8_t>(r);
            break;
        }
        case kMenuKeyPage: {
            if (m.key_delay == 0) {
                // The key page shows one frame later: the pause page stays.
                m.key_delay = 1;
                // Nothing has been laid out since the pause page, so menu_text still holds its
                // text. Presses in this frame are not handled.
                draw_sprites(ot, index, kPauseSprites);
                page = &kPauseLayout;
                break;
            }
            const int r = key_config_screen(pressed);
            draw_sprites(ot, index, kKeySprites);
            page = &kKeyLayout;
            // Clearing the delay on the way out gives the next visit its waiting frame again.
            if (r != kMenuKeyPage) m.key_delay = 0;
            m.state = static_cast<uint8_t>(r);
            break;
        }
        case kMenuQuitPage: {
            const int r = quit_confirm(pressed);
            draw_sprites(ot, index, kQuitSprites);
            page = &kQuitLayout;
            m.state = static_cast<uint8_t>(r);
            break;
        }
        default: m.state = kMenuIdle; break;
    }
    // A primitive added later to an entry is drawn earlier. The texture page goes in after the
    // text so that it is set before the sprites, which carry no page of their own.
    if (m.font_loaded) psx_ot_add_prim(&ot[kMenuOtEntry], &menu_font_page[index & 1]);
    if (page != nullptr) draw_backdrop(ot, index, *page);
}

void draw_menu_overlay(FrameBuffer& buffer, int32_t index) {
    menu_overlay_frame(buffer.ot, index, menu_pressed_buttons());
}

// Shares menu_text and the font with the in-game menu, so each call lays its two lines out afresh.
void hidden_page_text(uint32_t* ot, int32_t index, int line, int number, int on) {
    if (!in_game_menu.font_loaded) {
        load_font();
        in_game_menu.font_loaded = 1;
    }
    constexpr Line kLines[2] = {{"number  0", 128, 104}, {"switch  0", 128, 120}};
    const PageLayout page{kLines, 2};
    layout(page, kTextMid);
    light(page, line, kTextLit);
    const int values[2] = {number, on};
    for (int l = 0; l < 2; ++l) {
        // Both texts have nine characters with the digit at offset 8, so the digits are sprites 8
        // and 17. A value of 3 moves u from 200 to 224; one digit is all there is room for.
        const int n = first_sprite(page, l) + 8;
        for (auto& buffer : menu_text) buffer[n].u = static_cast<uint8_t>(menu_glyph('0').u + 8 * values[l]);
    }
    for (int i = 0; i < 18; ++i) psx_ot_add_prim(&ot[1], &menu_text[index & 1][i]);
    psx_ot_add_prim(&ot[1], &menu_font_page[index & 1]);
}

// Leaves menu_closed, the cursors and font_loaded alone; the idle state clears font_loaded when
// the menu next opens.
void menu_overlay_reset() {
    in_game_menu.state = kMenuIdle;
    in_game_menu.key_delay = 0;
}

}  // namespace morevant
