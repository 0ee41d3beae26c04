// The title menu: the task that turns a choice into a game (a request the
// shell's play-mode scene left, or the earlier edition's own menu over the
// title screen, which times out after 1500 idle frames), its cursor and
// drawing routines, the option screen and the way out of the module.
#pragma once
#include <cstdint>

namespace galvo {

constexpr int16_t kTitleMenuIdleFrames = 1500;
constexpr uint8_t kMenuAttrCursor = 0, kMenuAttrNormal = 46, kMenuAttrDim = 47;

// Choices: 1 arcade, 2 versus, 3 training (play kind 3), 4 the option
// screen, 5 leave the module, 6 play kind 2, 8 the edition program; 0 the
// menu timed out (the demonstration follows).
enum : int32_t {
    kChoiceNone = 0,
    kChoiceArcade = 1,
    kChoiceVersus = 2,
    kChoiceTraining = 3,
    kChoiceOptions = 4,
    kChoiceLeave = 5,
    kChoiceKindTwo = 6,
    kChoiceEditionProgram = 8,
};

// The menu's state: the cursor (1 to the layout's last position), the
// two-pad flag, and whether the 7-position layout is in use.
struct TitleMenuState {
    int8_t cursor;
    uint8_t two_pads;
    uint8_t seven;
};
extern TitleMenuState title_menu_state;

// The task of slot 0 that the attract cycle and the title screen start.
// Never returns: a started game replaces it.
[[noreturn]] void title_menu_task();
// A request of the shell's play-mode scene (1, 2, 3, 4, 5, 6 give 1, 2, 3,
// 6, 8, 1), else the menu; 0 after 1500 idle frames.
int32_t title_menu_run();

// Both pads' new presses: DOWN and UP move the cursor (-1); START or the
// confirm button (0x40) choose (the side-enable mask of the pads that
// pressed, the two start flags raised, sound 34): the cursor; else 0.
int32_t title_menu_input();
// The title, the items of the layout in use and the cursor on position 1.
void title_menu_draw();
// Moves the cursor by delta (+1, -1, or 0 to redraw after a change of the
// two-pad flag): the two-player item skipped without two pads, the ends
// wrapping, sound 33.
void title_menu_move(int32_t delta);
// The choice of a layout position (1 to its last).
int32_t title_menu_choice(int32_t position);
// The layout's last position: 7 when the second or third clear mark of the
// current option block is set, else 6.
int32_t title_menu_last();
// All three editions' first clear marks are set: the special item is open.
bool title_menu_special_open();
// Both pad buffers report a connected pad (status 0, type 0x41 or 0x73).
bool two_pads_connected();

// The option screen's left/right step (-1, 0, +1; a move raises the changed
// flag) and up/down step (-1, 0, +1; a move plays sound 33).
int32_t option_item_horizontal();
int32_t option_item_vertical();

// The option screen: ten items edited on the current option block, kept in
// the GALVO edition's stored copy when START leaves it.
void option_screen_run();
void option_screen_draw(int32_t cursor);

// The option screen's state.
struct OptionScreenState {
    int8_t cursor;       // 1-10
    int8_t sound_test;   // 1-45
    uint8_t changed;     // the left/right input's flag
    uint8_t mono;        // the mono option as it was
};
extern OptionScreenState option_state;

// The sound system and the graphics stop, and the module leaves for the
// front end.
void game_exit();

}  // namespace galvo
