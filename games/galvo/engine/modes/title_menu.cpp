// The title-menu task, the menu over the title screen with its cursor, and
// the way out of the module.
#include "games/galvo/engine/modes/title_menu.h"

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/battle/panels/panel_state.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/screen/palette_flash.h"
#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/fight/fight_task.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/modes/game_task.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/training/training_task.h"
#include "games/galvo/engine/versus/versus_task.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/run/text_place.h"
#include "games/galvo/engine/screens/screen_state.h"
#include "games/galvo/engine/screens/title_screens.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "shell/graphics/menus/shell_play_words.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/sound/sound_api.h"
#include "shell/platform/startup/exits.h"
#include "shell/save/save_content.h"

namespace galvo {

TitleMenuState title_menu_state;

namespace {

constexpr uint16_t kDown = 0x4000, kUp = 0x1000, kStart = 0x0800, kConfirm = 0x0040;
constexpr int32_t kMoveSound = 33, kChooseSound = 34;
constexpr int kPlayerTaskSlot = 2;
constexpr uint8_t kFontFlags = 0x1D;  // page (832, 256)
// Each position owns ten entries from 100 + 10 x position, so position 7 ends at entry 179.
constexpr int kItemEntry = 100, kItemEntries = 10;
constexpr int kTwoPlayerPosition = 2;

// A layout's positions 0 (the title) to its last: the text and the choice.
struct MenuItem {
    const char* text;
    int32_t choice;
};
// The special item's two texts.
constexpr const char* kSpecialLocked = "????????";
constexpr const char* kSpecialOpen = "SPECIAL";

// Not constant, because special_print swaps the special item's text. A position is not its choice
// number: position 5 gives choice 6 and position 6 gives choice 5.
MenuItem g_six[7] = {{"GALVO", 0},          {"ARCADE", kChoiceArcade},  {"VERSUS", kChoiceVersus},
                     {"TRAINING", kChoiceTraining}, {"OPTION", kChoiceOptions}, {kSpecialLocked, kChoiceKindTwo},
                     {"EXIT", kChoiceLeave}};
// The edition item at position 5 moves the special item to 6 and the exit to 7. special_position
// and the lists in title_menu_draw depend on this order.
MenuItem g_seven[8] = {{"GALVO", 0},
                       {"ARCADE", kChoiceArcade},
                       {"VERSUS", kChoiceVersus},
                       {"TRAINING", kChoiceTraining},
                       {"OPTION", kChoiceOptions},
                       {"EDITION", kChoiceEditionProgram},
                       {kSpecialLocked, kChoiceKindTwo},
                       {"EXIT", kChoiceLeave}};

// Joins two bytes, low byte first: word 21 is bytes 42 and 43, and bytes 1 and 2 give 0x0201.
int16_t clear_mark(const EngineOptionBlock& b, int word) {
    return int16_t(b.bytes[2 * word] | b.bytes[2 * word + 1] << 8);
}

// Follows the flag that title_menu_draw sets, so that draw must come before any other use of the
// layout.
MenuItem* layout() { return title_menu_state.seven ? g_seven : g_six; }
int32_t special_position() { return title_menu_state.seven ? 6 : 5; }

void item_print(int32_t position, uint8_t attribute) {
    if (position < 0 || position > title_menu_last()) return;
    TextEntry* entries = &text_entries[kItemEntry + kItemEntries * position];
    for (int i = 0; i < kItemEntries; ++i) entries[i].page = 0;
    // The title stands apart at y 200. The items go down 14 lines at a time: position 1 is at 136,
    // position 6 at 66.
    const int16_t y = static_cast<int16_t>(position == 0 ? 200 : 150 - 14 * position);
    text_put_at(position == 0 ? 152 : 136, y, entries, kItemEntries, kFontFlags, attribute, layout()[position].text, 8);
}

// Refreshes the text in both layouts, then picks the attribute: the cursor's comes first, then
// normal if the item is open and two pads are connected, else dim. The cursor may rest on the
// locked item; title_menu_run is what refuses the choice.
void special_print() {
    const bool open = title_menu_special_open();
    g_six[5].text = g_seven[6].text = open ? kSpecialOpen : kSpecialLocked;
    uint8_t attribute = kMenuAttrDim;
    if (open && title_menu_state.two_pads) attribute = kMenuAttrNormal;
    item_print(special_position(), title_menu_state.cursor == special_position() ? kMenuAttrCursor : attribute);
}

void two_player_print() {
    // Under the cursor the item must keep the cursor's attribute, so it is left alone.
    if (title_menu_state.cursor == kTwoPlayerPosition) return;
    item_print(kTwoPlayerPosition, title_menu_state.two_pads ? kMenuAttrNormal : kMenuAttrDim);
}

uint16_t presses(int pad) { return pad_states[pad].pressed; }

// Starts a task in this task's slot: does not come back.
[[noreturn]] void start(GameTaskEntry task) { game_thread_start(task); }

}  // namespace

bool two_pads_connected() {
    // One pad that fails either test is enough for false, so the two-player item needs both.
    for (const uint8_t* b : pad_buffers)
        if (b[0] != 0 || (b[1] != 0x41 && b[1] != 0x73)) return false;
    return true;
}

bool title_menu_special_open() {
    // One stored edition with a zero mark keeps the item locked.
    for (const EditionRecords& e : engine_records.stored)
        if (clear_mark(e.options, 21) == 0) return false;
    return true;
}

int32_t title_menu_last() {
    const EngineOptionBlock& b = engine_records.current_options;
    return clear_mark(b, 22) != 0 || clear_mark(b, 23) != 0 ? 7 : 6;
}

int32_t title_menu_choice(int32_t position) {
    // Position 0 is the title, not a choice, so it gives none, as does a position past the last.
    if (position < 1 || position > title_menu_last()) return kChoiceNone;
    return layout()[position].choice;
}

void title_menu_draw() {
    TitleMenuState& m = title_menu_state;
    // Must come before the prints, which take their texts and positions from the chosen layout.
    // The cursor is set early too, because special_print and two_player_print compare with it.
    m.seven = title_menu_last() == 7;
    m.cursor = 1;
    item_print(0, kMenuAttrCursor);
    item_print(1, kMenuAttrCursor);
    special_print();
    two_player_print();
    // The other items of the layout; the title (position 0) keeps attribute 0.
    static constexpr int32_t kSixNormal[] = {3, 4, 6}, kSevenNormal[] = {3, 4, 5, 7};
    // The lists leave out position 2 and the special item, whose attributes depend on the pads and
    // the clear marks and were settled just above.
    if (m.seven) {
        for (int32_t p : kSevenNormal) item_print(p, kMenuAttrNormal);
    } else {
        for (int32_t p : kSixNormal) item_print(p, kMenuAttrNormal);
    }
}

void title_menu_move(int32_t delta) {
    TitleMenuState& m = title_menu_state;
    // Repaints the item being left before the cursor changes. If that was the special item, the
    // attribute given here may be wrong, and special_print corrects it once the cursor has moved.
    item_print(m.cursor, m.cursor == kTwoPlayerPosition && !m.two_pads ? kMenuAttrDim : kMenuAttrNormal);
    m.cursor = static_cast<int8_t>(m.cursor + delta);
    special_print();
    if (!m.two_pads) {
        if (m.cursor == kTwoPlayerPosition) {
            // Steps once more in the same direction: with one pad, down from 1 goes through 2 to
            // 3, and up from 3 goes to 1.
            m.cursor = static_cast<int8_t>(m.cursor + delta);
            // With delta 0 the second step goes nowhere. This happens when a pad is pulled out
            // while the cursor is on the two-player item, and the cursor then goes to 1.
            if (m.cursor == kTwoPlayerPosition) m.cursor = 1;
        }
        item_print(kTwoPlayerPosition, kMenuAttrDim);
    } else if (m.cursor != kTwoPlayerPosition) {
        item_print(kTwoPlayerPosition, kMenuAttrNormal);
    }
    // The wrap comes after the skip, so both ends are tested on the final position: 0 becomes the
    // last, last + 1 becomes 1.
    const int32_t last = title_menu_last();
    if (m.cursor <= 0) m.cursor = static_cast<int8_t>(last);
    if (m.cursor > last) m.cursor = 1;
    item_print(m.cursor, kMenuAttrCursor);
    sound_request(kMoveSound, 0, 0);
}

int32_t title_menu_input() {
    const uint16_t both = uint16_t(presses(0) | presses(1));
    // One action per call: down is taken before up, and either before a choice made in the same
    // frame.
    if (both & kDown) {
        title_menu_move(1);
        return -1;
    }
    if (both & kUp) {
        title_menu_move(-1);
        return -1;
    }
    if (both & (kStart | kConfirm)) {
        // One bit per pad that pressed: pad 1 alone gives 1, pad 2 alone 2, both in the same frame
        // 3.
        active_sides = uint8_t(((presses(0) & (kStart | kConfirm)) ? 1 : 0) | ((presses(1) & (kStart | kConfirm)) ? 2 : 0));
        continue_offered = ranking_allowed = 1;
        sound_request(kChooseSound, 0, 0);
        return title_menu_state.cursor;
    }
    return 0;
}

// Has two ways to a choice. A waiting shell request is answered at once, without showing the menu;
// otherwise the title screen is built and the pads are read frame by frame until a choice or the
// time limit.
int32_t title_menu_run() {
    draw_buffers_reset();
    palette_fixed_runs_set();
    screen_text_colours();
    palette_upload_all();
    ++palette_dirty_count;
    text_layer_clear();
    task_sleep(1);
    text_layer_clear();
    if (play_mode_request != kPlayRequestNone) {
        // No pad press comes with a shell request, so side 0 is the one that plays.
        active_sides = 1;
        continue_offered = ranking_allowed = 1;
        scene_set_menu_lock(0, 0);
        const int32_t request = play_mode_request;
        // Cleared before returning, because the task's loop can call this routine again and would
        // otherwise take the same request twice.
        play_mode_request = kPlayRequestNone;
        switch (request) {
        case 1: return kChoiceArcade;
        case 2: return kChoiceVersus;
        case 3: return kChoiceTraining;
        case 4: return kChoiceKindTwo;
        case 5: return kChoiceEditionProgram;
        case 6:
            if (save_content_is_dirty()) save_content_restore_block();
            return kChoiceArcade;
        default: break;
        }
    }
    TitleMenuState& m = title_menu_state;
    // Read before the first draw, which dims the two-player item by it.
    m.two_pads = two_pads_connected();
    palette_apply_level(kPaletteSetsShown, kAllPalettesToBlack);
    bg_lists_clear();
    task_sleep(3);
    title_screen_setup(1);
    text_layer_clear();
    title_menu_draw();
    palette_fade_in_fast();
    while (palette_fade_running) title_screen_frame();
    for (int16_t idle = 0; idle < kTitleMenuIdleFrames; ++idle) {
        const bool pads = two_pads_connected();
        // Acts only on a change of the pads: the move by 0 repaints the items and takes the cursor
        // off an item that has just become closed. The idle count runs on.
        if (pads != (m.two_pads != 0)) {
            m.two_pads = pads;
            title_menu_move(0);
        }
        const int32_t n = title_menu_input();
        if (n < 0) {
            // The loop's increment turns -1 into 0, so a cursor move restarts the full wait.
            idle = -1;
        } else if (n > 0) {
            // Choosing the locked special item does nothing, and the menu goes on with its idle
            // count unchanged.
            if (n != special_position() || title_menu_special_open()) return title_menu_choice(n);
        }
        title_screen_frame();
    }
    return kChoiceNone;
}

// Prepares the palettes and text layer once, then loops over title_menu_run. The cases that call
// start never come back, which is why they have no break; the others return to the menu.
void title_menu_task() {
    edition_backup_load();
    // Neither side counts as holding a character from here on.
    side_graphics_state[0].loaded = side_graphics_state[1].loaded = kNoCharacter;
    fighters_load_mode = 0;
    draw_buffers_reset();
    text_layer_clear();
    task_sleep(1);
    text_layer_clear();
    palette_fixed_runs_set();
    palette_upload_all();
    ++palette_dirty_count;
    text_layer_clear();
    task_sleep(1);
    text_layer_clear();
    for (;;) {
        switch (title_menu_run()) {
        case kChoiceArcade:
            front_mode = 2;
            play_kind = kPlayArcade;
            new_game_reset();
            // The player task must be put in its slot first, because starting the fight replaces
            // this task and nothing after it would run.
            game_thread_set(kPlayerTaskSlot, player_task);
            start(fight_task);
        case kChoiceVersus:
            play_kind = kPlayVersus;
            front_mode = 2;
            // Replaces the mask left by the button press: both sides play even if only one pad
            // chose.
            active_sides = 3;
            new_game_reset();
            start(versus_task);
        case kChoiceTraining:
            front_mode = 2;
            play_kind = kPlayTraining;
            training_dummy_action = 0;
            new_game_reset();
            start(training_task);
        case kChoiceOptions:
            // The front mode is one higher just while the option screen runs. The loop then builds
            // the title menu anew.
            ++front_mode;
            option_screen_run();
            --front_mode;
            break;
        case kChoiceLeave: game_exit(); break;
        case kChoiceKindTwo:
            front_mode = 2;
            // Shares the training task with play kind 3; the play kind set here tells the two
            // apart.
            play_kind = kPlayKindTwo;
            new_game_reset();
            start(training_task);
        case kChoiceEditionProgram: edition_program_request = 1; break;
        default:
            // Raised before the restart, so that the attract cycle goes straight to its
            // demonstration when the menu has timed out.
            demo_next_flag = 1;
            start(game_task);
        }
    }
}

void game_exit() {
    // Sound and graphics are shut down before control goes to the front end.
    sound_api_shutdown();
    psx_gpu_shutdown();
    return_to_frontend();
}

}  // namespace galvo
