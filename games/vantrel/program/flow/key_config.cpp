// The key configuration of both players: each player's eight buttons get an
// action (none, shot, loop, slow or fast rapid shot); and the conversions
// between the key tables' masks and the action numbers.
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/flow/menus.h"
#include "games/vantrel/program/frame/frame_task.h"
#include "games/vantrel/program/frame/layers.h"
#include "games/vantrel/program/frame/text.h"

namespace vantrel {

namespace {

// Lets both pads edit a working copy of the key table and stores it when either player presses
// START. key_config_menu turns the stored masks into action numbers, redraws the whole screen each
// frame in the layout that display_layout selects, and passes each pad to edit. The key table is
// unchanged until the loop ends, when the numbers are turned back into masks.
constexpr int kButtons = 8;
constexpr int kBright = 0, kDim = 1, kTitle = 3;
// Outside the rows 0 to 7, so no row matches it and the player's heading is drawn dim.
constexpr int kNoCursor = 255;
// In the order of the bytes in a key table row, since one index serves both.
const char* const kButtonNames[kButtons] = {"\xB1", "\xB4", "\xB3", "\xB2", "R1", "R2", "L1", "L2"};

int colour(bool bright) { return bright ? kBright : kDim; }

void draw_upright(const uint8_t* actions1, const uint8_t* actions2, int cursor1, int cursor2) {
    const int m = screen_kind;
    text_draw_large(m == 1 ? 126 : 94, 40, kTitle, "KEY CONFIG.");
    int x1, xb1, x2, xb2;
    if (m != 0) {
        text_draw(88, 80, colour(cursor1 != kNoCursor), "1P");
        text_draw(280, 80, colour(cursor2 != kNoCursor), "2P");
        // The two halves mirror each other: captions on the outside at 64 and 256, button names
        // towards the middle at 152 and 216.
        x1 = 64, xb1 = 152, x2 = 256, xb2 = 216;
    } else {
        text_draw(64, 80, colour(cursor1 != kNoCursor), "1P");
        text_draw(96, 80, colour(cursor2 != kNoCursor), "                  2P");
        x1 = 40, xb1 = 120, x2 = 216, xb2 = 184;
    }
    for (int i = 0; i < kButtons; ++i) {
        const int y = 96 + 8 * i;
        // The remainder keeps the index inside the caption table whatever number is passed in.
        text_draw(x1, y, colour(cursor1 == i), kActionCaptions[actions1[i] % kActionCount]);
        text_draw(xb1, y, colour(cursor1 == i), kButtonNames[i]);
        text_draw(x2, y, colour(cursor2 == i), kActionCaptions[actions2[i] % kActionCount]);
        text_draw(xb2, y, colour(cursor2 == i), kButtonNames[i]);
    }
    text_draw(m == 1 ? 88 : 56, 192, kBright, "PRESS START BUTTON TO EXIT");
}

void draw_turned(const uint8_t* actions1, const uint8_t* actions2, int cursor1, int cursor2) {
    const bool m2 = screen_kind == 2;
    text_draw_large(m2 ? 272 : 304, 54, kTitle, "KEY CONFIG.");
    text_draw(m2 ? 256 : 272, 112, colour(cursor1 != kNoCursor), "1P");
    text_draw(m2 ? 160 : 176, 111, colour(cursor2 != kNoCursor), "2P");
    // The rows advance by falling x here. Player 1's go from 256 to 200 and player 2's from 160 to
    // 104, or each 16 less on screen kind 2, so the two lists do not meet.
    const int base1 = m2 ? 240 : 256, base2 = m2 ? 144 : 160;
    for (int i = 0; i < kButtons; ++i) {
        text_draw(base1 - 8 * i, 72, colour(cursor1 == i), kActionCaptions[actions1[i] % kActionCount]);
        text_draw(base1 - 8 * i, 152, colour(cursor1 == i), kButtonNames[i]);
        text_draw(base2 - 8 * i, 72, colour(cursor2 == i), kActionCaptions[actions2[i] % kActionCount]);
        text_draw(base2 - 8 * i, 152, colour(cursor2 == i), kButtonNames[i]);
    }
    text_draw(m2 ? 72 : 64, 48, kBright, "PRESS START BUTTON");
    text_draw(m2 ? 64 : 56, 92, kBright, "TO EXIT");
}

// One pad's edit of its player's row; true when START ends the menu.
bool edit(uint32_t word, uint32_t* remembered, uint8_t* actions, uint8_t* cursor) {
    if (new_press(word, remembered) == 0) return false;
    // The tests form one chain over the whole held word, so a press makes at most one change, and
    // up wins over the other directions.
    if ((word & kPadUp) != 0) {
        *cursor = *cursor == 0 ? kButtons - 1 : static_cast<uint8_t>(*cursor - 1);
        play_sound(34);
    } else if ((word & kPadDown) != 0) {
        *cursor = *cursor == kButtons - 1 ? 0 : static_cast<uint8_t>(*cursor + 1);
        play_sound(34);
    } else if ((word & kPadRight) != 0) {
        actions[*cursor] = static_cast<uint8_t>((actions[*cursor] + 1) % kActionCount);
        play_sound(32);
    } else if ((word & kPadLeft) != 0) {
        // Adding kActionCount - 1 steps back without going negative: action 0 wraps to the last
        // one.
        actions[*cursor] = static_cast<uint8_t>((actions[*cursor] + kActionCount - 1) % kActionCount);
        play_sound(32);
    }
    // Checked apart from the directions, so a change made in the same pass is kept when START ends
    // the menu.
    return (word & kPadStart) != 0;
}

}  // namespace

// A mask that matches no action leaves its entry as it was, so the caller must fill the array
// first; key_config_menu zeroes it, which makes such a button action 0.
void key_table_to_actions(const uint8_t* row, uint8_t* actions) {
    for (int b = 0; b < kButtons; ++b)
        for (int a = 0; a < kActionCount; ++a)
            if (kActionMasks[a] == row[b]) {
                actions[b] = static_cast<uint8_t>(a);
                // The lowest action number wins if two share a mask.
                break;
            }
}

void actions_to_key_table(const uint8_t* actions, uint8_t* row) {
    for (int b = 0; b < kButtons; ++b) row[b] = kActionMasks[actions[b] % kActionCount];
}

// Writes the first four bytes of the row and leaves any others alone.
void actions_to_key_table4(const uint8_t* actions, uint8_t* row) {
    for (int b = 0; b < 4; ++b) row[b] = kActionMasks[actions[b] % kActionCount];
}

void key_config_draw(const uint8_t* actions1, const uint8_t* actions2, int cursor1, int cursor2) {
    if (display_layout == 2)
        draw_turned(actions1, actions2, cursor1, cursor2);
    else
        draw_upright(actions1, actions2, cursor1, cursor2);
}

void key_config_menu() {
    uint8_t actions[2][kButtons] = {};
    key_table_to_actions(key_table[0], actions[0]);
    key_table_to_actions(key_table[1], actions[1]);
    // Starts from what is held now, so the press that opened the menu is not taken for a new one.
    uint32_t remembered[2] = {pad_held[0], pad_held[1]};
    uint8_t cursor[2] = {0, 0};
    for (;;) {
        text_clear();
        const int shown1 = (pad_present & 1) != 0 ? cursor[0] : kNoCursor;
        // Player 2's cursor needs both pads present; with pad 2 alone neither cursor is shown.
        const int shown2 = (pad_present & 3) == 3 ? cursor[1] : kNoCursor;
        key_config_draw(actions[0], actions[1], shown1, shown2);
        task_sleep(1);
        bool end = edit(pad_held[0], &remembered[0], actions[0], &cursor[0]);
        // edit stands left of the || so that it runs even when pad 1 has ended the menu. The other
        // way round, pad 2's change in that frame would be lost.
        end = edit(pad_held[1], &remembered[1], actions[1], &cursor[1]) || end;
        if (end) break;
    }
    play_sound(32);
    text_clear();
    // Both rows are written back in full, so a mask that matched no action is replaced here by the
    // mask of action 0.
    actions_to_key_table(actions[0], key_table[0]);
    actions_to_key_table(actions[1], key_table[1]);
}

}  // namespace vantrel
