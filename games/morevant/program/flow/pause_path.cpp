// The game's pause path: in play outside a demo, START (pad 1, newly
// pressed) opens the earlier edition's in-game menu, drawn by the frame
// composer; the menu's closing (the menu-closed cell) clears it again.
#include "games/morevant/port/menus/key_assignment.h"
#include "games/morevant/port/menus/menu_links.h"
#include "games/morevant/port/menus/menu_overlay.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/flow/flow_routines.h"
#include "games/morevant/program/runtime/cells.h"

namespace morevant {

void pause_path() {
    if (cells::b(0x0278) != 4 || cells::b(kDemoModeCell) != 0) return;
    if (video.menu_open_flag == 0) {
        if (menu_pressed_buttons() & kPadStart) {
            menu_closed = 0;
            video.menu_open_flag = 1;
        }
    } else if (menu_closed == 1) {
        video.menu_open_flag = 0;
    }
}

}  // namespace morevant
