/*
 * Turns queued award codes into points and puts qualifying scores into the saved high-score table.
 * score_task empties the ring in game_state.sound_pads and passes the codes to award_score, which
 * updates the player's score, the top score and the digits on screen. hiscore_name_entry waits
 * frame by frame in its caller's task: entry_frames reads the pads and changes the Entry by its
 * move, confirm and delete steps, and then the score and name are inserted. Scores are eight
 * decimal digits, one a byte, highest first.
 */
#include "games/mira2/objects/scores/scores.h"

#include <cstring>

#include "games/mira2/framework/flow/flow_texts.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/framework/pads/pads.h"
#include "games/mira2/framework/text/printing.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/startup.h"
#include "games/mira2/framework/tasks/waits.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/psx/pad.h"
#include "shell/save/play_recorder.h"

namespace mira2 {

// One digit a byte from ten millions down to units: row 2 is 150 points, row 26 is 1000000.
const uint8_t score_table[kScoreKinds][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 0, 1, 5, 0}, {0, 0, 0, 0, 0, 2, 0, 0},
    {0, 0, 0, 0, 0, 2, 5, 0}, {0, 0, 0, 0, 0, 3, 0, 0}, {0, 0, 0, 0, 0, 4, 0, 0}, {0, 0, 0, 0, 0, 5, 0, 0},
    {0, 0, 0, 0, 1, 0, 0, 0}, {0, 0, 0, 0, 1, 5, 0, 0}, {0, 0, 0, 0, 2, 0, 0, 0}, {0, 0, 0, 0, 2, 5, 0, 0},
    {0, 0, 0, 0, 3, 0, 0, 0}, {0, 0, 0, 0, 4, 0, 0, 0}, {0, 0, 0, 0, 5, 0, 0, 0}, {0, 0, 0, 1, 0, 0, 0, 0},
    {0, 0, 0, 1, 5, 0, 0, 0}, {0, 0, 0, 2, 0, 0, 0, 0}, {0, 0, 0, 2, 5, 0, 0, 0}, {0, 0, 0, 3, 0, 0, 0, 0},
    {0, 0, 0, 4, 0, 0, 0, 0}, {0, 0, 0, 5, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0, 0, 0}, {0, 0, 2, 0, 0, 0, 0, 0},
    {0, 0, 3, 0, 0, 0, 0, 0}, {0, 0, 5, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0, 0},
};

const uint16_t symbol_glyphs[kSymbols] = {681, 682, 683, 684, 685, 686, 687, 704, 705, 706,
                                          707, 708, 709, 710, 711, 712, 713, 714, 715, 716,
                                          717, 718, 719, 736, 737, 738, 743, 751, 745, 746};
// The last two blanks only fill the row: entry_confirm handles end and back before it reads a
// code.
const char symbol_codes[kSymbols] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O',
                                     'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z', '.', ' ', ' ', ' '};

