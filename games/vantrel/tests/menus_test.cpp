// The pause menu, the quit question and the key configuration: where their
// texts stand in both display layouts and on the three screen kinds, which
// item is bright, how held buttons and new presses act, and the key tables
// turned into action numbers and back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/flow/menus.h"
#include "games/vantrel/program/frame/frame_task.h"
#include "games/vantrel/program/frame/layers.h"
#include "games/vantrel/program/frame/text.h"
#include "games/vantrel/tests/task_fixture.h"

namespace {

using namespace vantrel;
using Held = std::vector<std::pair<int, std::pair<int, uint32_t>>>;  // (from, (to, buttons)) on pad 1

// The text item at a position: its colour and font, or -1 when none is there.
std::pair<int, int> item_at(int x, int y) {
    // The list is searched from its front, so where two items share a position the earlier one is
    // reported. Since a missing item gives colour -1, a check for colour 0 or 1 at a position also
    // proves that something was written there.
    for (int i = 0; i < text_item_count; ++i)
        if (text_items[i].x == x && text_items[i].y == y) return {text_items[i].colour, text_items[i].font};
    return {-1, -1};
}

// One call of new_press: the pad word it is told to remember, the word now held, then what it
// returns and what the remembered word has become.
struct NewPressCase {
    const char* what;
    uint32_t remembered, current;
    int result;
    uint32_t remembered_after;
};

// While START is remembered nothing else counts; a new START counts even over another held button
// and replaces it in the remembered word. A release counts too: up going to 0 gives 1 with 0
// remembered, so a result of 1 alone does not mean that a button is down.
TEST(NewPress, CountsAButtonOnceUntilItIsUpAndStartUntilItIsReleased) {
    const NewPressCase cases[] = {
        {"a first press", 0, kPadUp, 1, kPadUp},
        {"the same button still down", kPadUp, kPadUp, 0, kPadUp},
        {"another button with it still down", kPadUp, kPadUp | kPadRight, 0, kPadUp},
        {"released", kPadUp, 0, 1, 0},
        {"START down", 0, kPadStart, 1, kPadStart},
        {"START still down", kPadStart, kPadStart, 0, kPadStart},
        {"START held while up is pressed", kPadStart, kPadStart | kPadUp, 0, kPadStart},
        {"START up, up pressed", kPadStart, kPadUp, 1, kPadUp},
        {"START pressed while up is held", kPadUp, kPadUp | kPadStart, 1, kPadStart},
    };
    for (const NewPressCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy, since new_press writes the remembered word through the pointer and the case is
        // constant.
        uint32_t remembered = c.remembered;
        EXPECT_EQ(new_press(c.current, &remembered), c.result);
        EXPECT_EQ(remembered, c.remembered_after);
    }
    // Cross is looked for among whatever else is down, so cross with up confirms; circle alone
    // does not.
    EXPECT_EQ(confirm_pressed(kPadCross | kPadUp), 1);
    EXPECT_EQ(confirm_pressed(kPadCircle), 0);
}

// A key-table byte is a mask with one bit clear: bit 4 clear (0xEF) is action 1, bit 5 is 2, bit 6
// is 3 and bit 7 is 4, while 0xFF with no bit clear is action 0. The same action may stand in
// several entries, as 0xEF does in entries 0 and 5.
TEST(KeyTables, TurnIntoActionNumbersAndBack) {
    const uint8_t row[8] = {0xEF, 0xDF, 0xBF, 0x7F, 0xFF, 0xEF, 0x12, 0xFF};
    uint8_t actions[8];
    // Filled with 9, which is none of the action numbers 0 to 4, so that the entry for 0x12 can be
    // seen to keep its old value.
    std::memset(actions, 9, sizeof actions);
    key_table_to_actions(row, actions);
    EXPECT_EQ(std::vector<uint8_t>(actions, actions + 8), (std::vector<uint8_t>{1, 2, 3, 4, 0, 1, 9, 0}))
        << "a byte matching no mask leaves its entry";
    uint8_t back[8] = {};
    const uint8_t all[8] = {0, 1, 2, 3, 4, 4, 3, 2};
    actions_to_key_table(all, back);
    EXPECT_EQ(std::vector<uint8_t>(back, back + 8), (std::vector<uint8_t>{0xFF, 0xEF, 0xDF, 0xBF, 0x7F, 0x7F, 0xBF, 0xDF}));
    // The four-entry form must write no further than entry 3: the 0x55 filling shows it in entries
    // 4 to 7. Its input starts at the second element of `all`, so it reads 1, 2, 3, 4.
    uint8_t four[8];
    std::memset(four, 0x55, sizeof four);
    actions_to_key_table4(all + 1, four);
    EXPECT_EQ(std::vector<uint8_t>(four, four + 8), (std::vector<uint8_t>{0xEF, 0xDF, 0xBF, 0x7F, 0x55, 0x55, 0x55, 0x55}));
}

struct Spot {
    int x, y;
};

// The row4 spots belong to table entry 4, the row player 1's cursor is put on below; each row has
// one item for the action and one for the button.
struct KeyScreenCase {
    const char* what;
    uint8_t layout;
    int32_t kind;
    Spot title, p1, p2;
    Spot p1_row4_action, p1_row4_button, p2_row4_action, p2_row4_button;
    Spot press;
};

TEST(KeyConfigScreen, StandsWhereTheLayoutAndTheScreenKindPutIt) {
    // In the upright layout on screen kind 2 the title and the press line stand as on kind 0, but
    // the headings and rows as on kind 1. In the turned layout kinds 0 and 1 share all their
    // places and only kind 2 has its own.
    const KeyScreenCase cases[] = {
        {"game screen", 0, 0, {94, 40}, {64, 80}, {240, 80}, {40, 128}, {120, 128}, {216, 128}, {184, 128}, {56, 192}},
        {"menu screen", 1, 1, {126, 40}, {88, 80}, {280, 80}, {64, 128}, {152, 128}, {256, 128}, {216, 128}, {88, 192}},
        {"turned game screen, upright layout", 0, 2, {94, 40}, {88, 80}, {280, 80}, {64, 128}, {152, 128}, {256, 128},
         {216, 128}, {56, 192}},
        {"turned layout on the turned screen", 2, 2, {272, 54}, {256, 112}, {160, 111}, {208, 72}, {208, 152},
         {112, 72}, {112, 152}, {72, 48}},
        {"turned layout on the game screen", 2, 0, {304, 54}, {272, 112}, {176, 111}, {224, 72}, {224, 152},
         {128, 72}, {128, 152}, {64, 48}},
        {"turned layout on the menu screen", 2, 1, {304, 54}, {272, 112}, {176, 111}, {224, 72}, {224, 152},
         {128, 72}, {128, 152}, {64, 48}},
    };
    const uint8_t actions1[8] = {1, 2, 3, 4, 0, 0, 0, 0};
    const uint8_t actions2[8] = {0, 0, 0, 0, 1, 2, 3, 4};
    for (const KeyScreenCase& c : cases) {
        SCOPED_TRACE(c.what);
        display_layout = c.layout;
        screen_kind = c.kind;
        // The last two cases expect the same places, so without clearing, the items of one drawing
        // could satisfy the checks of the next.
        text_clear();
        // The last two arguments are the cursor rows of players 1 and 2; 255 stands for no cursor,
        // which leaves player 2's heading and rows dim.
        key_config_draw(actions1, actions2, 4, 255);
        EXPECT_EQ(item_at(c.title.x, c.title.y), std::make_pair(3, 1)) << "the title, large";
        EXPECT_EQ(item_at(c.p1.x, c.p1.y), std::make_pair(0, 0)) << "player 1's heading, bright";
        EXPECT_EQ(item_at(c.p2.x, c.p2.y), std::make_pair(1, 0)) << "player 2 has no cursor: dim";
        EXPECT_EQ(item_at(c.p1_row4_action.x, c.p1_row4_action.y).first, 0) << "player 1's cursor row";
        EXPECT_EQ(item_at(c.p1_row4_button.x, c.p1_row4_button.y).first, 0);
        EXPECT_EQ(item_at(c.p2_row4_action.x, c.p2_row4_action.y).first, 1);
        EXPECT_EQ(item_at(c.p2_row4_button.x, c.p2_row4_button.y).first, 1);
        EXPECT_EQ(item_at(c.press.x, c.press.y).first, 0);
    }
    // Both are globals that the drawing code reads, so they are put back for the tests that run
    // after this one.
    display_layout = 0;
    screen_kind = 0;
}

// The pause menu run for player 1 (requester 1) in a task, with pad 1's word
// held as the case says.
Held g_held;
// The driver's count of its own turns; the spans of a case and the two recorded frames below are
// all measured on it.
int g_frame = 0;
// The frame at which pause_menu returned, or -1 while it has not.
int g_returned_at = -1;
// The first frame at which a bright item stood at the quit question's place, or -1.
int g_quit_shown_at = -1;

// Plays the pad script and watches the screen. Each turn it builds pad 1's word from the spans
// that cover the frame, then looks once for the quit question, so pressing and observing share one
// frame count.
[[noreturn]] void pad_driver() {
    for (g_frame = 0;; ++g_frame) {
        uint32_t word = 0;
        // A span includes its first frame and excludes its last: {20, {24, X}} holds cross on
        // frames 20 to 23. Overlapping spans are combined, which lets a case press cross while
        // START is still held.
        for (const auto& [from, span] : g_held)
            if (g_frame >= from && g_frame < span.first) word |= span.second;
        pad_held[0] = word;
        pad_held[1] = 0;
        pad_present = 1;
        // The place looked at is (120, 96) upright and (200, 80) turned. The test for a negative
        // value keeps the first sighting, as the question stays up for many frames.
        if (g_quit_shown_at < 0 && item_at(display_layout == 2 ? 200 : 120, display_layout == 2 ? 80 : 96).first == 0)
            g_quit_shown_at = g_frame;
        task_sleep(1);
    }
}

// A task entry declared noreturn may not come back, so after the menu has ended it notes the frame
// and then sleeps for good.
[[noreturn]] void pause_task_standin() {
    pause_menu(1);
    g_returned_at = g_frame;
    for (;;) task_sleep(1);
}

// The script and the results pass through globals because the task entries take no arguments. Both
// results are cleared before each run, otherwise a case expecting -1 would see the frame of the
// case before it.
void run_pause(const Held& held, int frames = 400) {
    g_held = held;
    g_returned_at = -1;
    g_quit_shown_at = -1;
    vantrel_test::run_tasks(frames, [] {
        task_create(kPauseTaskSlot, pause_task_standin);
        task_create(vantrel_test::kProbeSlot, pad_driver);
    });
}

// The two frames are lower bounds: the menu may take up to 79 frames more to return and the
// question up to 9 more to appear.
struct PauseCase {
    const char* what;
    Held held;
    int returned_after;  // -1: still in the menu at the end
    int quit_shown_after;
};

// The cursor wraps over three items: one up from continue reaches quit, as two downs do. In the
// held-up case cross at 80 opens the question, cross at 120 takes its preselected no, and cross at
// 160 leaves through continue, so the cursor is back on continue after a no.
TEST(PauseMenu, OnlyContinueWithCrossLeavesItAndHeldButtonsWaitForRelease) {
    const uint32_t X = kPadCross, S = kPadStart, U = kPadUp, D = kPadDown;
    const PauseCase cases[] = {
        {"cross on continue", {{20, {24, X}}}, 20, -1},
        {"START does not close it", {{20, {24, S}}, {60, {64, S}}}, -1, -1},
        {"while the START that paused is down nothing acts", {{0, {50, S}}, {20, {24, X}}}, -1, -1},
        {"then cross on continue", {{0, {50, S}}, {20, {24, X}}, {70, {74, X}}}, 70, -1},
        {"a cross held at the opening does nothing", {{0, {30, X}}}, -1, -1},
        {"held up moves once: to quit, whose no is preselected", {{10, {60, U}}, {80, {84, X}}, {120, {124, X}}, {160, {164, X}}},
         160, 80},
        {"down twice to quit, yes, no, back, continue", {{10, {12, D}}, {20, {22, D}}, {40, {42, X}}, {80, {82, U}}, {90, {92, D}},
          {100, {102, X}}, {160, {162, X}}},
         160, 40},
    };
    // The whole set runs in both layouts, since the question's place depends on the layout while
    // the frames must not.
    for (uint8_t layout : {0, 2}) {
        display_layout = layout;
        for (const PauseCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (layout == 2 ? ", turned" : ", upright"));
            run_pause(c.held);
            if (c.returned_after < 0) {
                EXPECT_EQ(g_returned_at, -1) << "still paused";
            } else {
                EXPECT_GE(g_returned_at, c.returned_after);
                EXPECT_LT(g_returned_at, c.returned_after + 80);
            }
            if (c.quit_shown_after < 0) {
                EXPECT_EQ(g_quit_shown_at, -1);
            } else {
                EXPECT_GE(g_quit_shown_at, c.quit_shown_after);
                EXPECT_LT(g_quit_shown_at, c.quit_shown_after + 10);
            }
        }
    }
    display_layout = 0;
}

