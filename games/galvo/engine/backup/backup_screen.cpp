/*
 * Runs the memory-card screen as nested loops inside one task: backup_screen_run opens and closes
 * it, and backup_menu_loop takes an item and its answer, then hands over to the save, load or
 * reset. Texts are blocks built once on first use; a draw writes their codes into numbered text
 * entries, so drawing a block again replaces it in place. The parts share backup_state, which
 * decides whether a wait moves the background, and backup_silent, which turns the drawing off. The
 * input loops sleep one frame, then look at the new presses of both pads.
 */
#include "games/galvo/engine/backup/backup_screen.h"

#include <deque>
#include <vector>

#include "games/galvo/engine/backup/backup_ops.h"
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/backup/card_device.h"
#include "games/galvo/engine/battle/screen/palette_flash.h"
#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/scores/text_writers.h"
#include "games/galvo/engine/screen_text/screen_text.h"
#include "games/galvo/engine/scripts/text_attribute.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/threads/game_threads.h"

namespace galvo {

uint8_t backup_state = kBackupClosed;
uint8_t backup_silent = 0;
uint8_t backup_reset_count = 0;
uint8_t backup_menu_cursor = 1;
int16_t backup_scroll = 0;
BackupTile backup_tiles[2 * kBackupTiles] = {};

namespace {

constexpr uint16_t kUp = 0x1000, kDown = 0x4000, kLeft = 0x8000, kRight = 0x2000, kStart = 0x0800;
constexpr uint16_t kConfirmButton = 0x40, kBackButton = 0x10;
constexpr int32_t kMoveSound = 33, kYesSound = 34, kNoSound = 35;
constexpr int32_t kScrollFrames = 60;
constexpr int32_t kNoticeFrames = 241;
constexpr uint8_t kTitleAttribute = 42, kTextAttribute = 40, kChoiceOff = 41;
constexpr uint8_t kItemSelected = 39, kItemOther = 43;
constexpr int32_t kBlockAdvance = 12, kSmallAdvance = 8;

// ---- Text blocks ------------------------------------------------------------------

// A message record: its first text entry, a word not used here, its place,
// up to seven segments (a null one ends them; six are printed) and their
// lengths. A segment is a texture-page selector and codes, ended by 0.
struct TextBlock {
    uint16_t first_entry;
    uint16_t unused;
    int16_t x, y;
    const uint8_t* segments[7];
    uint8_t lengths[6];
};

// Owns the bytes that the blocks point to. Segments are added and never removed, so a block can be
// copied and its segment pointer still holds. As a static inside a function, the store is built
// before its first use.
std::deque<std::vector<uint8_t>>& segment_store() {
    static std::deque<std::vector<uint8_t>> store;
    return store;
}

// A one-segment block of our text (no digit: code 0 ends a segment).
TextBlock block(int32_t entry, int16_t x, int16_t y, const char* text) {
    std::vector<uint8_t> seg{uint8_t(kFontPageByte)};
    for (const char* p = text; *p != 0; ++p) seg.push_back(text_code(*p));
    seg.push_back(0);
    segment_store().push_back(std::move(seg));
    TextBlock b{};
    b.first_entry = uint16_t(entry);
    b.x = x;
    b.y = y;
    b.segments[0] = segment_store().back().data();
    // The page byte and the closing 0 are not counted: SAVE makes 6 bytes and a length of 4.
    b.lengths[0] = uint8_t(segment_store().back().size() - 2);
    return b;
}

using BlockSet = std::vector<TextBlock>;

// The blocks of a set from entry 200 on: the title at y 168, the lines
// below it 16 apart, a question's two choices side by side.
BlockSet text_set(const char* title, std::initializer_list<const char*> lines, bool question = false) {
    BlockSet s;
    int32_t entry = kBackupBlockEntry;
    const auto add = [&](int16_t x, int16_t y, const char* t) {
        s.push_back(block(entry, x, y, t));
        // A block has 24 entries to itself: the title starts at 200, the first line at 224. A
        // longer text runs on into the entries of the block after it, if there is one.
        entry += 24;
    };
    add(120, 168, title);
    int16_t y = 144;
    for (const char* line : lines) {
        add(48, y, line);
        y = int16_t(y - 16);
    }
    if (question) {
        while (s.size() < 5) add(48, y, "");  // blocks 1-4 are text
        add(120, 72, "YES");
        add(216, 72, "NO");
    }
    return s;
}

// Indexed by BackupSet, so the order here must follow that enum; a new set needs the same position
// in both.
const std::vector<BlockSet>& sets() {
    static const std::vector<BlockSet> all = {
        // kSetTopMenu: the title and the three items.
        [] {
            BlockSet s;
            s.push_back(block(kBackupBlockEntry, 112, 168, "MEMORY CARD"));
            s.push_back(block(kBackupBlockEntry + 24, 144, 136, "SAVE"));
            s.push_back(block(kBackupBlockEntry + 48, 144, 112, "LOAD"));
            s.push_back(block(kBackupBlockEntry + 72, 144, 88, "RESET"));
            return s;
        }(),
        text_set("SAVE", {"SAVE THE OPTIONS AND", "RECORDS ON THE", "MEMORY CARD ?"}, true),
        text_set("SAVE", {"THE CARD HOLDS A FILE.", "WRITE OVER IT ?"}, true),
        text_set("LOAD", {"LOAD THE OPTIONS AND", "RECORDS FROM THE", "MEMORY CARD ?"}, true),
        text_set("RESET", {"PUT THE OPTIONS AND", "RECORDS BACK TO", "THEIR DEFAULTS ?"}, true),
        text_set("FORMAT", {"THE MEMORY CARD IS", "NOT FORMATTED.", "FORMAT IT ?"}, true),
        text_set("MEMORY CARD", {"ACCESSING THE CARD.", "DO NOT REMOVE IT."}),
        text_set("MEMORY CARD", {"WRITING THE DEFAULTS.", "DO NOT REMOVE IT."}),
        text_set("MEMORY CARD", {"READING THE CARD.", "DO NOT REMOVE IT."}),
        text_set("SAVE", {"SAVED."}),
        text_set("LOAD", {"LOADED."}),
        text_set("RESET", {"THE DEFAULTS ARE", "ON THE CARD."}),
        text_set("MEMORY CARD", {"THE MEMORY CARD IS", "NOT FORMATTED."}),
    };
    return all;
}

// Failure messages 0-8 (type 5: a title of its own, the body of type 6).
const std::vector<BlockSet>& messages() {
    static const std::vector<BlockSet> all = [] {
        std::vector<BlockSet> m = {
            text_set("FORMAT FAILED", {"THE CARD COULD NOT BE FORMATTED."}),
            text_set("SAVE FAILED", {"THE CARD COULD NOT", "BE WRITTEN."}),
            text_set("LOAD FAILED", {"THE CARD COULD NOT", "BE READ."}),
            text_set("SAVE FAILED", {"THE FILE COULD NOT", "BE MADE ON", "THE CARD."}),
            text_set("LOAD FAILED", {"THE FILE COULD NOT", "BE OPENED ON", "THE CARD."}),
            {},
            text_set("NO MEMORY CARD", {"NO MEMORY CARD IS", "IN THE SLOT."}),
            text_set("RESET FAILED", {"THE CARD COULD NOT", "BE WRITTEN."}),
            text_set("RESET FAILED", {"THE FILE IS NOT", "ON THE CARD."}),
        };
        // Message 5 is put together last, since it copies the body of message 6. The copied blocks
        // share the segment bytes and keep entries 224 and 248, which follow the new title at 200.
        m[5] = text_set("CANNOT SAVE", {});
        m[5].insert(m[5].end(), m[6].begin() + 1, m[6].end());
        return m;
    }();
    return all;
}

void text_block_print(const TextBlock& b, uint8_t attribute, bool small) {
    if (backup_silent) return;
    int32_t entry = b.first_entry;
    int32_t x = b.x;
    // The entry number runs on from one segment to the next. Six is the limit because lengths has
    // six places, so a seventh segment is not printed.
    for (int i = 0; i < 6 && b.segments[i] != nullptr; ++i) {
        const uint8_t* seg = b.segments[i];
        const auto page = int8_t(seg[0]);
        int32_t cx = x;
        for (const uint8_t* c = seg + 1; *c != 0; ++c) {
            text_entry_set(cx, b.y, entry++, page, uint8_t(attribute & 0x7F), *c, 0, 0);
            cx += small ? kSmallAdvance : kBlockAdvance;
        }
        x += kBlockAdvance * b.lengths[i];
    }
}

void blocks_print(const BlockSet& s, uint8_t title, uint8_t rest) {
    for (size_t i = 0; i < s.size(); ++i) text_block_print(s[i], i == 0 ? title : rest, false);
}

void screen_clear() {
    if (!backup_silent) text_layer_clear();
}

// ---- The window ------------------------------------------------------------------

std::vector<uint8_t> window_row(uint8_t left, uint8_t middle, uint8_t right) {
    // A row prints 21 codes, one left, 19 middle and one right, which is also the spacing of the
    // rows' text entries.
    std::vector<uint8_t> r{uint8_t(kFontPageByte), 40, left};
    for (int i = 0; i < 19; ++i) r.push_back(middle);
    r.push_back(right);
    r.push_back(0);
    return r;
}
const std::vector<uint8_t> kRowTop = window_row(140, 141, 142);
const std::vector<uint8_t> kRowMiddle = window_row(143, kBlankCode, 144);
const std::vector<uint8_t> kRowBottom = window_row(145, 146, 147);

// The screen's title in the attribute writer's form (no attribute byte).
std::vector<uint8_t> title_script() {
    std::vector<uint8_t> s{190, uint8_t(0x40 | kFontPageByte), kSmallAdvance, 0, 136, 224};
    for (const char* p = "BACKUP"; *p != 0; ++p) s.push_back(text_code(*p));
    s.push_back(0xFF);
    s.push_back(0);
    return s;
}
const std::vector<uint8_t> kTitleScript = title_script();

// ---- The menu and the questions ------------------------------------------------------

int32_t new_presses() { return pad_states[0].pressed | pad_states[1].pressed; }

void top_menu_draw() {
    screen_clear();
    backup_frame_draw();
    const BlockSet& s = sets()[kSetTopMenu];
    text_block_print(s[0], kTitleAttribute, false);
    // The items are blocks 1-3 and the cursor has the same range, so the two are compared
    // directly.
    for (int i = 1; i <= 3; ++i) text_block_print(s[i], i == backup_menu_cursor ? kItemSelected : kItemOther, false);
}

// Does not clear first: the same entries are written again with new attributes, which is enough
// when just the choice has moved.
void question_draw(int32_t set, int32_t choice) {
    const BlockSet& s = sets()[set];
    text_block_print(s[0], kTitleAttribute, false);
    for (size_t i = 1; i < 5 && i < s.size(); ++i) text_block_print(s[i], kTextAttribute, false);
    // Blocks 5 and 6 exist just in the sets built as questions.
    if (s.size() >= 7) {
        text_block_print(s[5], choice == kChoiceYes ? kTextAttribute : kChoiceOff, false);
        text_block_print(s[6], choice == kChoiceNo ? kTextAttribute : kChoiceOff, false);
    }
}

}  // namespace

// ---- The background and the waits ----------------------------------------------------

void backup_bg_scroll(int32_t wrap) {
    if (backup_silent) return;
    // A step from 95 to 96 gives 0 again; 96 is the height of three tiles.
    if (backup_scroll >= 96) backup_scroll = int16_t(backup_scroll - 96);
    if (backup_scroll < 0) backup_scroll = int16_t(backup_scroll + wrap);
    const int16_t x0 = int16_t(engine_records.current_options.bytes[kOptionScreenX]);
    const int16_t y0 = int16_t(engine_records.current_options.bytes[kOptionScreenY]);
    // Eight rows of 32 lines make 256, so the second copy, shifted by 256, joins the first without
    // a gap.
    for (int copy = 0; copy < 2; ++copy)
        for (int j = 0; j < 8; ++j)
            for (int i = 0; i < 12; ++i)
                backup_tiles[copy * kBackupTiles + j * 12 + i] = {
                    int16_t(x0 + 32 * i), int16_t(backup_scroll - y0 + 32 * j - 256 * copy)};
}

void backup_frame_step(int32_t wrap) {
    ++backup_scroll;
    backup_bg_scroll(wrap);
    // The tiles are placed and the text frame is begun before the sleep, so both are done when the
    // task gives up the frame.
    frame_begin_text();
    task_sleep(1);
}

void backup_wait(int32_t frames) {
    for (int32_t i = 0; i < frames; ++i) {
        // In the other states, a card operation for example, the background stands still and the
        // wait just sleeps. Unlike backup_frame_step, this does not begin a text frame.
        if (backup_state == kBackupShown) {
            ++backup_scroll;
            backup_bg_scroll(96);
        }
        task_sleep(1);
    }
}

void backup_frame_draw() {
    if (backup_silent) return;
    text_put_with_attribute(kTitleScript.data(), kTextAttribute);
    // Rows are 14 apart and start at entries 45, 66 and so on up to 171. The last row ends at
    // entry 191, below the blocks that begin at 200.
    const int16_t ys[7] = {134, 120, 106, 92, 78, 64, 50};
    for (int r = 0; r < 7; ++r) {
        const std::vector<uint8_t>& row = r == 0 ? kRowTop : r == 6 ? kRowBottom : kRowMiddle;
        text_put_string(24, ys[r], kBackupWindowEntry + 21 * r, row.data());
    }
}

// ---- Questions, notices, messages -----------------------------------------------------

int32_t backup_confirm(int32_t set) {
    screen_clear();
    backup_frame_draw();
    // Starts on NO, so a confirm press without a move declines.
    int32_t choice = kChoiceNo;
    question_draw(set, choice);
    backup_wait(2);
    int32_t ignore = 0;
    for (;;) {
        backup_frame_step(96);
        const int32_t n = new_presses();
        if ((n & (kLeft | kRight)) != 0) {
            // Left is YES and wins when both directions arrive in one frame. A press towards the
            // choice already marked changes nothing and falls through to the buttons below.
            const int32_t next = (n & kLeft) ? kChoiceYes : kChoiceNo;
            if (next != choice) {
                choice = next;
                sound_play(0, kMoveSound, 0);
                question_draw(set, choice);
                // After a move, confirm and back are ignored for two frames: the count goes 2, 1,
                // 0 and the third frame takes them again. Another move still works in that time
                // and restarts the count.
                ignore = 2;
                continue;
            }
        }
        if (ignore > 0) {
            --ignore;
            continue;
        }
        // Confirm is tested before back, so with both pressed the marked choice is returned.
        if (n & kConfirmButton) {
            sound_play(0, choice == kChoiceYes ? kYesSound : kNoSound, 0);
            backup_wait(2);
            return choice;
        }
        if (n & kBackButton) {
            sound_play(0, kNoSound, 0);
            return kCancelled;
        }
    }
}

// Returns with the notice still on the screen and waits for no press, so a caller can go on
// working behind it.
void backup_notice(int32_t set) {
    screen_clear();
    backup_frame_draw();
    blocks_print(sets()[set], kTitleAttribute, kTextAttribute);
    backup_wait(2);
}

namespace {
// Up to 241 frames or any new press on either pad.
void wait_or_press() {
    for (int32_t i = 0; i < kNoticeFrames; ++i) {
        // The sleep comes before the pad test, so at least one frame passes before a press can end
        // the wait.
        backup_wait(1);
        if (new_presses() != 0) return;
    }
}
}  // namespace

void backup_notice_wait(int32_t set) {
    backup_notice(set);
    wait_or_press();
}

void backup_message(int32_t type, int32_t port) {
    // An unknown type returns at once, with nothing drawn and no wait.
    if (type < 0 || type > 8) return;
    screen_clear();
    backup_frame_draw();
    const BlockSet& s = messages()[size_t(type)];
    // Types 0-4 show their body for port 0 alone; for another port just the title appears. Types
    // 5-8 are shown in full for any port.
    const bool title_only = type <= 4 && port != 0;
    for (size_t i = 0; i < s.size() && (i == 0 || !title_only); ++i)
        text_block_print(s[i], i == 0 ? kTitleAttribute : kTextAttribute, false);
    backup_wait(2);
    wait_or_press();
}

// ---- The menu -------------------------------------------------------------------------

int32_t backup_top_menu(bool reset_cursor) {
    if (reset_cursor) backup_menu_cursor = 1;
    top_menu_draw();
    for (;;) {
        backup_frame_step(96);
        const int32_t n = new_presses();
        int32_t next = backup_menu_cursor;
        // The cursor stops at the ends: up on 1 stays 1 and down on 3 stays 3, without sound or
        // redraw. Up wins when both are pressed.
        if (n & kUp) next = backup_menu_cursor > 1 ? backup_menu_cursor - 1 : 1;
        else if (n & kDown) next = backup_menu_cursor < 3 ? backup_menu_cursor + 1 : 3;
        if (next != backup_menu_cursor) {
            backup_menu_cursor = uint8_t(next);
            sound_play(0, kMoveSound, 0);
            top_menu_draw();
            // A frame that moves the cursor takes no confirm, so a button pressed together with a
            // direction does not pick the new item.
            continue;
        }
        if (n & kConfirmButton) {
            sound_play(0, kYesSound, 0);
            return backup_menu_cursor;
        }
        if (n & kStart) return kCancelled;
    }
}

void backup_menu_loop() {
    // True for the first menu and after a declined format in a save; otherwise the cursor stays on
    // the item last used.
    bool reset_cursor = true;
    for (;;) {
        menu_hold = 0;
        const int32_t item = backup_top_menu(reset_cursor);
        reset_cursor = false;
        if (item == kCancelled) return;
        int32_t answer = kCancelled;
        switch (item) {
        // The card is searched before the question is drawn, so the overwrite wording appears when
        // the file is already there.
        case 1: answer = backup_confirm(card_file_exists(0) ? kSetOverwriteQuestion : kSetSaveQuestion); break;
        case 2: answer = backup_confirm(kSetLoadQuestion); break;
        default: answer = backup_confirm(kSetResetQuestion); break;
        }
        // NO and cancel are treated alike: back to the menu with nothing run.
        if (answer != kChoiceYes) continue;
        // Set for the length of the operation; the top of the next pass clears it.
        menu_hold = 1;
        backup_reset_count = 0;
        switch (item) {
        case 1:
            if (backup_save() == kDeclined) reset_cursor = true;
            break;
        case 2: backup_load(); break;
        default: backup_reset(); break;
        }
    }
}

void backup_screen_run() {
    sound_play(0, kYesSound, 0);
    // The state is still closed during this scroll. backup_frame_step moves the background in any
    // state but backup_wait does not, so the two frames after the clear stand still.
    for (int i = 0; i < kScrollFrames; ++i) backup_frame_step(0);
    screen_clear();
    backup_wait(2);
    backup_state = kBackupShown;
    backup_frame_step(96);
    // The colours must be in the source palettes before the upload below, or it would work from
    // the earlier ones.
    for (int i = 0; i < 96; ++i) source_palettes[8 * kPaletteSetColours + 96 + i] = backup_screen_colour(i);
    palette_upload_all();
    ++palette_dirty_count;
    backup_wait(1);
    backup_frame_step(96);
    // The records code picks its block by backup_edition, so it is set to the running edition
    // before the menu can start an operation.
    backup_edition = uint8_t(edition_byte);
    backup_menu_loop();
    menu_hold = 0;
    sound_play(0, kYesSound, 0);
    for (int i = 0; i < kScrollFrames; ++i) backup_frame_step(0);
    screen_clear();
    backup_wait(2);
    // Closed as the last step, so the wait above still moves the background.
    backup_state = kBackupClosed;
}

void backup_boot_load() {}

// Bit 15 is set and the low five bits are 8 throughout. For i = 3 the upper field is 33 & 31 = 1
// and the middle one 15, which gives 0x85E8. Both fields repeat after 32 colours, so the 96 are
// the same 32 three times.
uint16_t backup_screen_colour(int32_t i) { return uint16_t(0x8000 | ((i * 11) & 31) << 10 | ((i * 5) & 31) << 5 | 8); }

}  // namespace galvo
