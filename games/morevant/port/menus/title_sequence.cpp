/*
 * Runs the title as a small state machine, one title_step and one composed frame per pass, until a
 * step returns a result of 0 or more or the countdown runs out. All progress lives in title_cells:
 * title_sequence picks the starting state from the cursor and menu_next left by the previous call,
 * and the steps move it on. A step's -1 means another frame is needed. The exit state returns no
 * result, since it fades the picture and aborts the game from inside the step.
 */
#include "games/morevant/port/menus/title_sequence.h"

#include <vector>

#include "games/morevant/data/data_file_parts.h"
#include "games/morevant/data/tim_images.h"
#include "games/morevant/interfaces/hidden_mode.h"
#include "games/morevant/port/files/data_parts.h"
#include "games/morevant/port/files/startup_tables.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/machine/morevant_main.h"
#include "games/morevant/port/menus/menu_links.h"
#include "games/morevant/port/menus/option_screen.h"
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/run_abort.h"
#include "games/morevant/port/video/convert/brightness.h"
#include "games/morevant/port/video/frame/compose.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/port/video/vram/data_port.h"
#include "shell/graphics/menus/shell_play_words.h"
#include "shell/graphics/scenes/scene_manager.h"

namespace morevant {

TitleCells title_cells;
uint8_t title_active = 0;

namespace {

constexpr uint32_t kMenuAreaFirst = 0x1A09, kMenuAreaLast = 0x1BFF;
constexpr uint32_t kTextAreaFirst = 0x032C, kTextAreaLast = 0x0353;
constexpr uint32_t kBrightness = 0x02F2;
constexpr int32_t kQuitMode = 3;

// Both ends are included. Each changed word is also marked dirty.
void fill_words(uint32_t first, uint32_t last, uint16_t value) {
    for (uint32_t w = first; w <= last; ++w) {
        vram_put_word(w, value);
        vram_mark_dirty(w);
    }
}

// Rewrites all three entries, so the marker's old place is blanked without remembering it. The
// choice cell can't tell entries 1 and 2 apart: both store 1.
void show_marker() {
    for (int entry = 0; entry < 3; ++entry) {
        const uint16_t* pair = entry == title_cells.cursor ? kTitleMarkerPair : kTitleBlankPair;
        for (int i = 0; i < 2; ++i) {
            vram_put_word(kTitleMarkerWords[entry] + static_cast<uint32_t>(i), pair[i]);
            vram_mark_dirty(kTitleMarkerWords[entry] + static_cast<uint32_t>(i));
        }
    }
    *wram7e(kTitleChoiceCell) = title_cells.cursor == 0 ? 0 : 1;
}

// The exit: the picture fades out one brightness step a frame, then the
// current data part into the VRAM image, and the run ends.
[[noreturn]] void fade_out_and_leave() {
    game_mode = kQuitMode;
    title_cells.fading = 1;
    for (;;) {
        apply_brightness();
        compose_frame();
        uint8_t& level = *wram7e(kBrightness);
        // The test comes before the decrement, so the byte can't wrap from 0 to 255. A start level
        // of 2 composes frames at 2, 1 and 0.
        if (level == 0) break;
        --level;
    }
    compose_frame();
    // A negative number means there is no current part, and the VRAM image is left alone.
    if (current_data_part >= 0) data_file_part_read(kPartFirstDataPart + current_data_part, kVramImage);
    title_cells.fading = 0;
    abort_game();
}

}  // namespace

int32_t title_step(uint16_t pressed, uint16_t held) {
    TitleCells& t = title_cells;
    switch (t.state) {
        case kTitleWaitMenu:
            title_active = 0;
            if (play_mode_request != kPlayRequestNewGame && play_mode_request != kPlayRequestContinue) {
                if (pressed & kPadStart) scene_request(kPlayModeScene);
                hidden_mode_check(held);
                return -1;
            }
            // The request is consumed here, so a later wait doesn't take the same one again.
            play_mode_request = kPlayRequestNone;
            t.countdown = kTitleFrames;
            sound_command(kSoundTitle);
            t.state = kTitleClear;
            return -1;
        case kTitleClear:
            fill_words(kMenuAreaFirst, kMenuAreaLast, kBlankTile);
            fill_words(kTextAreaFirst, kTextAreaLast, 0);
            video.progress_flag = 1;
            t.state = kTitlePictures;
            // This step ends the whole call with 1. The next title_sequence call sets the state
            // afresh, and this flag makes it start at the pictures even with the cursor on 0.
            t.menu_next = 1;
            scene_set_menu_lock(0, -1);
            return 1;
        case kTitlePictures:
            for (const std::vector<uint8_t>& picture : title_menu_pictures())
                upload_tim_bounded(picture.data(), static_cast<uint32_t>(picture.size()));
            t.state = kTitleMenu;
            return -1;
        case kTitleMenu:
            title_active = 1;
            if (pressed & kPadUp) {
                // Adding 2 is a step back modulo 3 without a negative value: 0 goes to 2, and 2 to
                // 1.
                t.cursor = static_cast<uint8_t>((t.cursor + 2) % 3);
                sound_command(kSoundMove);
                t.countdown = kTitleFrames;
            } else if (pressed & kPadDown) {
                t.cursor = static_cast<uint8_t>((t.cursor + 1) % 3);
                sound_command(kSoundMove);
                t.countdown = kTitleFrames;
            }
            // Must follow the cursor move and precede the confirm test, so that a choice made in
            // the same frame leaves the matching value in the choice cell.
            show_marker();
            if (pressed & (kPadCross | kPadStart)) {
                sound_command(kSoundTitle);
                if (t.cursor == 0) {
                    video.progress_flag = 1;
                    return 1;
                }
                if (t.cursor == 1) return 1;
                t.state = kTitleExit;
                // Without the restart, a countdown at 0 would run out after this very frame and
                // return 0 before the exit state is reached.
                t.countdown = kTitleFrames;
            }
            return -1;
        case kTitleExit:
        default:
            fade_out_and_leave();
    }
}

void title_menu_draw() {
    write_title_menu_text();
    fill_words(kTextAreaFirst, kTextAreaLast, 0);
}

int32_t title_sequence() {
    TitleCells& t = title_cells;
    t.countdown = kTitleFrames;
    // menu_next must be read before it is cleared below.
    t.state = t.cursor != 0 || t.menu_next != 0 ? kTitlePictures : kTitleWaitMenu;
    t.menu_next = 0;
    t.fading = 0;
    for (;;) {
        const int32_t result = title_step(menu_pressed_buttons(), static_cast<uint16_t>(menu_held_buttons()));
        if (result >= 0) return result;
        compose_frame();
        if (--t.countdown < 0) {
            title_active = 0;
            return 0;
        }
    }
}

}  // namespace morevant