namespace {

constexpr uint8_t kScoreCap[8] = {0, 9, 9, 9, 9, 9, 9, 0};
constexpr uint8_t kMarkScore[8] = {0, 0, 0, 7, 0, 0, 0, 0};    // 70000
constexpr uint8_t kEventScore[8] = {0, 0, 0, 3, 0, 0, 0, 0};   // 30000
constexpr uint8_t kFlagsScoreMark = 0x80;
constexpr int kDoubledKinds = 2 * kScoreKinds;
constexpr uint8_t kEntryMusic = 10;
constexpr uint16_t kEntryAttribute = 1;
constexpr int kRepeatFrames = 8;
constexpr uint8_t kMoveNext = 0x01, kMovePrevious = 0x02;  // the control word's right and left
// Delete and confirm are pad bits (the pad record's circle and cross): no key
// assignment gives the control word's bit 0x40.
constexpr uint16_t kDeleteButton = kPadCircle, kConfirmButton = kPadCross;
constexpr int32_t kStickDelete = 0x01, kStickConfirm = 0x08;

// score >= limit
bool at_least(const uint8_t* score, const uint8_t* limit) { return bcd8_compare(limit, score) != 0; }

TextCursor cell_back(TextCursor c) {
    // One cell is two words; the mask wraps word 0 to the plane's last cell, which needs a plane
    // size that is a power of two.
    return {c.plane, static_cast<uint16_t>((c.word - 2) & (kTextPlaneWords - 2))};
}

void tall_at(const TextCursor* cells, uint16_t glyph) {
    for (int plane = 0; plane < 3; ++plane) put_tall_char(glyph, kEntryAttribute, cells[plane]);
}

// The entry's state between frames.
struct Entry {
    int32_t player;
    TextCursor cells[3];
    // cursor is an index into the symbol row, letters (0-3) the number stored and so the next
    // place in name, repeat the frames a direction has been held.
    int cursor = 0, letters = 0, repeat = 0;
    char* name;
};

void entry_delete(Entry& e) {
    if (e.letters == 0) return;
    // The cursor's cell and the last letter's are blanked; the letter's cell
    // is the current one again.
    tall_at(e.cells, kSymbolBlankGlyph);
    for (TextCursor& c : e.cells) c = cell_back(c);
    tall_at(e.cells, kSymbolBlankGlyph);
    --e.letters;
    e.name[e.letters] = ' ';
}

// true when the entry is done.
bool entry_confirm(Entry& e) {
    if (e.cursor == kSymbolBack) {
        entry_delete(e);
        return false;
    }
    if (e.cursor == kSymbolEnd) return true;
    e.name[e.letters] = symbol_codes[e.cursor];
    tall_at(e.cells, symbol_glyphs[e.cursor]);
    for (TextCursor& c : e.cells) c = text_cell_next(c);
    // After the third letter the cursor goes to end, and entry_move then offers only end and back,
    // so no fourth letter is written past the name.
    if (++e.letters == 3) e.cursor = kSymbolEnd;
    return false;
}

void entry_move(Entry& e, uint8_t bits) {
    if (e.letters == 3)
        e.cursor = e.cursor == kSymbolEnd ? kSymbolBack : kSymbolEnd;
    else if ((bits & kMoveNext) != 0)
        e.cursor = e.cursor + 1 == kSymbols ? 0 : e.cursor + 1;
    else
        e.cursor = e.cursor == 0 ? kSymbols - 1 : e.cursor - 1;
}

// The frames of one entry until it is done, or false when the hold came and
// the entry starts again.
bool entry_frames(Entry& e) {
    const SoundPadState& pads = game_state.sound_pads;
    for (int frame = 0;; ++frame) {
        tall_at(e.cells, symbol_glyphs[e.cursor]);
        // Bit 3 of the count blinks the symbol: eight frames shown, eight blanked.
        if ((frame & 8) != 0) tall_at(e.cells, kSymbolBlankGlyph);

        // A new press moves at once. Held from then on, repeat reaches 8 in the next eight frames
        // and the ninth moves again, so the repeat comes every nine frames.
        const uint8_t pressed = pads.control_presses[e.player] & (kMoveNext | kMovePrevious);
        if (pressed != 0) {
            entry_move(e, pressed);
        } else if (const uint8_t held = pads.control_current[e.player] & (kMoveNext | kMovePrevious); held == 0) {
            e.repeat = 0;
        } else if (e.repeat >= kRepeatFrames) {
            entry_move(e, held);
            e.repeat = 0;
        } else {
            ++e.repeat;
        }

        const uint16_t buttons = pads.player_pads[e.player].presses;
        const int32_t stick = psx_pad_stick_directions_new(e.player);
        if ((buttons & kDeleteButton) != 0 || (stick & kStickDelete) != 0) entry_delete(e);
        if (((buttons & kConfirmButton) != 0 || (stick & kStickConfirm) != 0) && entry_confirm(e)) return true;

        // Checked after the input, so an entry confirmed in this frame still counts; false makes
        // the caller clear the name and start over.
        if (game_state.flow.name_entry_hold != 0) return false;
        wait_frame();
        // Running out of time ends the entry like a confirm, with the letters stored so far.
        if (frame + 1 >= kEntryFrames) return true;
    }
}

}  // namespace