TEST(PauseMenu, ItsItemsStandByTheLayoutWithTheCursorsItemBright) {
    // `controller` and `setting` are two lines of text but one menu item, so they brighten and dim
    // together.
    struct Case {
        uint8_t layout;
        Spot cont, controller, setting, quit, press, title;
    };
    // Turned, the lines advance along x instead of y by the same distances: 112, 128, 136, 152
    // downwards becomes 192, 176, 168, 152 at a fixed y of 80.
    const Case cases[] = {
        {0, {128, 112}, {128, 128}, {128, 136}, {128, 152}, {104, 184}, {128, 80}},
        {1, {128, 112}, {128, 128}, {128, 136}, {128, 152}, {104, 184}, {128, 80}},
        {2, {192, 80}, {176, 80}, {168, 80}, {152, 80}, {112, 56}, {224, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.layout));
        display_layout = c.layout;
        // One frame into the menu, then down to the second item.
        run_pause({{10, {12, kPadDown}}}, 6);
        EXPECT_EQ(item_at(c.cont.x, c.cont.y).first, 0) << "continue, the cursor's item";
        EXPECT_EQ(item_at(c.controller.x, c.controller.y).first, 1);
        EXPECT_EQ(item_at(c.setting.x, c.setting.y).first, 1);
        EXPECT_EQ(item_at(c.quit.x, c.quit.y).first, 1);
        EXPECT_EQ(item_at(c.press.x, c.press.y).first, 0);
        EXPECT_EQ(item_at(c.title.x, c.title.y).first, 0);
        // The same script run longer: 6 frames ended before the press at frame 10, 20 frames end
        // after it, so now the cursor has moved one item down.
        run_pause({{10, {12, kPadDown}}}, 20);
        EXPECT_EQ(item_at(c.cont.x, c.cont.y).first, 1);
        EXPECT_EQ(item_at(c.controller.x, c.controller.y).first, 0) << "controller setting, both lines";
        EXPECT_EQ(item_at(c.setting.x, c.setting.y).first, 0);
    }
    display_layout = 0;
}

