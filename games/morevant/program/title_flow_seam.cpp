#include "games/morevant/program/title_flow_seam.h"

#include <cstring>

#include "console/kernel/program.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/menus/menu_links.h"
#include "games/morevant/port/menus/menu_overlay.h"
#include "games/morevant/port/menus/option_screen.h"
#include "games/morevant/port/menus/title_sequence.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/test_card_seam.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/save/system_update.h"
#include "shell/platform/draw/draw.h"

namespace morevant {

void seam_game_frame(uint32_t frame, uint16_t pressed) {
    test_card_frame(frame);
    if (video.menu_open_flag == 0) {
        if (pressed & kPadStart) {
            menu_closed = 0;
            video.menu_open_flag = 1;
        }
    } else if (menu_closed == 1) {
        video.menu_open_flag = 0;
    }
}

bool bare_card_asked() {
    const console::StartArguments a = console::start_arguments();
    // The block's words, each ended by a 0 byte.
    for (uint32_t at = 0; a.data != nullptr && at < a.length;) {
        uint32_t end = at;
        while (end < a.length && a.data[end] != 0) ++end;
        if (end - at == 4 && std::memcmp(a.data + at, "card", 4) == 0) return true;
        at = end + 1;
    }
    return false;
}

void title_flow_body() {
    psx_frame_swap_enable(1);
    restore_options();
    uint32_t frame = 0;
    for (;;) {
        // The title's picture: the test card through two frames of the
        // frame routine (its tiles and colours converted).
        for (int f = 0; f < 2; ++f, ++frame) {
            test_card_frame(frame);
            system_task_wait(1, 1);
        }
        // The title's shell calls: the end-of-play update (the save scenes a
        // play asked for, the play state back to the title's) and the lock of
        // the shell's pause-menu button.
        shell_system_update();
        scene_set_menu_lock(0, -1);
        const int32_t result = title_sequence();
        if (result == 0) {
            for (int f = 0; f < kAttractFrames; ++f, ++frame) {
                test_card_frame(frame);
                system_task_wait(1, 1);
            }
            continue;
        }
        // After the shell's play-mode menu the title shows its menu.
        if (title_cells.menu_next != 0) continue;
        if (*wram7e(kTitleChoiceCell) != 0) {
            option_screen();
            continue;
        }
        for (;; ++frame) {
            seam_game_frame(frame, menu_pressed_buttons());
            system_task_wait(1, 1);
        }
    }
}

}  // namespace morevant