void score_task() {
    SoundPadState& s = game_state.sound_pads;
    for (;;) {
        while (s.score_ring[s.score_read % kRequestRingSlots] != kRequestRingFree) {
            uint8_t& slot = s.score_ring[s.score_read % kRequestRingSlots];
            const uint8_t code = slot;
            slot = kRequestRingFree;
            s.score_read = static_cast<uint8_t>((s.score_read + 1) % kRequestRingSlots);
            const int kind = code & 63;
            if (kind < kScoreKinds) {
                award_score(code);
            } else if (kind < kDoubledKinds) {
                // Taking off 27 leaves the player bits alone: code 94 (0x40 + 30) becomes 67 (0x40
                // + 3), so player 2 gets 200 points twice.
                award_score(code - kScoreKinds);
                award_score(code - kScoreKinds);
            }
            // Kinds 54-63 name no entry of the table: nothing is awarded.
        }
        wait_frame();
    }
}

void award_score(int32_t code) {
    const int kind = code & 63;
    if (kind >= kScoreKinds) return;
    const int player = (code >> 6 & 3) == 3 ? 2 : code >> 6 & 3;
    GameFlowWords& f = game_state.flow;
    uint8_t* score = game_state.scores.score[player];
    bcd8_add(score, score_table[kind]);
    // The cap comes before the top score, so that is never raised past 9999990 here.
    if (at_least(score, kScoreCap)) std::memcpy(score, kScoreCap, 8);
    if (at_least(score, f.high_score)) std::memcpy(f.high_score, score, 8);
    const bool mark = at_least(score, kMarkScore);
    if (mark && save_image != nullptr) save_image->flags |= kFlagsScoreMark;
    // The hook is called again on each further award: with 3 from 70000 up, with 2 from 30000 to
    // just below that.
    if (mark)
        game_event_hook(3, 1);
    else if (at_least(score, kEventScore))
        game_event_hook(2, 1);
    TextCursor cells[3];
    cells_at(place_score[player], cells);
    for (const TextCursor& cell : cells) put_number8(1, cell, score);
}

void hiscore_name_entry(int32_t player, const uint8_t* prompt, const uint8_t* score, const TextCursor* cells) {
    if (player < 0 || player > 2) return;
    recorder_note_score(player);
    if (save_image == nullptr) return;
    HighScoreRow* table = save_image->high_scores;
    if (!at_least(score, table[kHighScoreRows - 1].score)) return;

    GameFlowWords& f = game_state.flow;
    f.entry_prompts[player] = prompt;
    // One state of 17 or more stops the music, and so do 16 and 1 together, since their OR is 17.
    if ((f.continue_state[0] | f.continue_state[1] | f.continue_state[2]) < 17) sound_request(kEntryMusic);

    Entry e;
    e.player = player;
    e.name = f.name_buffers[player];
    for (;;) {
        std::memset(e.name, ' ', 3);
        while (f.name_entry_hold != 0) wait_frame();
        text_print(prompt);
        // The letters move e.cells along, so each start takes the caller's three cells afresh.
        std::memcpy(e.cells, cells, sizeof e.cells);
        e.cursor = e.letters = e.repeat = 0;
        if (entry_frames(e)) break;
    }
    recorder_note_rankscore(player);
    tall_at(e.cells, symbol_glyphs[e.cursor]);

    // From the tenth place upward every entry not above the score moves down.
    int place = kHighScoreRows - 1;
    // The new score goes above equal ones: 300 against 500, 300, 200 at the top takes second place
    // and the old 300 becomes third. The former tenth entry is lost.
    while (place > 0 && at_least(score, table[place - 1].score)) {
        table[place] = table[place - 1];
        --place;
    }
    std::memcpy(table[place].score, score, 8);
    std::memcpy(table[place].name, e.name, 3);
    f.hiscore_changed = kGameTrue;
    wait_frames_120();
}

}  // namespace mira2
