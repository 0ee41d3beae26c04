/*
 * Ranks a player's best score, runs the entry of a three-letter name over many frames, and draws
 * the table for the attract sequence. name_entry_step picks the handler from the record's state
 * byte: begin settles the best score and its place, input collects letters, finish shows the
 * result for a while, and end saves. Inserting into the table always finishes through
 * name_entry_end. The entry routines find the player record through A0, so the drawing helpers put
 * A0 back after each call. hiscore_display uses only the table, not a player record.
 */
#include "games/tallowmere/program/records/hiscore.h"

#include <cstring>

#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/records/hiscore_texts.h"
#include "games/tallowmere/program/items/initials_check.h"
#include "games/tallowmere/program/video/sprite_tables.h"
#include "games/tallowmere/program/video/text_layer.h"
#include "games/tallowmere/program/video/text_writers.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/records/score_block.h"
#include "shell/save/play_recorder.h"

namespace tallowmere {
namespace {

constexpr uint8_t kLeftBit = 0x01, kRightBit = 0x02, kButton2 = 0x20, kButton3 = 0x40;
constexpr uint16_t kNameAttribute = 20;
constexpr uint16_t kTableAttribute = 23;

// Name rows (text-layer cells) by player: cursor row and finish row, and the
// third player's with two players on screen.
constexpr uint32_t kCursorRow[3] = {0x222EC, 0x232EC, 0x22AEC};
constexpr uint32_t kFinishRow[3] = {0x2246C, 0x2346C, 0x22C6C};
constexpr uint32_t kThirdCursorTwoPlayer = 0x232EC, kThirdFinishTwoPlayer = 0x2346C;

constexpr uint16_t kEmblemTiles[5] = {5252, 5248, 5192, 5196, 5256};
// The eleventh tile, at index kBlankDigit, stands in for a leading zero.
constexpr uint16_t kDigitTiles[11] = {3530, 3532, 3534, 3552, 3554, 3556, 3558, 3560, 3562, 3564, 612};
constexpr uint8_t kBlankDigit = 10;

uint32_t rec() { return M68kRegs.A0; }
uint8_t get(uint16_t f) { return m68k_read_b(rec() + f); }
void put(uint16_t f, uint32_t v) { m68k_write_b(rec() + f, v); }
// The remainder keeps the index within the three-entry row tables whatever the record's byte
// holds.
int player() { return get(pr::kIndex) % kPlayerCount; }

// An entry holds the score long at byte 0, three name codes at bytes 4 to 6 and the class at byte
// 7. Scores are packed BCD, so a plain unsigned compare orders them.
uint32_t entry_score(int e) { return a5_rl(static_cast<uint16_t>(kHighScoreTable + kHighScoreEntryBytes * e)); }

// A5 + an offset above 0xFFFF (the text layer's cells).
uint32_t a5_far(uint32_t offset) { return m68k_a5_value() + offset; }

// The port bits read 0 while the button is down. This is the level, not a fresh press, so a button
// still held when the entry begins ends it at once.
bool start_pressed(int n) {
    if (n == 0) return (M68kIo.system_port & 0x10) == 0;
    if (n == 1) return (M68kIo.system_port & 0x20) == 0;
    return (M68kIo.port_3p & 0x80) == 0;
}

// With the two-player setting the third player's rows are the same cells as the second player's.
uint32_t name_row(int n, bool finish) {
    if (n == 2 && a5_b(kTwoPlayerCabinet) != 0) return finish ? kThirdFinishTwoPlayer : kThirdCursorTwoPlayer;
    return finish ? kFinishRow[n] : kCursorRow[n];
}

// One 2x2 character of the name at a position of the player's row.
void draw_char(int n, bool finish, uint8_t code, int position) {
    const uint32_t a0 = M68kRegs.A0;
    M68kRegs.D0 = code;
    M68kRegs.D1 = position;
    M68kRegs.D2 = kNameAttribute;
    M68kRegs.A4 = a5_far(name_row(n, finish));
    char2x2_put();
    M68kRegs.A0 = a0;
}

void draw_list(const uint8_t* list) {
    const uint32_t a0 = M68kRegs.A0;
    M68kRegs.A4 = m68k_address(list);
    words_draw();
    M68kRegs.A0 = a0;
}

void show_prompt(int entry) { draw_list(hiscore_prompt_text(entry)); }

void to_finish() {
    put(ne::kState, 4);
    // kFrames changes meaning here, from frames of a second to finish periods, so it must restart
    // at 0.
    put(ne::kFrames, 0);
}

// The finish display's commit: copy the table out, or after three periods insert.
void commit() {
    if (get(ne::kFrames) <= 2)
        score_block_save();
    else
        hiscore_insert();
}

}  // namespace

void hiscore_place() {
    m68k_load_a5();
    const uint32_t best = m68k_read_l(rec() + pr::kBestScore);
    // Climbs from the bottom and stops at the first entry that is not lower, so a tie ranks below
    // the older score. With 50, 40, 30 at the top, a best score of 40 gets place 2.
    int place = kHighScoreTableEntries;
    while (place > 0 && best > entry_score(place - 1)) --place;
    M68kRegs.D0 = place;
}

void hiscore_insert() {
    m68k_load_a5();
    const uint32_t score = m68k_read_l(rec() + pr::kBestScore);
    int i = kHighScoreTableEntries - 1;
    // A score that does not beat the last entry leaves the table as it is, but the name entry
    // still ends below.
    if (entry_score(i) < score) {
        while (i > 0 && entry_score(i - 1) < score) {
            uint8_t* to = a5_ptr(static_cast<uint16_t>(kHighScoreTable + kHighScoreEntryBytes * i));
            // Each lower entry moves down one place, from the bottom up, so none is overwritten
            // before it is copied; the last one drops out.
            std::memcpy(to, to - kHighScoreEntryBytes, kHighScoreEntryBytes);
            --i;
        }
        uint8_t* e = a5_ptr(static_cast<uint16_t>(kHighScoreTable + kHighScoreEntryBytes * i));
        std::memcpy(e, &score, 4);
        for (int c = 0; c < 3; ++c) {
            const uint8_t code = get(static_cast<uint16_t>(ne::kEntered + c));
            // Codes past the last name code, such as the end and back signs, are stored as a
            // blank.
            e[4 + c] = code <= kLastNameCode ? code : kNameBlank;
        }
        const uint8_t cls = get(pr::kClass) & 15;
        e[7] = cls <= kLastClass ? cls : 0;
    }
    name_entry_end();
}

void name_entry_step() {
    // States 0, 2, 4 and 6 become 0 to 3; the mask keeps any other byte inside the table.
    constexpr void (*kStates[4])() = {name_entry_begin, name_entry_input, name_entry_finish, name_entry_end};
    kStates[(get(ne::kState) >> 1) & 3]();
}

void name_entry_begin() {
    m68k_load_a5();
    const int n = player();
    // Must come before the score is cleared further down.
    recorder_note_score(n);
    if (m68k_read_l(rec() + pr::kScore) >= m68k_read_l(rec() + pr::kBestScore))
        m68k_write_l(rec() + pr::kBestScore, m68k_read_l(rec() + pr::kScore));
    m68k_write_l(rec() + pr::kScore, 0);
    hiscore_place();
    // Places 5 and 6 are in the table but get no name entry, and this path does not insert the
    // score.
    if (M68kRegs.D0 >= kNamedPlaces) {
        name_entry_end();
        return;
    }
    put(ne::kState, 2);
    put(ne::kCharacter, 0);
    put(ne::kCursor, 0);
    put(ne::kPressed, 0);
    put(ne::kIndicator, 0);
    // One step of 16 wraps the byte from 240 to 0, so the first frame of left or right moves the
    // character at once. While held, it then moves every 16 frames.
    put(ne::kRepeat, 240);
    for (int i = 0; i < 4; ++i) put(static_cast<uint16_t>(ne::kEntered + i), kNameBlank);
    const bool three_players = M68kRegs.A1 != 0 && m68k_read_b(M68kRegs.A1 + 13) != 0;
    show_prompt(n != 0 && three_players ? 2 : n);
    // The first input frame runs in this same call. kSeconds is not set here, so it must already
    // hold the time allowed: at 0, the entry ends in this call unless a button is newly pressed.
    name_entry_input();
}

void name_entry_input() {
    m68k_load_a5();
    const int n = player();
    if (start_pressed(n)) {
        put(ne::kState, 4);
        put(ne::kSeconds, 0);
        put(ne::kBlink, 0);
        // Three periods counted in advance make commit() insert at once, with the letters entered
        // so far and blanks for the rest.
        put(ne::kFrames, 3);
        commit();
        return;
    }
    const uint8_t now = a5_b(static_cast<uint16_t>(kLatchInputs + n));
    // Only buttons that were up the frame before: now 0x21 and previous 0x01 leave 0x20.
    const uint8_t pressed = now & static_cast<uint8_t>(~a5_b(static_cast<uint16_t>(kLatchPrevious + n)));
    // The first press of the entry adds ten seconds, once, and starts a full second.
    if (get(ne::kPressed) == 0 && pressed != 0) {
        put(ne::kPressed, 1);
        put(ne::kFrames, 0);
        put(ne::kSeconds, get(ne::kSeconds) + 10u);
    }
    int cursor = get(ne::kCursor);
    if (cursor > 2) {
        to_finish();
        return;
    }
    if ((now & (kLeftBit | kRightBit)) == 0) {
        put(ne::kRepeat, 240);
    } else {
        put(ne::kRepeat, get(ne::kRepeat) + 16u);
        if (get(ne::kRepeat) == 0) {
            // Restarts the blink in its visible half, so the new character shows at once.
            put(ne::kBlink, 0);
            int c = get(ne::kCharacter);
            if (now & kRightBit) {
                // The back sign is left out at the first letter, where there is nothing to go back
                // to: stepping down from 0 gives 32 there and 33 elsewhere. With both bits set,
                // this direction wins.
                if (--c < 0) c = cursor == 0 ? kEndCode : kBackCode;
            } else {
                ++c;
                if ((c == kBackCode && cursor == 0) || c > kBackCode) c = 0;
            }
            put(ne::kCharacter, static_cast<uint32_t>(c));
        }
    }
    uint8_t buttons = pressed;
    // Button 3 is a shortcut: it selects the back sign and confirms it in one press.
    if (buttons & kButton3) {
        put(ne::kCharacter, kBackCode);
        buttons |= kButton2;
    }
    if (buttons & kButton2) {
        const uint8_t c = get(ne::kCharacter);
        if (c == kEndCode) {
            // The cell under the cursor may still show the sign being chosen, so it is blanked
            // before the entry ends.
            put(static_cast<uint16_t>(ne::kEntered + cursor), kNameBlank);
            draw_char(n, false, kNameBlank, cursor);
            to_finish();
            return;
        }
        if (c == kBackCode) {
            if (cursor != 0) {
                put(static_cast<uint16_t>(ne::kEntered + cursor), kNameBlank);
                draw_char(n, false, kNameBlank, cursor);
                --cursor;
                put(ne::kCursor, static_cast<uint32_t>(cursor));
                // The letter gone back to returns under the cursor, so it can be changed from
                // where it was.
                put(ne::kCharacter, get(static_cast<uint16_t>(ne::kEntered + cursor)));
            }
        } else {
            put(static_cast<uint16_t>(ne::kEntered + cursor), c);
            put(ne::kCharacter, 0);
            put(ne::kCursor, static_cast<uint32_t>(++cursor));
            // The third letter ends the entry at once, so the drawing below does not meet a cursor
            // of 3.
            if (cursor == 3) {
                to_finish();
                return;
            }
        }
    }
    for (int p = 0; p < cursor; ++p) draw_char(n, false, get(static_cast<uint16_t>(ne::kEntered + p)), p);
    put(ne::kBlink, (get(ne::kBlink) + 1u) & 31);
    // Of each 32 frames the character shows for 15 (0 to 14) and is blank for 17.
    draw_char(n, false, get(ne::kBlink) >= 15 ? kNameBlank : get(ne::kCharacter), cursor);
    put(ne::kIndicator, (get(ne::kIndicator) + 1u) & 31);
    draw_list(hiscore_indicator_text(n, get(ne::kIndicator) <= 14 ? 0 : 1));
    // Tested before the countdown below, so the entry ends on the frame after the seconds reach 0.
    if (get(ne::kSeconds) == 0) {
        to_finish();
        return;
    }
    put(ne::kFrames, get(ne::kFrames) + 1u);
    if (get(ne::kFrames) >= 60) {
        put(ne::kFrames, 0);
        put(ne::kSeconds, get(ne::kSeconds) - 1u);
    }
}

void name_entry_finish() {
    m68k_load_a5();
    const int n = player();
    if (start_pressed(n)) {
        hiscore_insert();
        return;
    }
    put(ne::kBlink, (get(ne::kBlink) + 1u) & 63);
    // One period for each wrap of the 64-frame blink. Starting from blink 0, the third wrap comes
    // on call 192, and commit() inserts the score in that same call.
    if (get(ne::kBlink) == 0) put(ne::kFrames, get(ne::kFrames) + 1u);
    if (get(ne::kBlink) <= 30) {
        show_prompt(n != 0 && a5_b(kTwoPlayerCabinet) != 0 ? 2 : n);
    } else {
        const int32_t d0 = M68kRegs.D0;
        // The place is looked up afresh each time, so a score inserted by another player in the
        // meantime is taken into account. D0 is saved around it because hiscore_place returns its
        // result there.
        hiscore_place();
        draw_list(hiscore_place_text(static_cast<int>(M68kRegs.D0)));
        M68kRegs.D0 = d0;
        for (int p = 0; p < 3; ++p) draw_char(n, true, get(static_cast<uint16_t>(ne::kEntered + p)), p);
    }
    commit();
}

void name_entry_end() {
    put(ne::kState, 6);
    put(ne::kIndicator, 0);
    // Every way out of the entry comes through here; after an insertion the save already includes
    // the new entry.
    recorder_note_rankscore(player());
    score_block_save();
}

void hiscore_display() {
    m68k_load_a5();
    // Runs before any entry is read for drawing.
    score_initials_check();
    for (uint32_t c = 0; c < kTileMapBytes; c += 4) {
        m68k_write_l(image_address(kImageScroll1Map + c), 0x0000C020u);
        m68k_write_l(image_address(kImageScroll2Map + c), 0x00004800u);
    }
    for (uint16_t cell : {0x9208, 0x920C, 0x9288, 0x928C}) a5_wl(cell, 0);
    const uint32_t blocks[2][2] = {{192, 0x27000}, {193, 0x27400}};
    for (const auto& b : blocks) {
        M68kRegs.D0 = static_cast<int32_t>(b[0]);
        M68kRegs.A1 = a5_far(b[1]);
        scroll2_map_block_put();
    }
    M68kRegs.A4 = m68k_address(hiscore_title_text(0));
    words2x2_draw();
    M68kRegs.A4 = m68k_address(hiscore_title_text(1));
    words_draw();
    // Only the first five of the table's entries are drawn.
    for (int r = 4; r >= 0; --r) {
        const uint8_t* e = a5_ptr(static_cast<uint16_t>(kHighScoreTable + kHighScoreEntryBytes * r));
        for (int c = 0; c < 3; ++c) {
            // Name codes and class are checked again here, so an odd byte in the table can't index
            // past the tiles.
            M68kRegs.D0 = e[4 + c] <= kBackCode ? e[4 + c] : kNameBlank;
            M68kRegs.D1 = 2 * c;
            M68kRegs.D2 = kTableAttribute;
            M68kRegs.A4 = a5_far(0x22624u + 12u * static_cast<uint32_t>(r));
            char2x2_put();
        }
        M68kRegs.D0 = kEmblemTiles[e[7] <= kLastClass ? e[7] : 0];
        M68kRegs.D1 = kTableAttribute;
        M68kRegs.D4 = kTableAttribute;
        M68kRegs.A4 = a5_far(0x22A20u + 12u * static_cast<uint32_t>(r));
        block3x4_put();
        uint32_t score;
        std::memcpy(&score, e, 4);
        bool leading = true;
        for (int d = 0; d < 8; ++d) {
            // Takes the BCD digits from the top down: d 0 shifts by 28, d 7 by 0. Score 0x00012300
            // draws three blanks, then 1, 2, 3, 0, 0; a score of 0 draws only blanks.
            uint8_t digit = (score >> (28 - 4 * d)) & 15;
            if (digit > 9) digit = 9;
            if (digit == 0 && leading) digit = kBlankDigit;
            else leading = false;
            M68kRegs.D0 = kDigitTiles[digit];
            M68kRegs.D2 = kTableAttribute;
            // Ranks lie 12 bytes apart and digits 256 bytes apart, so rank 1's second digit is at
            // 0x22D24 + 12 + 256.
            M68kRegs.A4 = a5_far(0x22D24u + 12u * static_cast<uint32_t>(r) + 256u * static_cast<uint32_t>(d));
            tile2x2_put();
        }
    }
}

}  // namespace tallowmere
