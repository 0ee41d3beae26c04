/*
 * Answers the menus' pad queries from the video layer's cells, and marks the run aborted before
 * abort_to_main ends it.
 */
#include "games/morevant/port/menus/menu_links.h"

#include "games/morevant/port/video/frame/scene_setup.h"
#include "games/morevant/port/video/video_state.h"

namespace morevant {

void leave_run_from_menu() {
    video.run_aborted = 1;
    abort_to_main();
}

uint16_t menu_pressed_buttons() { return static_cast<uint16_t>(video.pad_words & ~video.previous_pad_words); }

uint32_t menu_held_buttons() { return video.pad_words; }

}  // namespace morevant