// The table starts as actions 1, 2, 0, 0, 3, 4, 0, 0. Right on row 0 makes its 1 a 2, left on row
// 1 makes its 2 a 1, and right on row 7 makes its 0 a 1. Action 1 then stands on rows 1 and 7: the
// screen accepts one action on two buttons.
TEST(PauseMenu, TheControllerSettingEditsBothKeyTables) {
    const uint8_t start1[8] = {0xEF, 0xDF, 0xFF, 0xFF, 0xBF, 0x7F, 0xFF, 0xFF};
    std::memcpy(key_table[0], start1, 8);
    std::memset(key_table[1], 0xFF, 8);
    const uint32_t X = kPadCross, S = kPadStart, R = kPadRight, L = kPadLeft, D = kPadDown, U = kPadUp;
    // Down to the controller setting, cross; in it: row 0 right (shot -> loop),
    // down, left (loop -> shot), up twice (wraps to row 7), right; START ends
    // it; cross on continue.
    run_pause({{10, {12, D}},
               {20, {22, X}},
               {50, {52, R}},
               {60, {62, D}},
               {70, {72, L}},
               {80, {82, U}},
               {90, {92, U}},
               {100, {102, R}},
               {120, {122, S}},
               {160, {162, X}}});
    EXPECT_GE(g_returned_at, 160);
    EXPECT_EQ(std::vector<uint8_t>(key_table[0], key_table[0] + 8),
              (std::vector<uint8_t>{0xDF, 0xEF, 0xFF, 0xFF, 0xBF, 0x7F, 0xFF, 0xEF}));
    EXPECT_EQ(std::vector<uint8_t>(key_table[1], key_table[1] + 8), std::vector<uint8_t>(8, 0xFF)) << "pad 2 pressed nothing";
}

}  // namespace
