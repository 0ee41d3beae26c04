// The earlier edition's title sequence, which the translated title flow
// calls: it waits for the shell's play-mode menu (START queues scene 5),
// then shows the three-entry title menu (game start, option, exit) with its
// cursor marker in the tile map, and runs its own frames through the frame
// composer. It returns 0 when its 1800-frame countdown runs out with no
// choice, 1 when the player chose an entry (WRAM $7E:1FB3 0 for the first,
// else 1); "exit" fades the picture out and ends the run, after which main
// ends the module.
#pragma once
#include <cstdint>

namespace morevant {

constexpr int32_t kTitleFrames = 1800;
constexpr uint32_t kTitleChoiceCell = 0x1FB3;
// The marker stands in the two cells before each entry (the text map's rows
// from $7F:9412, VRAM words $1A09, $1A49 and $1A89 of the title's text
// layer at $1800).
constexpr uint32_t kTitleMarkerWords[3] = {0x1A07, 0x1A47, 0x1A87};
constexpr uint16_t kTitleBlankPair[2] = {0x0045, 0x0045};
// The marker, "->" in the text font's '-' and '>' (tiles 0x1AD and 0x1BE),
// palette 3, in front: the tiles 0x4E and 0x4F of the title's characters
// hold our sprite frames' sources, not glyphs.
constexpr uint16_t kTitleMarkerPair[2] = {0x2DAD, 0x2DBE};
constexpr int32_t kPlayModeScene = 5;

enum TitleState : uint8_t {
    kTitleWaitMenu = 0,  // the shell's play-mode menu
    kTitleClear = 1,
    kTitlePictures = 2,
    kTitleMenu = 3,
    kTitleExit = 4,
};

struct TitleCells {
    uint8_t cursor = 0;        // 0-2, kept across calls
    uint8_t state = kTitleWaitMenu;
    int32_t countdown = kTitleFrames;
    uint8_t fading = 0;
    // Set when the call returned after the play-mode menu: the next call
    // begins with the title menu (its state 2), whatever the cursor.
    uint8_t menu_next = 0;
};
extern TitleCells title_cells;
// Set while the title menu takes input (the frame composer reads it).
extern uint8_t title_active;

int32_t title_sequence();

// The title menu's words, drawn before the title sequence runs: its rows into
// the text map (write_title_menu_text) and the VRAM words $032C-$0353 the
// menu's text area takes cleared to 0.
void title_menu_draw();

// One pass of the title's state work, with pad 1's buttons pressed and held
// in the frame before: -1 to go on, else the title's result (the exit
// never returns: it ends the run).
int32_t title_step(uint16_t pressed, uint16_t held);

}  // namespace morevant
