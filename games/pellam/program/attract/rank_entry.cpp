// Ranking the scores, the name-entry screen, its cursors and its time-out.
#include "games/pellam/program/attract/rank_entry.h"

#include <array>
#include <cstring>
#include <initializer_list>

#include "games/pellam/port/net_play.h"
#include "games/pellam/port/pad_input.h"
#include "games/pellam/program/core/flow.h"
#include "games/pellam/program/core/frame.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/enemies/object_motion.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/core/routine.h"
#include "games/pellam/program/core/sound_commands.h"
#include "games/pellam/program/core/sprite_list.h"
#include "shell/save/play_recorder.h"

namespace pellam {

namespace {

constexpr uint8_t kNameColour = 44;
constexpr uint8_t kGridColour = 44;
constexpr int kNameRow = 23;

// The grid's symbols lie in the even columns of each row (the odd ones are
// blank): the letters, the digits, six signs and the blank, then the back and
// end cells at positions 82 and 84. Our own choice of symbols.
constexpr std::array<uint8_t, 2 + kGridCells> make_grid() {
    // The first two bytes are the big-endian tile cell of the grid's top left corner, 200, which
    // tr_grid_draw reads with be16. A position p therefore lies at index 2 + p.
    std::array<uint8_t, 2 + kGridCells> g{};
    g[0] = 0;
    g[1] = 200;
    // 26 letters, 10 digits, 6 signs, the blank, back and end make 45 symbols, and the grid must
    // have just as many even columns or the fill below would run past the array.
    uint8_t symbols[45] = {};
    int n = 0;
    for (uint8_t c = 0x11; c <= 0x2A; ++c) symbols[n++] = c;  // A..Z
    for (uint8_t c = 0x00; c <= 0x09; ++c) symbols[n++] = c;  // 0..9
    for (uint8_t c = 0x0A; c <= 0x0F; ++c) symbols[n++] = c;  // signs
    symbols[n++] = 0x10;                                      // blank
    symbols[n++] = 0x2B;                                      // back
    symbols[n++] = 0x2C;                                      // end
    int s = 0;
    // Evenness is taken from the column within the row, not from the position, since a row of odd
    // width starts at an odd position every second time.
    for (int p = 0; p < kGridCells; ++p) g[static_cast<size_t>(2 + p)] = (p % kGridColumns) % 2 == 0 ? symbols[s++] : 0x10;
    return g;
}
constexpr std::array<uint8_t, 2 + kGridCells> kGrid = make_grid();
// The cursor code compares positions, not symbols, so the build must stop if back and end move
// away from the positions it tests.
static_assert(kGrid[2 + kGridBack] == 0x2B && kGrid[2 + kGridEnd] == 0x2C);

// One player's share of the cells. The pointers lead into mem, so writing through even a const
// Player changes the program's state.
struct Player {
    uint8_t* name;
    uint8_t* cursor;
    uint8_t name_columns[4];
    int input;  // byte of game_input
    uint8_t* craft;
    uint8_t sprite_code, sprite_attr;
    uint8_t* score;
};

// Built afresh at each call; 0 selects player 1 and any other value player 2.
Player player(int p) {
    if (p == 0) return {mem.name_p1, mem.cursor_p1, {7, 9, 11, 13}, 0, mem.craft_p1, 86, 195, mem.score_p1};
    return {mem.name_p2, mem.cursor_p2, {18, 20, 22, 24}, 1, mem.craft_p2, 87, 192, mem.score_p2 + 2};
}

void queue(uint8_t command, uint8_t argument) {
    cpu.a = command;
    cpu.b = argument;
    tr_queue_command();
}

bool two_player_game() { return mem.two_player_flag != 0; }

// Score a ranks at entry e: higher, or equal (the later score ranks above).
bool ranks_at(const uint8_t* a, const uint8_t* e) {
    // The 4-byte score is compared as two big-endian halves, and the low half counts only when the
    // high halves match: 0x00012000 does not rank at 0x0001F000, but an equal score does.
    const uint16_t ah = be16(a), eh = be16(e);
    return ah > eh || (ah == eh && be16(a + 2) >= be16(e + 2));
}

// Takes the score through cpu.y and answers in carry, with the place in cpu.b when carry is 1. The
// first match from the top is the right place only while the table is sorted from highest to
// lowest.
void find_in(const uint8_t* table, int entry_bytes) {
    cpu.carry = 0;
    for (int i = 0; i < kRankEntries; ++i) {
        if (ranks_at(cpu.y, table + i * entry_bytes)) {
            cpu.b = static_cast<uint8_t>(i);
            cpu.carry = 1;
            return;
        }
    }
}

// The entries from `place` down move one down; the last drops out.
void shift_down(uint8_t* table, int entry_bytes, int place) {
    // Works from the bottom up so that an entry is copied before it is overwritten. With place 2,
    // entry 3 receives entry 2 last, and entry 2 keeps its old bytes until the caller fills it. At
    // the last place nothing moves.
    for (int i = kRankEntries - 1; i > place; --i)
        std::memcpy(table + i * entry_bytes, table + (i - 1) * entry_bytes, static_cast<size_t>(entry_bytes));
}

int place_of(int flag) {
    const uint8_t v = mem.entry_flags[flag];
    // Clamped to the last entry so that storing a name cannot write beyond the table.
    return v < kRankEntries ? v : kRankEntries - 1;
}

// Ranks player p's score in rank_table; true when it took a place.
bool rank_player(int p) {
    const Player pl = player(p);
    cpu.y = pl.score;
    tr_rank_find();
    if (!cpu.carry) {
        // A player without a place has nothing to name and counts as done, or entry_frame would
        // wait for both. tr_cursor_init clears the mark again if the pair table gives the player a
        // name to enter after all.
        pl.cursor[cursor::kDone] = 1;
        return false;
    }
    // Read out of cpu.b before other calls are made, since b is a shared cell.
    const int place = cpu.b;
    net_player_join(p);
    mem.entry_flags[p == 0 ? entry::kP1 : entry::kP2] = 1;
    mem.entry_flags[p == 0 ? entry::kP1Place : entry::kP2Place] = static_cast<uint8_t>(place);
    shift_down(mem.rank_table, kRankEntryBytes, place);
    uint8_t* e = mem.rank_table + place * kRankEntryBytes;
    // An entry holds the score in bytes 0 to 3 and the name from byte 4. The name stays blank
    // until entry_store fills it in.
    std::memcpy(e, pl.score, 4);
    std::memset(e + 4, kBlankTile, 4);
    return true;
}

void name_cell_put(const Player& pl, int index, uint8_t code, uint8_t colour) {
    // The mask keeps the index within the four name columns.
    const int cell = kNameRow * kTileColumns + pl.name_columns[index & 3];
    tile_codes()[cell] = code;
    tile_colours()[cell] = colour;
}

// The symbol at the cursor's index into its name cell.
void name_show(const Player& pl) {
    const int i = pl.cursor[cursor::kIndex] & 3;
    name_cell_put(pl, i, pl.name[i], kNameColour);
}

// One move machine: state and timer bytes, the direction's pad bit, the
// first repeat delay, and the move.
void move_machine(uint8_t* c, int state, int timer, uint16_t bit, uint8_t first_delay, void (*move)(uint8_t*)) {
    // The pad is chosen by entry_player, so that cell must be set before any cursor move.
    const PadState& pad = pads[mem.entry_player & 1];
    if (c[state] == 0) {
        // A new press moves at once and leaves the state at 0; the next frame, held but no longer
        // newly pressed, arms the repeat. For right, a press on frame 0 moves then, arms on frame
        // 1 with 26, moves again on frame 27 and every 10 frames after that.
        if (pad.pressed & bit) {
            move(c);
        } else if (pad.held & bit) {
            c[state] = 1;
            c[timer] = first_delay;
        }
        return;
    }
    // Letting go drops back to state 0, so the next press again moves without delay.
    if (!(pad.held & bit)) {
        c[state] = 0;
        return;
    }
    if (--c[timer] == 0) {
        move(c);
        c[timer] = 10;
    }
}

// Steps by two to pass over the blank column between symbols. Beyond the end cell it wraps to
// position 0: from 84, 86 becomes 0. A step across a row's edge can land on a blank, which
// tr_cursor_place corrects.
void move_right(uint8_t* c) {
    const int p = c[cursor::kPosition] + 2;
    c[cursor::kPosition] = static_cast<uint8_t>(p > kGridEnd ? 0 : p);
}
// The reverse wrap: from position 0, -2 becomes the end cell.
void move_left(uint8_t* c) {
    const int p = c[cursor::kPosition] - 2;
    c[cursor::kPosition] = static_cast<uint8_t>(p < 0 ? kGridEnd : p);
}
// Down and up move a whole row and do not wrap; a move that would leave the grid is dropped and
// the cursor stays.
void move_down(uint8_t* c) {
    const int p = c[cursor::kPosition] + kGridColumns;
    if (p <= kGridEnd) c[cursor::kPosition] = static_cast<uint8_t>(p);
}
void move_up(uint8_t* c) {
    const int p = c[cursor::kPosition] - kGridColumns;
    if (p >= 0) c[cursor::kPosition] = static_cast<uint8_t>(p);
}

void move_machines(uint8_t* c) {
    move_machine(c, cursor::kRightState, cursor::kRightTimer, kButtonRight, 26, move_right);
    move_machine(c, cursor::kLeftState, cursor::kLeftTimer, kButtonLeft, 26, move_left);
    move_machine(c, cursor::kDownState, cursor::kDownTimer, kButtonDown, 20, move_down);
    move_machine(c, cursor::kUpState, cursor::kUpTimer, kButtonUp, 20, move_up);
}

void name_back(const Player& pl) {
    uint8_t* c = pl.cursor;
    pl.name[c[cursor::kIndex] & 3] = kNameUnset;
    // At the first character the index stays at 0, so going back further cannot make it wrap.
    if (c[cursor::kIndex] != 0) --c[cursor::kIndex];
    move_machines(c);
    name_show(pl);
}

void entry_player(int p) {
    // Set first, because tr_cursor_step and tr_cursor_place both find their player through this
    // cell.
    mem.entry_player = p;
    tr_cursor_step();
    const Player pl = player(p);
    // A player who has finished loses the cursor sprite's active state, though the record is still
    // given its code and position.
    if (pl.cursor[cursor::kDone]) pl.craft[obj::kState] = 0;
    pl.craft[obj::kSpriteCode] = pl.sprite_code;
    pl.craft[obj::kSpriteAttr] = pl.sprite_attr;
    tr_cursor_place();
}

bool any_direction() {
    constexpr uint8_t kDirections = kInputLeft | kInputRight | kInputUp | kInputDown;
    if (mem.game_input[0] & kDirections) return true;
    // The second player's input counts only in a two-player game, so it cannot hold off the
    // time-out when one player is naming.
    return two_player_game() && (mem.game_input[1] & kDirections);
}

// Called on both ways out of naming, when both players are done and when the time runs out.
void naming_ended() {
    recorder_note_rankscore(0);
    recorder_note_rankscore(1);
}

void tr_grid_draw() {
    const int first = be16(kGrid.data());
    for (int r = 0; r < kGridRows; ++r) {
        for (int c = 0; c < kGridColumns; ++c) {
            // Grid rows lie 64 cells apart, in step with the 16 pixels a row in tr_cursor_place.
            // Cells outside the tile RAM are skipped.
            const int cell = first + 64 * r + c;
            if (cell < 0 || cell >= kTileCells) continue;
            tile_codes()[cell] = kGrid[static_cast<size_t>(2 + r * kGridColumns + c)];
            tile_colours()[cell] = kGridColour;
        }
    }
}

void entry_screen() {
    tr_grid_draw();
    queue(2, 23);
    // A place in the pair table opens naming for both players, even if neither score entered the
    // single table. entry_player is set before tr_cursor_init, which reads it.
    if (mem.entry_flags[entry::kP1] || mem.entry_flags[entry::kPair]) {
        queue(2, 24);
        mem.craft_p1[obj::kState] = 1;
        mem.entry_player = 0;
        tr_cursor_init();
    }
    if (mem.entry_flags[entry::kP2] || mem.entry_flags[entry::kPair]) {
        queue(2, 25);
        mem.craft_p2[obj::kState] = 1;
        mem.entry_player = 1;
        tr_cursor_init();
    }
    ++mem.game_substate;
}

void entry_frame() {
    if (mem.entry_flags[entry::kP1] || mem.entry_flags[entry::kPair]) tr_entry_player1();
    if (mem.entry_flags[entry::kP2] || mem.entry_flags[entry::kPair]) tr_entry_player2();
    // Both marks are needed, so a player who is not naming must have been marked done during
    // ranking.
    if (mem.cursor_p1[cursor::kDone] == 1 && mem.cursor_p2[cursor::kDone] == 1) {
        ++mem.game_substate;
        naming_ended();
        net_player_quit(0);
        net_player_quit(1);
        // Naming has ended: the time-out must not move the flow on again in
        // this frame (that would skip storing the names).
        mem.entry_flags[entry::kTimeoutState] = 0;
        return;
    }
    uint8_t& state = mem.entry_flags[entry::kTimeoutState];
    switch (state) {
    case 0:
        if (!any_direction()) {
            // The deadline is a 16-bit frame number and may wrap, which does no harm because it is
            // tested for equality. That test relies on this step running every frame. Only
            // directions restart the wait, not the Cross or Circle buttons.
            set_be16(mem.entry_flags + entry::kDeadline, static_cast<uint16_t>(be16(mem.frame_count) + kEntryTimeout));
            state = 1;
        }
        break;
    case 1:
        if (any_direction()) state = 0;
        else if (be16(mem.frame_count) == be16(mem.entry_flags + entry::kDeadline)) state = 2;
        break;
    // State 2 is acted on one frame after the deadline was met, and a direction pressed by then no
    // longer stops it. Names are stored as far as they were entered.
    default:
        state = 0;
        ++mem.game_substate;
        naming_ended();
        break;
    }
}

void entry_store() {
    // Names go in by the recorded places, which tr_rank_player2 has corrected where player 2's
    // entry pushed player 1's down.
    if (mem.entry_flags[entry::kP1])
        std::memcpy(mem.rank_table + place_of(entry::kP1Place) * kRankEntryBytes + 4, mem.name_p1, 4);
    if (mem.entry_flags[entry::kP2])
        std::memcpy(mem.rank_table + place_of(entry::kP2Place) * kRankEntryBytes + 4, mem.name_p2, 4);
    if (mem.entry_flags[entry::kPair]) {
        // A pair entry carries two names, player 1's in bytes 4 to 7 and player 2's in bytes 8 to
        // 11.
        uint8_t* e = mem.pair_table + place_of(entry::kPairPlace) * kPairEntryBytes;
        std::memcpy(e + 4, mem.name_p1, 4);
        std::memcpy(e + 8, mem.name_p2, 4);
    }
    flow_next(kLevelState);
}

// Indexed by game_substate, which the first two steps raise by one; entry_store ends the list by
// moving on to the next state.
const Routine kRunSteps[] = {entry_screen, entry_frame, entry_store};

void intro_clear() {
    mem.column_pending = 0;
    mem.scroll_position = 0;
    tr_sprites_clear();
    ++mem.game_substate;
}
void intro_music() {
    tr_sound_cmd_19();
    queue(1, 0x1A);
    mem.screen_busy = 1;
    ++mem.game_substate;
}
void intro_wait() {
    if (tr_screen_wait()) return;
    flow_next(kLevelState);
}
const Routine kIntroSteps[] = {intro_clear, intro_music, intro_wait};

void outro_first() {
    tr_sound_cmd_21();
    tr_sprites_clear();
    queue(1, 0x1A);
    queue(9, 0);
    // Each of the two closing screens stays for 180 frames. They queue commands 9 and 10, the same
    // two that the attract cycle's information screens use.
    set_be16(mem.phase_timer, 180);
    ++mem.game_substate;
}
void outro_second() {
    // The timer must run out before the second screen replaces the first and loads the timer
    // again.
    if (!tr_frame_wait()) return;
    tr_sprites_clear();
    queue(1, 0x1A);
    queue(10, 0);
    set_be16(mem.phase_timer, 180);
    ++mem.game_substate;
}
void outro_end() {
    if (!tr_frame_wait()) return;
    tr_music_stop_all();
    flow_next(kLevelState);
}
const Routine kOutroSteps[] = {outro_first, outro_second, outro_end};

}  // namespace

// The copy other code can see; indexes into it need the same offset of 2 for the leading cell
// bytes.
const std::array<uint8_t, 2 + kGridCells> symbol_grid = kGrid;

void tr_rank_find() { find_in(mem.rank_table, kRankEntryBytes); }
void tr_pair_find() { find_in(mem.pair_table, kPairEntryBytes); }

void tr_rank_clear() {
    mem.column_pending = 0;
    mem.scroll_position = 0;
    tr_sprites_clear();
    // The ranking steps set flags but do not clear those of an earlier game, so all must be zero
    // before the first of them runs.
    std::memset(mem.entry_flags, 0, sizeof mem.entry_flags);
    flow_next(kLevelState);
}

// Must run before player 2 is ranked, because that step compares its place with the one recorded
// here.
void tr_rank_player1() {
    rank_player(0);
    flow_next(kLevelState);
}

void tr_rank_player2() {
    if (!two_player_game()) {
        // With one player, player 2 is marked done so that naming can end, and state 4 is set
        // directly to pass over the pair table.
        mem.cursor_p2[cursor::kDone] = 1;
        mem.game_state = 4;
        flow_clear_below(kLevelState);
        return;
    }
    if (rank_player(1) && mem.entry_flags[entry::kP1] &&
        mem.entry_flags[entry::kP2Place] <= mem.entry_flags[entry::kP1Place]) {
        // Player 2's entry went in at or above player 1's, which moved down.
        if (mem.entry_flags[entry::kP1Place] < kRankEntries - 1) {
            // If player 1 took place 2 and player 2 then takes place 2 or 1, player 1's entry now
            // stands at 3 and the recorded place must follow, or the name would go to the wrong
            // entry.
            ++mem.entry_flags[entry::kP1Place];
        } else {
            // Player 1's entry dropped out of the table: nothing is left for
            // player 1 to name, so it counts as done and naming ends when
            // player 2 finishes.
            mem.entry_flags[entry::kP1] = 0;
            mem.cursor_p1[cursor::kDone] = 1;
        }
    }
    flow_next(kLevelState);
}

void tr_rank_best_table() {
    cpu.y = mem.pair_score;
    tr_pair_find();
    if (cpu.carry) {
        const int place = cpu.b;
        mem.entry_flags[entry::kPair] = 1;
        mem.entry_flags[entry::kPairPlace] = static_cast<uint8_t>(place);
        shift_down(mem.pair_table, kPairEntryBytes, place);
        uint8_t* e = mem.pair_table + place * kPairEntryBytes;
        std::memcpy(e, mem.pair_score, 4);
        // Blanks both four-character names until entry_store writes them.
        std::memset(e + 4, kBlankTile, 8);
    }
    flow_next(kLevelState);
}

void tr_rank_decide() {
    // One flag is enough to open name entry; with none set, the flow restarts without it.
    if (mem.entry_flags[entry::kP1] || mem.entry_flags[entry::kPair] ||
        (two_player_game() && mem.entry_flags[entry::kP2])) {
        flow_next(kLevelPhase);
        return;
    }
    tr_flow_restart();
}

void tr_entry_intro() { tr_dispatch(kIntroSteps, mem.game_substate); }
void tr_entry_run() { tr_dispatch(kRunSteps, mem.game_substate); }
void tr_entry_outro() { tr_dispatch(kOutroSteps, mem.game_substate); }

void tr_cursor_init() {
    const Player pl = player(mem.entry_player & 1);
    uint8_t* c = pl.cursor;
    // The repeat timers need no reset, because move_machine loads them when it arms a repeat.
    for (int b : {cursor::kLeftState, cursor::kIndex, cursor::kDone, cursor::kRightState, cursor::kDownState,
                  cursor::kUpState})
        c[b] = 0;
    // The cursor starts on the end cell, so pressing Cross straight away finishes with the whole
    // name unset.
    c[cursor::kPosition] = kGridEnd;
    std::memset(pl.name, kNameUnset, 4);
    for (int i = 0; i < 4; ++i) name_cell_put(pl, i, kBlankTile, 0);
}

void tr_cursor_step() {
    const Player pl = player(mem.entry_player & 1);
    uint8_t* c = pl.cursor;
    // A finished player's pad no longer has any effect on the name or the cursor.
    if (c[cursor::kDone]) return;
    const PadState& pad = pads[mem.entry_player & 1];
    // Tested ahead of Cross, so when both are pressed in one frame the step back wins and no
    // symbol is entered.
    if (pad.pressed & kButtonCircle) {
        name_back(pl);
        return;
    }
    if (pad.pressed & kButtonCross) {
        const uint8_t pos = c[cursor::kPosition];
        if (pos == kGridBack) {
            name_back(pl);
            return;
        }
        // Even columns beyond the back cell leave only the end cell. Characters already entered
        // stay, and the one at the index is set to unset.
        if (pos > kGridBack) {
            pl.name[c[cursor::kIndex] & 3] = kNameUnset;
            c[cursor::kDone] = 1;
            return;
        }
        pl.name[c[cursor::kIndex] & 3] = symbol_grid[static_cast<size_t>(2 + pos)];
        name_show(pl);
        // The fourth symbol ends the naming by itself; the index stays at 3 and cannot run past
        // the name.
        if ((c[cursor::kIndex] & 3) == 3) {
            c[cursor::kDone] = 1;
            return;
        }
        ++c[cursor::kIndex];
        move_machines(c);
        return;
    }
    move_machines(c);
}

void tr_cursor_place() {
    const Player pl = player(mem.entry_player & 1);
    uint8_t* c = pl.cursor;
    if (c[cursor::kPosition] > kGridEnd) c[cursor::kPosition] = kGridEnd;
    cpu.a = c[cursor::kPosition];
    cpu.b = kGridColumns;
    // Divides the position by the row width, giving the row in a and the column in b.
    tr_divide8();
    int row = cpu.a;
    int column = cpu.b;
    // A sideways step over a row's edge lands on a blank: right from column 16 gives column 1 of
    // the next row, left from column 0 gives column 15 of the row above. Both are moved to the
    // nearest edge column, and the stored position is corrected with them so that later moves
    // start from a symbol.
    if (column == 15) {
        ++c[cursor::kPosition];
        column = 16;
    } else if (column == 1) {
        --c[cursor::kPosition];
        column = 0;
    }
    // The end cell, row 4 and column 16, gives X 188 and Y 132, the furthest place allowed;
    // anything beyond returns to the first column or row.
    int x = 60 + 8 * column;
    if (x > 188) x = 60;
    int y = 196 - 16 * row;
    if (y <= 123) y = 196;
    set_be16(pl.craft + obj::kX, static_cast<uint16_t>(x));
    pl.craft[obj::kY] = static_cast<uint8_t>(y);

    uint8_t* const saved = cpu.x;
    // Both cursors go into the list whichever player was just placed, so one player's update does
    // not drop the other's sprite.
    tr_sprites_begin();
    cpu.x = mem.craft_p1;
    tr_sprite_one_screen();
    cpu.x = mem.craft_p2;
    tr_sprite_one_screen();
    tr_sprites_end();
    cpu.x = saved;
}

void tr_entry_player1() { entry_player(0); }
void tr_entry_player2() { entry_player(1); }

}  // namespace pellam
