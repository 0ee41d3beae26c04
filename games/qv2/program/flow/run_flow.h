// The first edition's run: 32 stage orders (four per playable character,
// never holding the player's own stage), three bonus stages after the third,
// sixth and ninth win (the third only when its flag is up), then the four
// bosses. The engine declares stage_order_pick, stage_next and
// opponent_assign (games/galvo/engine/run/stage_order.h); this header holds
// what the first edition adds to the run.
#pragma once
#include <cstdint>

namespace galvo {

constexpr int kQz3OrderRows = 32;
constexpr int kQz3Playable = 8;

// Row `row` (0-31) of the order table: row = (random & 3) | (character << 2).
const uint8_t* qz3_stage_order(int row);

// The rounds of a match outside versus play: after nine played the tenth
// is the last (the round-start banner's final-round jingle, both sides at
// one win).
constexpr int kQz3FinalAfter = 9;
// Step + 1 to the next round with the first edition's final-round rule.
void run_next_step();

// Set once the run reaches a boss's stage (above 7).
extern uint8_t boss_reached;
// The third bonus stage is played only while this flag is up; nothing in
// the fight flow raises it yet.
extern uint8_t third_bonus_flag;
// What the last stage_next gave: the win count that opened a bonus stage
// for the first two, else 1 while a first or second bonus is still ahead.
extern uint8_t stage_next_result;

}  // namespace galvo
