// The player status and continue lines.
#include "games/pellam/port/status_lines.h"

#include <cstring>

#include "games/pellam/interfaces/game_cells.h"
#include "games/pellam/port/net_play.h"
#include "games/pellam/port/pad_input.h"
#include "games/pellam/program/craft/craft.h"
#include "games/pellam/program/core/frame.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/stage/score_commands.h"
#include "games/pellam/program/stage/screen_commands.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/save/play_recorder.h"
#include "shell/wireless/net_hooks.h"

namespace pellam {

// Takes each player through countdown, game over and idle prompt, writes the matching text into
// tile memory, and ends the game when the players' states allow it. The core is
// player_status_draw, which handles one player a call; its blocks run in sequence, so a state set
// by one can be acted on by the next in the same call. START during the countdown or the prompt
// leads through player_join back to play. Both players share status_counter, which is stepped
// outside that call, so a reset for one restarts the other's timing too.
uint8_t continue_state[2] = {kStatusPlaying, kStatusPlaying};
uint8_t continue_count[2] = {0, 0};
int32_t status_counter = 0;
int32_t status_calls = 0;
uint8_t blink_toggle[2] = {0, 0};
int32_t start_deferred[2] = {0, 0};
int32_t status_busy = 0;
int32_t player_command_word[2] = {0, 0};

namespace {

constexpr uint8_t kLineColour = 4;
constexpr int kLineRow = 28;  // tile rows 3 and 4
constexpr int kPeriod = 60;
constexpr int32_t kGameOverFrames = 180;
constexpr uint8_t kHaltCommand = 13, kQuitCommand = 12;

const uint8_t kGameOverP1[] = {0x00, 0x81, kLineColour, 'G', 'A', 'M', 'E', '@', 'O', 'V', 'E', 'R', '?'};
const uint8_t kGameOverP2[] = {0x00, 0x96, kLineColour, 'G', 'A', 'M', 'E', '@', 'O', 'V', 'E', 'R', '?'};

// A text buffer with its header for (column, tile row), then characters.
struct Line {
    uint8_t bytes[3 + 16];
    int n = 0;
    Line(int column, int tile_row, uint8_t colour) {
        const int cell = 32 * tile_row + column;
        bytes[0] = static_cast<uint8_t>(cell >> 8);
        bytes[1] = static_cast<uint8_t>(cell);
        bytes[2] = colour;
        n = 3;
    }
    // Text beyond 15 characters is cut off, which leaves the last byte for the '?' that write
    // adds; tile_text_write would run past the buffer without it.
    void put(const char* s) {
        while (*s && n < static_cast<int>(sizeof bytes) - 1) bytes[n++] = static_cast<uint8_t>(*s++);
    }
    void put(char c) {
        if (n < static_cast<int>(sizeof bytes) - 1) bytes[n++] = static_cast<uint8_t>(c);
    }
    void write() {
        bytes[n] = '?';
        tile_text_write(bytes);
    }
};

uint8_t* score_of(int p) { return p == 0 ? mem.score_p1 : mem.score_p2 + 2; }

// top_score = the larger of the best table's top entry and the score s.
void top_score_from(const uint8_t* s) {
    const uint8_t* best = mem.rank_table;
    std::memcpy(mem.top_score, score_not_below(s, best) ? best : s, 4);
}

void game_over_text(int p) { tile_text_write(p == 0 ? kGameOverP1 : kGameOverP2); }

}  // namespace

// Text is a two-byte cell number, high byte first, a colour, then characters. '/' starts a new
// such header, '?' ends the text, and a zero byte is skipped. Characters are stored less 0x30, so
// '@' becomes code 0x10. A cell outside tile memory ends the whole write, and both exits must pull
// the reference pushed here to keep the program's stack level.
void tile_text_write(const uint8_t* text) {
    tr_push_ref(cpu.u);
    const uint8_t* p = text;
    for (;;) {
        int cell = p[0] << 8 | p[1];
        const uint8_t colour = p[2];
        p += 3;
        for (;; ++p) {
            const uint8_t c = *p;
            if (c == '?') {
                cpu.u = tr_pull_ref();
                return;
            }
            if (c == '/') {
                ++p;
                break;
            }
            if (c == 0) continue;
            if (cell < 0 || cell >= kTileCells) {
                cpu.u = tr_pull_ref();
                return;
            }
            tile_codes()[cell] = static_cast<uint8_t>(c - 0x30);
            tile_colours()[cell] = colour;
            ++cell;
        }
    }
}

// Both lines are nine characters long, so a new count fully overwrites the old one: 12 gives
// "@@@12@@@@" and 7 gives "@@@@7@@@@". Row 28 maps to tile rows 3 and 4.
void status_continue_write(int column, int row, uint8_t colour, int count) {
    Line top(column, 31 - row, colour);
    top.put("CONTINUE@");
    top.write();
    Line number(column, 32 - row, colour);
    number.put("@@@");
    number.put(count > 9 ? static_cast<char>('0' + (count / 10) % 10) : '@');
    number.put(static_cast<char>('0' + count % 10));
    number.put("@@@@");
    number.write();
}

void status_press_start_write(int column, int row, uint8_t colour) {
    Line press(column, 31 - row, colour);
    press.put("PRESS@");
    press.write();
    Line start(column, 32 - row, colour);
    start.put("START@");
    start.write();
}

void status_blank_write(int column, int row, int n) {
    for (int i = 0; i < n; ++i) {
        Line blank(column, 31 - row + i, kLineColour);
        blank.put("@@@@@@@@@@");
        blank.write();
    }
}

// The program's print routines take their arguments in the cpu registers, so x and y are saved
// around them; b is left changed. Callers here blank tile rows 1 to 4 first, which is why the
// scores are printed again.
void status_scores_refresh() {
    uint8_t* const saved_x = cpu.x;
    uint8_t* const saved_y = cpu.y;
    cpu.b = 0;
    tr_print_text();
    cpu.x = tile_codes() + 76;
    cpu.y = mem.top_score;
    cpu.b = 44;
    tr_print_score8();
    if (mem.two_players & 1) {
        cpu.b = 1;
        tr_print_text();
        cpu.b = mem.text_variant_flag ? 5 : 3;
        tr_print_text();
    }
    cpu.b = mem.text_variant_flag ? 4 : 2;
    tr_print_text();
    tr_print_score_lines();
    cpu.x = saved_x;
    cpu.y = saved_y;
}

// Returns 1 when a is less than or equal to b, comparing four bytes with the highest first: 00 01
// 50 00 against 00 02 00 00 gives 1. top_score_from depends on this direction.
int32_t score_not_below(const uint8_t* a, const uint8_t* b) {
    const uint16_t ah = be16(a), bh = be16(b);
    if (ah != bh) return ah < bh ? 1 : 0;
    return be16(a + 2) <= be16(b + 2) ? 1 : 0;
}

void player_status_draw(int32_t player) {
    const int p = player & 1;
    const int cp = 22 * p + 1;
    const int ce = 21 * p + 1;
    uint8_t& state = continue_state[p];

    if (state == kStatusIdle) {
        if (blink_toggle[p] & 1) status_blank_write(ce, kLineRow, 2);
        else status_press_start_write(20 * p + 4, kLineRow, kLineColour);
        if (status_counter % kPeriod == 0) blink_toggle[p] ^= 1;
    }
    if (state == kStatusCountdown) {
        const bool wireless = net_session_active() != 0;
        if (wireless) {
            if (continue_count[p] >= 8 && !(continue_count[p] & 0x80)) net_player_slot_reset(p);
            if (continue_count[p] == 1 && net_player_slot_state(p) == 3) net_check_start(p);
            // Put back to 1 on each call while the slot's state is 0, so the countdown cannot run
            // out in that time.
            if (net_player_slot_state(p) == 0) continue_count[p] = 1;
        }
        status_continue_write(cp, kLineRow, kLineColour, continue_count[p]);
        // One step every 60 counts. The count is an unsigned byte, so 0 is still shown for a full
        // period and the step after it gives 255, whose top bit marks the end.
        if (status_counter % kPeriod == 0) {
            --continue_count[p];
            if (continue_count[p] & 0x80) {  // below 0
                state = kStatusGameOver;
                status_counter = 0;
                status_blank_write(ce, kLineRow, 2);
                if (wireless) {
                    // The player's own word, from the end states every
                    // console keeps of every player: the end check below then
                    // reads the same words on both consoles.
                    player_command_word[p] = net_player_end_state(p);
                    net_player_join(p);
                    net_player_quit(p);
                }
            }
        }
    }
    if (state == kStatusGameOver) {
        scene_set_menu_lock(p, 0);
        game_over_text(p);
        // The counter was zeroed when the countdown ran out, so the text stays for 180 counts
        // before the prompt takes over.
        if (status_counter > kGameOverFrames) {
            state = kStatusIdle;
            status_blank_write(ce, kLineRow, 2);
        }
    }
    if (state == kStatusIdle || state == kStatusCountdown) {
        if (++status_calls >= 2) scene_set_menu_lock(-1, 1);
        // A press while status_busy is 1 is remembered and carried out on a later call, once the
        // flag has changed.
        if ((pads[p].pressed & kButtonStart) || start_deferred[p] == 1) {
            if (status_busy == 1) {
                start_deferred[p] = 1;
            } else {
                start_deferred[p] = 0;
                top_score_from(score_of(p ^ 1));
                player_join(p);
                status_blank_write(cp, 30, 4);
                status_scores_refresh();
                state = kStatusPlaying;
            }
        }
    }

    // End check.
    const int local = net_local_player() & 1;
    // In a net game without the halt command the local player's state alone decides, and then just
    // in mode 2 or after the quit command.
    if (net_play_mode() != 0 && player_command_word[local] != kHaltCommand) {
        if (player_command_word[local] != kQuitCommand && net_play_mode() != 2) return;
        if (continue_state[local] != kStatusIdle && continue_state[local] != kStatusGameOver) return;
        status_end_game(local);
        return;
    }
    // Both players must be in the same state: one at game over and the other idle keeps the game
    // waiting until the first turns idle as well.
    const bool both_over = continue_state[0] == kStatusGameOver && continue_state[1] == kStatusGameOver;
    const bool both_idle = continue_state[0] == kStatusIdle && continue_state[1] == kStatusIdle;
    if (!both_over && !both_idle) return;
    if (player_command_word[0] == player_command_word[1]) {
        status_game_over_both();
        return;
    }
    status_end_game(local);
}

void player_join(int32_t player) {
    const int p = player & 1;
    recorder_note_continue(p);
    uint8_t* craft = p == 0 ? mem.craft_p1 : mem.craft_p2;
    // Set before the commands below are queued, since they and two_player_flag take their value
    // from it.
    if (p == 1 && mem.two_players == 0) mem.two_players = 1;
    std::memset(score_of(p), 0, 4);
    set_ref_field(craft + craft::kPartner, p == 0 ? mem.craft_p2 : mem.craft_p1);
    craft[obj::kY] = p == 0 ? 104 : 136;
    set_ref_field(craft + obj::kAnim, craft_heading_scripts[p][0]);
    set_ref_field(craft + craft::kSpeed, craft_speed_table);
    set_ref_field(craft + craft::kShots, p == 0 ? mem.shots_p1 : mem.shots_p2);
    craft[obj::kState] = 2;
    craft[obj::kAction] = 6;
    craft[obj::kAction + 1] = 0;
    craft[obj::kFlag3] = 1;
    set_be16(craft + obj::kX, static_cast<uint16_t>(be16(mem.camera_x) + 32));
    craft[obj::kHeading] = 1;
    craft[obj::kAnimDelay] = 0;
    craft[craft::kShotsFree] = 2;
    mem.player_out[p] = 0;
    (p == 0 ? lives_p1() : lives_p2()) = static_cast<uint8_t>(mem.lives_setting - 1);
    cpu.a = 3;
    cpu.b = 0x2C;
    tr_queue_command();
    cpu.a = 12;
    cpu.b = mem.two_players & 1;
    tr_queue_command();
    mem.two_player_flag = mem.two_players & 1;
}

void status_game_over_both() {
    mem.top_owner = 255;
    status_blank_write(1, 30, 4);
    status_blank_write(22, 30, 4);
    status_scores_refresh();
    game_over_text(0);
    if (mem.two_player_flag) game_over_text(1);
    // The finished state matches no block of player_status_draw and fails its end check, so this
    // ending is not run again on the next call.
    continue_state[0] = kStatusFinished;
    continue_state[1] = kStatusFinished;
    mem.game_substate = 1;
    mem.game_step = 0;
}

// Ends the game in favour of the given player: that score is kept and weighed for the top score,
// while the other player's score and lives are zeroed and the craft hidden.
void status_end_game(int32_t player) {
    const int p = player & 1;
    const int other = p ^ 1;
    mem.top_owner = 255;
    std::memset(mem.pair_score, 0, sizeof mem.pair_score);
    top_score_from(score_of(p));
    std::memset(score_of(other), 0, 4);
    status_blank_write(1, 30, 4);
    status_blank_write(22, 30, 4);
    status_scores_refresh();
    game_over_text(p);
    mem.player_out[other] = 1;
    (other == 0 ? lives_p1() : lives_p2()) = 0;
    uint8_t* taken = other == 0 ? mem.craft_p1 : mem.craft_p2;
    taken[obj::kY] = kSpriteHidden;
    continue_state[0] = kStatusFinished;
    continue_state[1] = kStatusFinished;
    mem.game_mode = 2;
    mem.game_phase = 1;
    mem.game_state = 2;
    mem.game_substate = 1;
    mem.game_step = 0;
}

// The continue counts, blink toggles, command words and status_calls are left as they are.
void status_cells_reset() {
    continue_state[0] = continue_state[1] = kStatusPlaying;
    status_counter = 0;
    start_deferred[0] = start_deferred[1] = 0;
    status_busy = 0;
    mem.top_owner = 255;
}

void status_wireless_counter_clear() { status_calls = 0; }
void status_counter_step() { ++status_counter; }

}  // namespace pellam
