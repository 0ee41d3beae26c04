// The stage select at the start of a new game: "SELECT STAGE?", then the
// stage from 01 to the best stage reached + 1, chosen with left and right.
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/flow/card_record.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/flow/hud.h"
#include "games/vantrel/program/flow/score_table.h"
#include "games/vantrel/program/frame/frame_task.h"
#include "games/vantrel/program/frame/layers.h"
#include "games/vantrel/program/frame/text.h"
#include "shell/graphics/scenes/scene_manager.h"

namespace vantrel {

uint8_t stage_select_cursor = 0;

namespace {

struct Point {
    int16_t x, y;
};

// Positions in the turned layout and in the others.
struct Layout {
    // The first line belongs to the question screen, the second to the stage screen.
    Point question, yes, no;
    Point title, range, top, cursor, press;
};
constexpr Layout kTurned{{128, 42}, {96, 84}, {96, 132}, {128, 48}, {104, 66}, {104, 102}, {104, 150}, {88, 48}};
constexpr Layout kUpright{{82, 144}, {124, 172}, {172, 172}, {88, 144}, {106, 172}, {142, 172}, {190, 172}, {52, 200}};
// The turned layout splits the START prompt over two lines; this is where the second one goes.
constexpr Point kTurnedPressSecond{80, 88};

const Layout& layout() { return display_layout == 2 ? kTurned : kUpright; }

// The pad word of the current player (both pads with both players in).
uint32_t select_word() {
    if ((players_in_game & 3) == 3) return pad_held[0] | pad_held[1];
    return pad_held[current_player == 2 ? 1 : 0];
}

void draw_two_digits(Point at, int value) {
    // Two digits with a leading zero, then the terminator: 7 becomes "07" and 32 becomes "32".
    // Hundreds would be dropped.
    const char text[3] = {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10), 0};
    text_draw_large(at.x, at.y, 0, text);
}

// Both ways out after the screen has opened must come through here, or the press filter would stay
// off and the menu lock on.
void select_end() {
    text_clear();
    stage_select_active = 0;
    scene_set_menu_lock(-1, 0);
}

}  // namespace

// Returns the start stage counted from 0, while the screen shows it counted from 1. With
// best_stage at 0 there is nothing to choose, so it returns before touching the screen or the
// lock. It runs inside the caller's task and sleeps once a pass, which lets the frame task renew
// the pad words.
int stage_select() {
    stage_select_cursor = best_stage;
    if (best_stage == 0) return 0;
    text_clear();
    text_layer_clear();
    // While this is set, input_step leaves out press_filter and pad_held keeps reporting held
    // buttons; the loops below find new presses themselves.
    stage_select_active = 1;
    task_sleep(1);
    scene_set_menu_lock(-1, -1);
    const Layout& l = layout();
    int choice = 0;  // 0 "YES", 1 "NO"
    // Starting from the current word keeps a button still held from the screen before from
    // counting as a press.
    uint32_t last = select_word();
    for (;;) {
        text_clear();
        text_draw_large(l.question.x, l.question.y, 0, "SELECT STAGE?");
        text_draw_large(l.yes.x, l.yes.y, choice == 0 ? 0 : 1, "YES");
        text_draw_large(l.no.x, l.no.y, choice == 1 ? 0 : 1, "NO");
        task_sleep(1);
        const uint32_t word = select_word();
        // Bits down now but not in the last pass: with START held (0x0800) and left added
        // (0x8800), only 0x8000 is fresh.
        const uint32_t fresh = word & ~last;
        last = word;
        if ((fresh & kPadLeft) != 0 && choice != 0) {
            choice = 0;
            play_sound(34);
        } else if ((fresh & kPadRight) != 0 && choice != 1) {
            choice = 1;
            play_sound(34);
        }
        if ((fresh & (kPadCross | kPadStart)) != 0) break;
    }
    play_sound(32);
    if (choice == 1) {
        select_end();
        return 0;
    }
    // last carries over from the question, so the START that answered it has to be released before
    // it can end this loop. Cross, which also answered the question, does nothing here.
    for (;;) {
        text_clear();
        text_draw_large(l.title.x, l.title.y, 0, "STAGE SELECT");
        text_draw_large(l.range.x, l.range.y, 0, "01-");
        draw_two_digits(l.top, best_stage + 1);
        draw_two_digits(l.cursor, stage_select_cursor + 1);
        if (display_layout == 2) {
            text_draw(l.press.x, l.press.y, 0, "PRESS START BUTTON");
            text_draw(kTurnedPressSecond.x, kTurnedPressSecond.y, 0, "TO START");
        } else {
            text_draw(l.press.x, l.press.y, 0, "PRESS START BUTTON TO START");
        }
        task_sleep(1);
        const uint32_t word = select_word();
        const uint32_t fresh = word & ~last;
        last = word;
        if ((fresh & kPadLeft) != 0) {
            // The cursor wraps within 0 to best_stage: left from 0 goes to best_stage, and right
            // from best_stage goes back to 0.
            stage_select_cursor = stage_select_cursor == 0 ? best_stage : static_cast<uint8_t>(stage_select_cursor - 1);
            play_sound(34);
        } else if ((fresh & kPadRight) != 0) {
            stage_select_cursor = stage_select_cursor >= best_stage ? 0 : static_cast<uint8_t>(stage_select_cursor + 1);
            play_sound(34);
        }
        if ((fresh & kPadStart) != 0) break;
    }
    select_end();
    play_sound(32);
    return stage_select_cursor;
}

}  // namespace vantrel
