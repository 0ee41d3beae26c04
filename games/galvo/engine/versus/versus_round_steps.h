// The round steps the versus task runs in place of the fight task's (its
// table: fight step 0, step 1 and step 2 below, fight steps 3 to 8, the
// match end below), two of which the training task's table uses too.
#pragma once
#include <cstdint>

namespace galvo {

// Raised (bit 7) when a wireless match was broken off: the match end then
// goes straight back to the select.
extern uint8_t match_result_byte;
constexpr uint8_t kWirelessAbortBit = 0x80;

// Step 1: style 1 the fight task's step 1; style 0 the fight task's step 1
// run once with the flow's screen-prepared word and both detail words
// lowered, then the word raised, the skip flag lowered, step 2.
void versus_round_step1();
// Step 2: the second vertical draw offset -8, the display on, then the
// fight task's versus screen (its step 2).
void versus_round_step2();
// Step 9: a broken-off wireless match back to step 0 (counted as a versus
// match for the recorder), else the fight task's match end; once at step 0,
// the records screen (phase 2).
void versus_match_end();
// One frame of the versus round table: the routine of the round step.
void versus_round_steps();

}  // namespace galvo
