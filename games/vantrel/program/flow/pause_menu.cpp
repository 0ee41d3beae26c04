// The pause menu of the player who asked for the pause, and its quit
// confirmation. Each frame clears the text items, draws the menu and sleeps
// a frame; a button acts only once every button held before it is up.
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/flow/menus.h"
#include "games/vantrel/program/frame/frame_task.h"
#include "games/vantrel/program/frame/layers.h"
#include "games/vantrel/program/frame/text.h"
#include "shell/save/system_update.h"

namespace vantrel {

namespace {

// Both menus draw, sleep a frame and only then read the requester's pad, so a choice always
// follows a drawn frame. They keep the previous word in held and compare it with the new one,
// which makes a held direction move the cursor just once. pause_menu leaves its loop only through
// CONTINUE; its other items run key_config_menu or quit_menu as plain calls and then return to the
// loop. display_layout is looked at on each drawing to pick the coordinates.
constexpr int kBright = 0, kDim = 1;

struct Point {
    int16_t x, y;
};

struct PauseLayout {
    Point cont, controller, setting, quit, press, title;
};
// Turned, the lines are stacked along x, from the title at 224 down to QUIT at 152; upright, they
// are stacked along y, from 80 to 152.
constexpr PauseLayout kPauseTurned{{192, 80}, {176, 80}, {168, 80}, {152, 80}, {112, 56}, {224, 80}};
constexpr PauseLayout kPauseUpright{{128, 112}, {128, 128}, {128, 136}, {128, 152}, {104, 184}, {128, 80}};

struct QuitLayout {
    Point question, yes, no;
};
constexpr QuitLayout kQuitTurned{{200, 80}, {168, 108}, {144, 112}};
constexpr QuitLayout kQuitUpright{{120, 96}, {148, 112}, {152, 128}};

bool turned() { return display_layout == 2; }

// Only bit 0 counts: requester 1 reads pad 0 and requester 2 reads pad 1.
uint32_t requester_word(int requester) { return (requester & 1) != 0 ? pad_held[0] : pad_held[1]; }

// CONTROLLER and SETTING are two lines of one item, so both light up for cursor 1 and the cursor
// runs from 0 to 2.
void draw_pause(int requester, int cursor) {
    const PauseLayout& l = turned() ? kPauseTurned : kPauseUpright;
    text_draw(l.cont.x, l.cont.y, cursor == 0 ? kBright : kDim, "CONTINUE");
    text_draw(l.controller.x, l.controller.y, cursor == 1 ? kBright : kDim, "CONTROLLER");
    text_draw(l.setting.x, l.setting.y, cursor == 1 ? kBright : kDim, "SETTING");
    text_draw(l.quit.x, l.quit.y, cursor == 2 ? kBright : kDim, "QUIT");
    text_draw(l.press.x, l.press.y, kBright, "PRESS \xB4 BUTTON");
    text_draw(l.title.x, l.title.y, kBright, (requester & 1) != 0 ? "1P PAUSE" : "2P PAUSE");
}

void draw_quit(int cursor) {
    const QuitLayout& l = turned() ? kQuitTurned : kQuitUpright;
    text_draw(l.question.x, l.question.y, kBright, "QUIT GAME?");
    text_draw(l.yes.x, l.yes.y, cursor == 0 ? kBright : kDim, "YES");
    text_draw(l.no.x, l.no.y, cursor == 1 ? kBright : kDim, "NO");
}

void wait_released(int requester, uint32_t buttons) {
    while ((requester_word(requester) & buttons) != 0) task_sleep(1);
}

}  // namespace

// Tests whether cross is down, not whether it was just pressed; the menus filter out held buttons
// before they call it.
int confirm_pressed(uint32_t pad_word) { return (pad_word & kPadCross) != 0 ? 1 : 0; }

// Returns 0 while a remembered button is still down and otherwise remembers the current word and
// returns 1, even for an empty word. START takes precedence: pressed while cross is held, it
// counts as new and is then remembered alone.
int new_press(uint32_t current, uint32_t* remembered) {
    if ((*remembered & kPadStart) != 0) {
        if ((current & *remembered) != 0) {
            if ((current & kPadStart) == 0) *remembered &= ~kPadStart;
            return 0;
        }
    } else if ((current & kPadStart) == 0 && (current & *remembered) != 0) {
        return 0;
    }
    *remembered = (current & kPadStart) != 0 ? kPadStart : current;
    return 1;
}

void pause_menu(int requester) {
    task_sleep(1);
    // Leaves out the directions, so one that is already down moves the cursor on the first frame.
    uint32_t held = requester_word(requester) & (kPadStart | kPadCross);
    int cursor = 0;
    for (;;) {
        text_clear();
        draw_pause(requester, cursor);
        task_sleep(1);
        const uint32_t word = requester_word(requester);
        int chosen = -1;
        if ((word & held) == 0) {
            if ((word & kPadUp) != 0) {
                cursor = cursor == 0 ? 2 : cursor - 1;
                play_sound(34);
            } else if ((word & kPadDown) != 0) {
                cursor = cursor == 2 ? 0 : cursor + 1;
                play_sound(34);
            } else if (confirm_pressed(word) != 0) {
                chosen = cursor;
            }
        }
        held = word;
        if (chosen < 0) continue;
        play_sound(32);
        while (requester_word(requester) != 0) task_sleep(1);
        if (chosen == 0) break;
        if (chosen == 1)
            key_config_menu();
        else
            quit_menu(requester);
        // word still holds the cross that made the choice. Putting it in held keeps a cross that
        // is down on return from the submenu from choosing again.
        cursor = 0;
        held = word;
    }
    wait_released(requester, kPadStart);
    text_clear();
}

void quit_menu(int requester) {
    // Starts on NO, so a cross pressed without moving the cursor does not quit. Unlike the pause
    // menu, the cursor stops at both ends.
    int cursor = 1;
    uint32_t held = requester_word(requester);
    for (;;) {
        text_clear();
        draw_quit(cursor);
        task_sleep(1);
        const uint32_t word = requester_word(requester);
        bool chosen = false;
        if ((word & held) == 0) {
            if ((word & kPadUp) != 0 && cursor != 0) {
                cursor = 0;
                play_sound(34);
            } else if ((word & kPadDown) != 0 && cursor != 1) {
                cursor = 1;
                play_sound(34);
            } else if (confirm_pressed(word) != 0) {
                chosen = true;
            }
        }
        held = word;
        if (!chosen) continue;
        play_sound(32);
        task_sleep(30);
        text_clear();
        if (cursor == 0) {
            // The save is requested before the reset. NO skips both and returns to pause_menu,
            // which starts again on CONTINUE.
            shell_request_save();
            soft_reset();
        }
        return;
    }
}

}  // namespace vantrel
