// The rules that decide a round and a match: the round clock, knock-outs,
// time over and draws, the special stages' own judgement, rounds won with the
// final-round rule, the end of a match in arcade and versus play, the beaten
// characters and the versus records.
#pragma once
#include <cstdint>

#include "games/galvo/engine/judge/match_state.h"

namespace galvo {

// One judgement step of a round (once a game pass).
void round_judge();
// One clock step: the blink below 15 (10 on a special stage), a unit of 40
// frames, time over after the unit at 0.
void round_timer_step();
void round_clock_blink();
void special_points_judge();
void special_targets_judge();
// The match statistics of both sides back to 0 at a wireless game's start:
// each side's matches won and winning streak, and side 0's rounds won (side
// 1's rounds won stay, as the side records are cleared up to there).
void side_match_stats_clear();
// Records a round won by side `winner` over side `loser`.
void round_won(int32_t winner, int32_t loser);

// What follows a round (round step 7): the module's form, round_result_next.
void match_progress();
void round_result_next();
void versus_progress();
void next_round_or_final();
// Step + 1 (the fade to the next round) with the final-round rule: in versus
// both sides at rounds-to-win - 1 when 2 x rounds-to-win = rounds played + 1,
// else both at 1 win once `final_after` rounds have been played.
void next_round_or_final_with(int32_t final_after);
// An edition's rule of the rounds outside versus play: after how many rounds
// the last one comes, whether only a draw then raises the final-round flag,
// how many drawn rounds end the match, and the step to the next round.
struct RoundRule {
    int32_t final_after;
    bool final_on_draw_only;
    int32_t draw_limit;
    void (*next_round)();
};
// The step after a round over an edition's rule: versus by its own rules, a
// special stage straight to the match end, else two rounds win and a drawn
// round at the rule's limit ends the match (arcade: the continue screen).
void round_result_next_with(const RoundRule& rule);
// A drawn last round in arcade play: the player goes to the continue screen.
void arcade_draw_timeout();
// Ends the match for side `loser`; n is the loser's side + 1.
void match_lost(int32_t loser, int32_t winner, int32_t n);
void continue_start();
// The beaten bookkeeping of a lost match: the program gives its form (the
// routine the first edition replaces as its list of characters still to be
// fought).
void beaten_update(int32_t loser, int32_t winner);
// One opponent beaten: the run's wins and defeat count (modulo 16), the
// character's beaten byte and its mark on the select's order.
void beaten_mark(uint8_t character);
// A character beaten in a game both sides played: once (character 8 once a
// game, by the double-human mark).
void beaten_mark_once(uint8_t character);

// A side's selection undone: its last character kept when it was a player;
// colour, confirmation countdown, character, selection done, joined and
// pad-driven cleared.
void selection_clear(int32_t side);
// The players: bit 0 side 0, bit 1 side 1; always 3 outside arcade play.
int32_t player_mask();
// The side is played by a person (joined or from a pad).
bool side_is_player(int32_t side);
// A side's win and streak in arcade play (99 at most); side `other` loses its
// streak.
void arcade_match_won(int32_t side, int32_t other);

// The versus records of a side in the running wireless record block.
constexpr int kRecordHalf = 52;
constexpr int kRecordWon = 0, kRecordLost = 2, kRecordDrawn = 4, kRecordLastCharacter = 7;
constexpr int kRecordWonBy = 8, kRecordLostBy = 20, kRecordDrawnBy = 32;
constexpr int kRecordStreak = 44, kRecordRounds = 46, kRecordKnockOuts = 48;
uint16_t versus_record16(int32_t side, int32_t offset);
uint8_t versus_record8(int32_t side, int32_t offset);
void versus_record_add16(int32_t side, int32_t offset);  // at most 999
void versus_record_add8(int32_t side, int32_t offset);   // at most 99

}  // namespace galvo
