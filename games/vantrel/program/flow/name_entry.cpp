// The score check at game over (slot 2): the player's score goes into the
// table of 25 by the place bytes; a place in the top five gets a name typed
// on a letter grid, a lower place shows its page of the table.
#include <cstring>

#include "games/vantrel/data/high_score_defaults.h"
#include "games/vantrel/data/screens.h"
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/flow/hud.h"
#include "games/vantrel/program/flow/score_table.h"
#include "games/vantrel/program/frame/frame_task.h"
#include "games/vantrel/program/frame/layers.h"
#include "games/vantrel/program/frame/text.h"
#include "shell/platform/psx/pad.h"
#include "shell/save/play_recorder.h"

namespace vantrel {

// score_entry_task settles entry_place, has score_insert open a record there and passes control to
// one of two screens, which find that record again through entry_place. The typing screen starts
// two helper tasks, in slot 3 to flash the place number and in slot 4 to raise entry_done_flag,
// while entry_passes reads the pad in the calling task. name_entry resets the shared typing state
// before the passes begin; from then on name_cell and letters must move together. entry_done
// becomes 0xFF last, whether or not a record was made.
uint8_t entry_place = 0;
uint8_t entry_player_score[kScoreDigits] = {};
uint8_t name_cursor = 0;
uint8_t repeat_count = 0;
uint8_t confirm_delay = 0;
// Letters typed so far and the index of the next one in the name; after typing it holds
// kWatcherEnd as a signal to entry_watch_task.
uint8_t letters = 0;
uint16_t name_cell = 0;
// Count left in BCD; it drops by one each time entry_subcount has run through 30 passes.
uint8_t entry_timer = 0;
uint8_t entry_subcount = 0;
// Grid index the cursor returns to after circle has moved it to the delete cell; 0xFF means no
// return is pending.
uint8_t delete_return = 0xFF;
uint8_t entry_done = 0;
uint8_t entry_done_flag = 0;

namespace {

constexpr int kGridColumns = 10;
constexpr int kGridRows = 4;
constexpr int kDeleteIndex = 38;
constexpr int kEndIndex = 39;
constexpr uint8_t kCursorCode = 181;
constexpr uint8_t kWatcherEnd = 3;
constexpr uint32_t kDirections = kPadUp | kPadDown | kPadLeft | kPadRight;

int entry_pad() { return current_player == 2 ? 1 : 0; }

// A page has five rows, so places 3, 8 and 13 share the same row.
uint16_t row_cell(int place) {
    return data::cell(data::kTableFirstRow + data::kTableRowStep * (place % 5), 2);
}

// Index i shows code i + 10, the same sum entry_passes uses to write a letter, so the two must
// change together.
void draw_grid() {
    for (int i = 0; i < kGridColumns * kGridRows; ++i) {
        uint8_t code = static_cast<uint8_t>(i + 10);
        if (i == 37) code = kBlankCode;
        if (i == kDeleteIndex) code = 59;
        if (i == kEndIndex) code = 61;
        const int row = i / kGridColumns, column = i % kGridColumns;
        text_fill_line(static_cast<uint16_t>(data::kGridCell + 2 * row + 2 * kLineStep * column), 1, code);
    }
}

// Rows go down 16 in y from the top one. Index 38 is row 3, column 8: x = 172 and y = 156, or 148
// in layout 2.
void cursor_place() {
    const int row = name_cursor / kGridColumns, column = name_cursor % kGridColumns;
    SpriteEntry& s = sprite_table[0];
    s.code = kCursorCode;
    s.attr = 0;
    s.x = static_cast<uint8_t>(column * 16 + 44);
    s.y = static_cast<uint8_t>((display_layout == 2 ? 196 : 204) - 16 * row);
}

// The two colour cells of a place's number cycle through the flash colours.
void flash_step(int place, int* at) {
    // 255 ends the colour list and is tested before the read, so the index may rest on the end
    // mark between calls.
    if (data::kFlashColours[*at] == 255) *at = 0;
    text_fill_line(static_cast<uint16_t>(row_cell(place) + kTextAttrBit), 2, data::kFlashColours[(*at)++]);
}

[[noreturn]] void entry_flash_task() {
    int at = 0;
    for (;;) {
        flash_step(entry_place, &at);
        task_sleep(4);
    }
}

[[noreturn]] void entry_watch_task() {
    for (;;) {
        task_sleep(158);
        if (letters == kWatcherEnd) entry_done_flag = 1;
    }
}

// Taking 7 borrows from the tens: 0x30 becomes 0x29. A zero would turn into 0xF9, so entry_passes
// stops as soon as the count reaches 0.
uint8_t bcd_down(uint8_t v) { return (v & 0x0F) != 0 ? static_cast<uint8_t>(v - 1) : static_cast<uint8_t>(v - 7); }

ScoreEntry* entry_record() { return find_place(entry_place); }

// A letter (or the blank) into the cell and the name. true when the name is
// full.
bool write_letter(uint8_t code) {
    if (letters >= 8) return true;
    text_fill_line(name_cell, 1, code);
    if (ScoreEntry* e = entry_record()) e->name[letters] = code;
    name_cell = static_cast<uint16_t>(name_cell + kLineStep);
    task_sleep(2);
    ++letters;
    // The eighth letter ends the entry at once, so it can no longer be deleted.
    return letters >= 8;
}

// Steps back before blanking, because name_cell and letters point at the next free position.
void delete_letter() {
    if (letters == 0) return;
    --letters;
    name_cell = static_cast<uint16_t>(name_cell - kLineStep);
    text_fill_line(name_cell, 1, kBlankCode);
    if (ScoreEntry* e = entry_record()) e->name[letters] = kBlankCode;
}

// Each axis wraps by itself and a diagonal moves both: from index 0, up leads to 30 and up with
// left to 39.
void cursor_move(uint32_t directions) {
    int row = name_cursor / kGridColumns, column = name_cursor % kGridColumns;
    if (directions & kPadUp) row = row == 0 ? kGridRows - 1 : row - 1;
    if (directions & kPadDown) row = row == kGridRows - 1 ? 0 : row + 1;
    if (directions & kPadRight) column = column == kGridColumns - 1 ? 0 : column + 1;
    if (directions & kPadLeft) column = column == 0 ? kGridColumns - 1 : column - 1;
    name_cursor = static_cast<uint8_t>(row * kGridColumns + column);
    play_sound(34);
}

// The entry's passes, a pass every 2 frames, until 8 letters, the end mark
// or 30 seconds.
void entry_passes() {
    const int pad = entry_pad();
    // Starting from the pad's present state keeps a button that is already down from counting as a
    // press.
    uint32_t last_word = pad_held[pad];
    int32_t last_extra = psx_pad_extra_flags(pad);
    int32_t last_circle = psx_pad_button_down(pad, kPadCircle);
    uint32_t last_direction = 0;
    for (;;) {
        task_sleep(2);
        const uint32_t word = pad_held[pad];
        const int32_t extra = psx_pad_extra_flags(pad);
        const int32_t circle = psx_pad_button_down(pad, kPadCircle);
        bool cross = false;
        if (word != last_word || extra != last_extra || circle != last_circle) {
            // Any change on the pad, even a release, first takes the cursor back from the delete
            // cell. This has to precede the circle test, which stores the cursor as the next
            // return place.
            if (delete_return != 0xFF) {
                name_cursor = delete_return;
                delete_return = 0xFF;
            }
            const uint32_t fresh = word & ~last_word;
            const int32_t fresh_extra = extra & ~last_extra;
            cross = (fresh & kPadCross) != 0 || (fresh_extra & 8) != 0;
            // Circle becomes a cross press on the delete cell, so it passes through the same delay
            // as a letter.
            if ((circle != 0 && last_circle == 0) || (fresh_extra & 1) != 0) {
                delete_return = name_cursor;
                name_cursor = kDeleteIndex;
                cross = true;
            }
        }
        last_word = word;
        last_extra = extra;
        last_circle = circle;
        const uint32_t direction = word & kDirections;
        bool done = false;
        if (cross) {
            repeat_count = 0;
            // While the delay runs, a press only counts it down. Passes with neither press nor
            // direction count it down too, so four idle passes clear it; a held direction leaves
            // it standing.
            if (confirm_delay != 0) {
                --confirm_delay;
            } else {
                confirm_delay = 4;
                if (name_cursor <= 36)
                    done = write_letter(static_cast<uint8_t>(name_cursor + 10));
                else if (name_cursor == 37)
                    done = write_letter(kBlankCode);
                else if (name_cursor == kDeleteIndex)
                    delete_letter();
                else
                    done = true;
            }
        } else if (direction != 0) {
            // A direction moves the cursor on its first pass, again 19 passes later, when the
            // count is 20, and then every 4 passes, as 24 falls back to 20.
            repeat_count = direction != last_direction ? 1 : static_cast<uint8_t>(repeat_count + 1);
            if (repeat_count >= 24) repeat_count = 20;
            if (repeat_count == 1 || repeat_count == 20) cursor_move(direction);
        } else if (confirm_delay != 0) {
            --confirm_delay;
        }
        last_direction = direction;
        cursor_place();
        if (done) return;
        // One count is 30 passes of 2 frames; a pass that writes a letter sleeps 2 frames more.
        if (--entry_subcount == 0) {
            entry_subcount = 30;
            entry_timer = bcd_down(entry_timer);
            if (entry_timer == 0) return;
        }
    }
}

void name_entry() {
    text_block_list(data::kEntryLayout);
    draw_grid();
    text_block_write(data::kEntryHeading);
    text_fill_line(data::kEntryUnderlineCell, 20, 53);
    draw_top5();
    // The name starts 12 cells into the row, after two place digits, a blank, eight score digits
    // and a blank, as draw_entry lays it out.
    name_cell = static_cast<uint16_t>(row_cell(entry_place) + 12 * kLineStep);
    entry_done_flag = 0;
    task_kill(4);
    task_kill(3);
    task_create(4, entry_watch_task);
    task_create(3, entry_flash_task);
    play_sound(23);
    name_cursor = 0;
    delete_return = 0xFF;
    repeat_count = 0;
    confirm_delay = 0;
    letters = 0;
    entry_timer = 0x30;
    entry_subcount = 30;
    press_filter_off = 1;
    cursor_place();
    entry_passes();
    // letters stops being a count here. The wait below ends on the flag that only the watcher
    // raises, so slot 4 must not be killed before it.
    letters = kWatcherEnd;
    recorder_note_rankscore(entry_pad());
    if (ScoreEntry* e = entry_record()) {
        // A record whose name holds only blanks, whether typed, deleted or never filled, gets the
        // default name.
        bool blank = true;
        for (uint8_t c : e->name) blank = blank && c == kBlankCode;
        if (blank) std::memcpy(e->name, kDefaultName, sizeof e->name);
    }
    while (entry_done_flag == 0) task_sleep(1);
    play_sound(16);
    if (entry_place == 0) {
        play_sound(24);
        task_sleep(213);
    } else {
        play_sound(25);
        task_sleep(165);
    }
    task_sleep(212);
    play_sound(16);
    task_kill(3);
    task_kill(4);
}

void page_display() {
    text_block_list(data::kTableLayout);
    tile_block_draw();
    text_block_write(data::kTableHeading);
    play_sound(25);
    // Rounds down to the first place of the page: place 13 shows places 10 to 14.
    draw_page(entry_place / 5 * 5);
    int at = 0;
    for (int step = 0; step < 90; ++step) {
        flash_step(entry_place, &at);
        task_sleep(4);
    }
}

}  // namespace

void score_entry_task() {
    sprite_table_clear();
    press_filter_off = 0;
    message_area_clear();
    draw_scores();
    draw_player_mark();
    const int p = (player_flags & 1) != 0 ? 1 : 0;
    // score_insert packs its score from this copy, so it must be filled first.
    std::memcpy(entry_player_score, player_score[p], kScoreDigits);
    bool insert = true;
    if ((player_flags & 0x80) != 0) {
        entry_place = 0;
    } else {
        uint8_t bcd[4];
        score_to_bcd(entry_player_score, bcd);
        int beaten_at = -1;
        // Searches from the bottom for the first record with a score above the player's; the new
        // one goes right below it. An equal score does not stop the search, so the newcomer is
        // placed above its equals.
        for (int r = kScoreEntries - 1; r >= 0; --r) {
            const ScoreEntry* e = find_place(r);
            if (e != nullptr && bcd_less(e->score, bcd, 4)) {
                beaten_at = r;
                break;
            }
        }
        if (beaten_at == kScoreEntries - 1) {
            insert = false;
        } else if (beaten_at >= 0) {
            entry_place = static_cast<uint8_t>(beaten_at + 1);
        } else {
            entry_place = 0;
            std::memcpy(top_score, entry_player_score, kScoreDigits);
            draw_scores();
        }
    }
    if (insert) {
        score_insert(entry_place);
        if (entry_place < 5)
            name_entry();
        else
            page_display();
    }
    entry_done = 0xFF;
    task_exit();
}

}  // namespace vantrel
