// Game over, the high-score placing and name entry, and the end of the game.
#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/port/game_flow.h"
#include "games/fennimor/port/music.h"
#include "games/fennimor/program/command_ring.h"
#include "games/fennimor/program/flow/attract.h"
#include "games/fennimor/program/flow/flow_ram.h"
#include "games/fennimor/program/flow/name_entry.h"
#include "games/fennimor/program/flow/play_sequence.h"
#include "games/fennimor/program/text_helpers.h"
#include "games/fennimor/program/z80_moves.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_update.h"

namespace fennimor {

namespace {

constexpr uint8_t kNotPlaced = 11;
constexpr uint16_t kLastEntryEnd = 0xEE81;  // the last byte of entry 10
constexpr uint16_t kNinthEntryEnd = 0xEE74;  // the last byte of entry 9

uint8_t& place() { return Z80Memory[kScorePlace]; }
uint16_t current_score() { return (Z80Memory[kCurrentPlayer] & 1) != 0 ? kScoreP2 : kScoreP1; }

}  // namespace

void z80_game_over() {
    if (game_over_wait != 0) {
        --game_over_wait;  // the game-over music plays first
        return;
    }
    if (--Z80Memory[kStepTimer] != 0) return;
    z80_hide_sprites();
    z80_find_score_place();
    if (place() == kNotPlaced) {
        z80_end_turn();
        return;
    }
    z80_clear_text_area();
    z80_next_step();
}

// An equal score is placed above the entry it equals.
void z80_find_score_place() {
    place() = kNotPlaced;
    const uint16_t score = current_score();
    Z80Memory.write16(kPlaceScorePtr, score);
    for (int k = kHighScoreEntries; k >= 1; --k) {
        const uint16_t entry = static_cast<uint16_t>(kHighScoreTable + kHighScoreEntryBytes * (k - 1));
        Z80Memory.write16(kPlaceEntryPtr, entry);
        bool smaller = false;
        for (int i = 0; i < 3; ++i) {
            const uint8_t s = Z80Memory[static_cast<uint16_t>(score + i)];
            const uint8_t e = Z80Memory[static_cast<uint16_t>(entry + i)];
            if (s != e) {
                smaller = s < e;
                break;
            }
        }
        if (smaller) return;
        --place();
    }
}

void z80_insert_high_score() {
    z80_clear_text_area();
    const uint8_t p = place();
    if (p != kHighScoreEntries) {
        // The entries from the place to 9 move down one entry; entry 10 goes.
        Z80Regs.HL = kNinthEntryEnd;
        Z80Regs.DE = kLastEntryEnd;
        Z80Regs.BC = Z80Memory[static_cast<uint16_t>(kRomMoveLengths + p - 1)];
        z80_lddr();
    }
    const uint16_t entry = Z80Memory.read16(static_cast<uint16_t>(kRomEntryAddresses + 2 * (p - 1)));
    const uint16_t score = current_score();
    for (int i = 0; i < 3; ++i) Z80Memory[static_cast<uint16_t>(entry + i)] = Z80Memory[static_cast<uint16_t>(score + i)];
    for (int i = 0; i < kNameLength; ++i) {
        Z80Memory[static_cast<uint16_t>(entry + 3 + i)] = Z80Memory[static_cast<uint16_t>(kEnteredName + i)];
    }
}

void z80_ranking_setup() {
    name_grid_draw();
    music_hook_o();
    name_entry_start();
    z80_next_step();
}

void z80_ranking_entry() {
    name_entry_frame();
    if (Z80Memory[kEntryDone] == 0) return;
    z80_insert_high_score();
    recorder_note_rankscore(Z80Memory[kCurrentPlayer] & 1);
    Z80Memory[kStepTimer] = 0xE0;
    high_scores_keep();  // the new table outlives the next reset
    if (place() == 1) {
        music_hook_p();
    } else {
        music_hook_a();
    }
    z80_queue_command(place() <= 3 ? 4 : 22, 0);
    z80_next_step();
}

// The table with the new entry stands for 448 frames.
void z80_ranking_shown() {
    if ((Z80Memory[kFrameCount] & 1) != 0) return;
    if (--Z80Memory[kStepTimer] == 0) z80_end_turn();
}

void z80_end_turn() {
    Z80Memory[kCredits] = 0;
    Z80Memory[kGameSubstate] = 0;
    Z80Memory[kGameMode] = 1;
    shell_request_save();  // the end-of-play scenes, opened by the attract's bridge
}

}  // namespace fennimor
