// The versus task of the wireless versus play kind (play kind 1, both sides
// enabled): its set-up opens the shell's wireless lobby, then it runs a
// select, a match (the fight task's round steps with its own in three
// places) and the records screen in a loop, until player 0's wireless status
// code is 12 (leaving), which reloads the edition and goes back to the front.
#pragma once
#include <cstdint>

namespace galvo {

[[noreturn]] void versus_task();
// One frame of it without the sleep.
void versus_frame();
// The frame both the versus and the training task run: the flow's frame
// count, both pads latched, the relative pad words and the mode routine (0
// the set-up, 1 the run); a second pass when the extra-pass flag is set.
void versus_frame_of(void (*setup)(), void (*run)());

void versus_setup();
void versus_run();

// The built-in record (our data, every counter 0 and both last characters
// 0) into all five copies of the wireless record block: the running one,
// the three editions' stored ones and the spare; the engine's main loop
// calls it when a wireless game reports a positive result.
void wireless_records_reset();

// The select's first-frame latch (lowered whenever the phase is not 0).
extern uint8_t versus_select_armed;

}  // namespace galvo
