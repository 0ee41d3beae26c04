// What follows a round: the final-round rule, the end of a match in versus
// play, the loser's leave or continue, the beaten characters and the versus
// records.
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/judge/judge.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/sound/sound.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "shell/wireless/net_hooks.h"
#include "shell/wireless/net_session.h"

namespace galvo {
namespace {

constexpr int kContinuePhase = 4;
constexpr int kContinueScreenFile = 4;
constexpr uint16_t kAllPalettes = 511;

// Side 1's half starts at byte 52, so its streak (offset 44) is byte 96; an offset of 52 or more
// from side 0 lands in side 1's half.
uint8_t* record_at(int32_t side, int32_t offset) {
    return engine_records.running_wireless.bytes + side * kRecordHalf + offset;
}

// A record per own character; a character outside the twelve has none.
void record_by_character_add(int32_t side, int32_t base) {
    const uint8_t c = fighters[side].character;
    // The won, lost and drawn tables lie back to back: base 8 with character 11 is byte 19 and the
    // lost table starts at 20, so a larger index would count in the neighbouring table.
    if (c < kCharacters) versus_record_add8(side, base + c);
}

void select_bytes_copy() {
    const MatchState& m = match_state;
    // Taken from match_state and not from the fighters, because match_lost and arcade_draw_timeout
    // have already cleared the loser's selection when this runs.
    next_select = {m.winner_character, m.loser_character, m.winner_is_player,
                   m.loser_is_player,  m.winner_side,     m.loser_side};
}

// A side's versus match won over `other`.
void versus_match_won(int32_t side, int32_t other) {
    versus_record_add16(side, kRecordWon);
    // Counted on the winner's own machine only, when the opponent took no round of the match.
    if (net_session_active() && net_local_player() == side && fighters[other].rounds_won == 0)
        recorder_count_no_down();
    versus_record_add8(side, kRecordStreak);
    record_by_character_add(side, kRecordWonBy);
    *record_at(other, kRecordStreak) = 0;
    versus_record_add16(other, kRecordLost);
    record_by_character_add(other, kRecordLostBy);
}

}  // namespace

uint16_t versus_record16(int32_t side, int32_t offset) {
    const uint8_t* p = record_at(side, offset);
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

uint8_t versus_record8(int32_t side, int32_t offset) { return *record_at(side, offset); }

void versus_record_add16(int32_t side, int32_t offset) {
    const uint16_t v = versus_record16(side, offset);
    // The cap is tested on the joined value, before the low byte can carry: 255 becomes bytes 0
    // and 1, and 999 stays.
    if (v >= kRecordCap) return;
    uint8_t* p = record_at(side, offset);
    p[0] = static_cast<uint8_t>((v + 1) & 0xFF);
    p[1] = static_cast<uint8_t>((v + 1) >> 8);
}

void versus_record_add8(int32_t side, int32_t offset) {
    uint8_t* p = record_at(side, offset);
    if (*p < kCountCap) ++*p;
}

int32_t player_mask() { return play_kind == 0 ? (players_byte & 3) : 3; }

void selection_clear(int32_t side) {
    FighterRecord& f = fighters[side];
    // Has to come first: the test reads joined and pad_driven and the copy reads character, all of
    // which are zeroed below.
    if (side_is_player(side)) f.last_character = f.character;
    f.colour = 0;
    f.select_locked = 0;
    f.character = 0;
    f.select_done = 0;
    f.joined = 0;
    f.pad_driven = 0;
}

bool side_is_player(int32_t side) { return fighters[side].joined || fighters[side].pad_driven; }

void arcade_match_won(int32_t side, int32_t other) {
    // Only a win over a pad-driven side counts. Callers run this before match_lost, whose
    // selection_clear would drop the loser's pad_driven and lose the win.
    if (!fighters[other].pad_driven) return;
    if (match_state.matches_won[side] < kCountCap) ++match_state.matches_won[side];
    if (match_state.win_streak[side] < kCountCap) ++match_state.win_streak[side];
    match_state.win_streak[other] = 0;
}

void match_progress() { round_result_next(); }

void next_round_or_final() { next_round_or_final_with(3); }

void next_round_or_final_with(int32_t final_after) {
    ++game_flow.step;
    const int32_t played = match_state.round_index;
    if (play_kind == 1) {
        // With rounds_to_win 2 this holds after round 3 and sets both sides to 1; with 3 it holds
        // after round 5 and sets both to 2. Whoever wins the next round then reaches the target.
        if (2 * rounds_to_win == played + 1) {
            fighters[0].rounds_won = fighters[1].rounds_won = static_cast<uint8_t>(rounds_to_win - 1);
        }
    } else if (played == final_after) {
        fighters[0].rounds_won = fighters[1].rounds_won = 1;
    }
}

void arcade_draw_timeout() {
    MatchState& m = match_state;
    m.draw_timeout = 1;
    // The player's side, character and colour are saved before the two selection_clear calls wipe
    // them. The winner and loser sides are fixed at 1 and 0, whichever side the player is on.
    const int32_t human = side_is_player(0) ? 0 : 1;
    m.continue_side = static_cast<uint8_t>(human);
    m.continue_character = fighters[human].character;
    m.continue_colour = fighters[human].colour;
    m.winner_side = 1;
    m.loser_side = 0;
    selection_clear(0);
    selection_clear(1);
    continue_start();
}

void round_result_next_with(const RoundRule& rule) {
    if (play_kind == 1) {
        versus_progress();
        return;
    }
    if (run_state.special_stage) {
        palette_fade_out(1);
        // A step of 2 passes over the next-round step that next_round_or_final_with would enter
        // with its step of 1.
        game_flow.step = static_cast<uint16_t>(game_flow.step + 2);
        ++run_state.special_index;
        return;
    }
    const int32_t played = match_state.round_index;
    const bool draw = round_work.round_winner == -1;
    // With final_after 3 and final_on_draw_only set, a decided third round leaves the flag alone
    // and a drawn one raises it; without final_on_draw_only either result does.
    if (played == rule.final_after && (draw || !rule.final_on_draw_only)) match_state.final_round = 1;
    if (draw) {
        // The limit is compared with all rounds played, decided ones included.
        if (played < rule.draw_limit) {
            rule.next_round();
        } else if (play_kind == 0) {
            arcade_draw_timeout();
        } else {
            match_lost(1, 0, 2);
        }
    } else if (fighters[0].rounds_won >= 2) {
        // The win is booked while the loser's record is still whole; match_lost clears it.
        arcade_match_won(0, 1);
        match_lost(1, 0, 2);
    } else if (fighters[1].rounds_won >= 2) {
        arcade_match_won(1, 0);
        match_lost(0, 1, 1);
    } else {
        rule.next_round();
    }
}

void versus_progress() {
    if (run_state.special_stage) {
        ++run_state.special_index;
        game_flow.step = static_cast<uint16_t>(game_flow.step + 2);
        return;
    }
    const int32_t played = match_state.round_index;
    if (2 * rounds_to_win == played + 1) match_state.final_round = 1;
    if (round_work.round_winner == -1) {
        // With rounds_to_win 2, a draw after rounds 1 to 3 leads to another round, and a draw in
        // round 4 ends the match as drawn.
        if (played != 2 * rounds_to_win) {
            next_round_or_final();
            return;
        }
        for (int side = 0; side < 2; ++side) {
            versus_record_add16(side, kRecordDrawn);
            record_by_character_add(side, kRecordDrawnBy);
            // round_won counts a round for both sides but a draw never passes through it, so the
            // closing draw is added here.
            versus_record_add16(side, kRecordRounds);
        }
        // A drawn match names side 1 as loser only to run the common ending. In versus player_mask
        // is 3 and cannot equal n, so the continue screen is not entered.
        match_lost(1, 0, 2);
    } else if (fighters[1].rounds_won >= rounds_to_win) {
        versus_match_won(1, 0);
        match_lost(0, 1, 1);
    } else if (fighters[0].rounds_won >= rounds_to_win) {
        versus_match_won(0, 1);
        match_lost(1, 0, 2);
    } else {
        next_round_or_final();
    }
}

void match_lost(int32_t loser, int32_t winner, int32_t n) {
    FighterRecord& l = fighters[loser];
    ++run_state.matches_won;
    // Colour and character are kept aside because selection_clear zeroes both, and beaten_update
    // gets the loser's record before that happens.
    match_state.loser_colour = l.colour;
    beaten_update(loser, winner);
    const uint8_t character = l.character;
    selection_clear(loser);
    if (play_kind != 0) l.colour = match_state.loser_colour;
    const int32_t mask = player_mask();
    // True when the loser was the only player: side 0 alone gives mask 1, and its loss passes n =
    // 1. A beaten computer on side 1 passes n = 2 against mask 1, and with two players the mask is
    // 3, so both go on to the next step.
    if (mask == n) {
        match_state.continue_character = character;
        continue_start();
        return;
    }
    l.panel_active = 0;
    select_bytes_copy();
    game_flow.step = static_cast<uint16_t>(game_flow.step + 2);
    // At the run's last stage the fade is left out unless both sides are players.
    if (!(run_last_stage && mask != 3)) palette_fade_out(1);
}

void continue_start() {
    for (int p = 32; p >= 1; --p) {
        // The level runs from 0 down to -31, one step per sleep, so the caller is held here for 32
        // sleeps before the phase changes.
        palette_apply_level(kAllPalettes, p - 32);
        // The background planes leave at once; the objects and fighters of
        // the fight's last frame, still in their draw lists, fade with it.
        bg_lists_clear();
        frame_draw_scene();
        task_sleep(1);
    }
    select_bytes_copy();
    // Phase and step are set after the fade, so the scene is still drawn under the old phase; step
    // 0 replaces whatever step the round had reached.
    game_flow.phase = kContinuePhase;
    game_flow.step = 0;
    if (engine_records.current_options.bytes[kOptionScreenStyle] == 0) screen_file_load(kContinueScreenFile);
}

void beaten_mark(uint8_t character) {
    ++run_state.wins;
    // The count wraps from 15 to 0, while wins goes on rising.
    run_state.defeat_count = static_cast<int16_t>((run_state.defeat_count + 1) % 16);
    if (character < kCharacters) run_state.beaten[character] = 1;
    opponent_mark_beaten(character);
}

void beaten_mark_once(uint8_t character) {
    // The range test guards the twelve-byte array; a character past it is never found beaten here
    // and counts again on each call.
    if (character < kCharacters && run_state.beaten[character]) return;
    if (character == 8) {
        // Character 8 has a mark of its own in match_state, so it stays counted even if its beaten
        // byte is cleared.
        if (match_state.beaten8_mark) return;
        match_state.beaten8_mark = 1;
    }
    beaten_mark(character);
}

}  // namespace galvo
