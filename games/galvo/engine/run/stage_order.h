// The run's stage order: eight fixed orders of the program's data, one
// chosen at random when a run starts, the opponent each stage gives, with special stages after the third,
// sixth and ninth win and a final stage that remembers where it came from.
// The engine declares the three routines; the program gives its own forms.
#pragma once
#include <cstdint>

namespace galvo {

// Chooses the run's order (nothing during a demonstration). In a wireless
// game only the order's pointer is set again from the kept index, which the
// peers share; otherwise the stage and position go to 0, the index is
// random_byte & 7 and the order is copied into both working arrays.
void stage_order_pick();
// Steps to the next stage of the run (nothing during a demonstration): the
// forced stage, a special stage when the wins reach the next special count,
// else the order's entry at the position, skipping negative entries.
void stage_next();
// Gives the computer side the current stage's character at a game's start
// (the players byte set; nothing in the demonstration, on a special stage
// or in two-player play); the final character raises the final-stage flag.
void opponent_assign();

// What the editions' forms share: the order's 16 entries into both working
// arrays; and the step to the order's next stage from the position,
// skipping negative entries (beaten opponents), with the last-stage byte
// when the end mark follows and, for stage 8, the final-stage flag and the
// stage it came from (`before`). The stage taken.
void stage_order_copy(const uint8_t* order);
// The working order's entry p; one past the array reads as the end mark.
int16_t stage_order_entry(int32_t p);
int16_t stage_order_advance(uint16_t before);

// The one-in-512 chance of rare events: 1 when a first random byte has low
// six bits 39 and a second (drawn only then) has low three bits 2. The
// result is kept in `rare_chance_flag` too.
int32_t rare_chance();
extern uint8_t rare_chance_flag;

}  // namespace galvo
