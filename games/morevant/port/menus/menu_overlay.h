// The earlier edition's in-game menu, which the game's pause path opens (the
// menu-open flag) and the frame composer draws as an overlay: the pause page
// (continue, the key configuration, quit), the key-configuration page and
// the quit question. Its text is drawn one character a sprite (8 x 8, 256
// sprites a buffer) from the font of two small pictures of the program's
// data; its primitives go into the ordering table's last entry.
#pragma once
#include <cstdint>

#include "shell/platform/psx/prim.h"

namespace morevant {

struct FrameBuffer;

constexpr int kMenuTextSprites = 256;  // a buffer
constexpr int kMenuOtEntry = 11;
constexpr uint8_t kTextDim = 32, kTextMid = 64, kTextLit = 128;

enum MenuState : uint8_t { kMenuIdle = 0, kMenuPausePage = 1, kMenuKeyPage = 2, kMenuQuitPage = 3 };

// A character's glyph: its texel place and height (0: nothing drawn) and its
// CLUT.
struct MenuGlyph {
    uint8_t u, v, h;
    uint16_t clut;
};
MenuGlyph menu_glyph(char c);

struct InGameMenu {
    uint8_t state = kMenuIdle;
    uint8_t key_delay = 0;      // the frame before the key page shows
    uint8_t pause_cursor = 0;   // 0-2
    uint8_t key_cursor = 0;     // 0-2
    uint8_t quit_choice = 1;    // 1 "no" (the default), 0 "yes"
    uint8_t font_loaded = 0;
};
extern InGameMenu in_game_menu;
// The menu-closed cell the game's pause path reads: 1 once the player has
// closed the menu, 2 when the overlay ran again while it was closed.
extern uint8_t menu_closed;
// The text sprites of both buffers.
extern PsxSprite menu_text[2][kMenuTextSprites];
// The font's texture-page primitive of each buffer.
extern PsxTPagePrim menu_font_page[2];
// The page's backdrop of each buffer: a black rectangle behind its text, so
// that the game's picture (the player's figures, the layers) does not show
// through the dimmed lines.
extern PsxTile menu_backdrop[2];

// One frame of a page, with pad 1's buttons pressed this frame; the result
// is the next state: the pause page 0 (continue), 1 (stays), 2 (the key
// page), 3 (the quit page); the key page 1 (back) or 2; the quit page 1
// (no) or 3; "yes" asks for the settings' save and leaves the run.
int pause_menu(uint16_t pressed);
int key_config_screen(uint16_t pressed);
int quit_confirm(uint16_t pressed);

// One frame of the overlay into the buffer's ordering table (entry 11),
// with the frame's pressed buttons taken from the frame composer's pads.
void draw_menu_overlay(FrameBuffer& buffer, int32_t index);
// The overlay as a run starts (its state and the key page's delay).
void menu_overlay_reset();
// The overlay's frame with the buttons given (what draw_menu_overlay runs).
void menu_overlay_frame(uint32_t* ot, int32_t index, uint16_t pressed);
// The hidden settings page's two lines in the menu font (the chosen line
// lit), the values' glyphs "0" shifted by value x 8, into entry 1.
void hidden_page_text(uint32_t* ot, int32_t index, int line, int number, int on);

}  // namespace morevant
