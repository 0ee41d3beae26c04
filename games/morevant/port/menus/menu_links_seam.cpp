// Stand-ins of the video layer's members the menus call, until the video
// layer is in this tree (menu_links.h): the leave of a run as the end of the
// run, the pads from the pad service.
#include "games/morevant/port/menus/menu_links.h"

#include "games/morevant/port/pads/pad_service.h"
#include "games/morevant/port/tasks/run_abort.h"

namespace morevant {

namespace {
uint32_t g_previous = 0, g_now = 0;
}

void leave_run_from_menu() { abort_game(); }

uint16_t menu_pressed_buttons() {
    g_previous = g_now;
    g_now = pad_read_buttons(0);
    return static_cast<uint16_t>(g_now & ~g_previous);
}

uint32_t menu_held_buttons() { return g_now; }

}  // namespace morevant
