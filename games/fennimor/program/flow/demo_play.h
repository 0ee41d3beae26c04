// The attract's demo play (step 7) and the inputs that steer it: in
// game_mode 1 the player's directions come from a stream of recorded runs and
// its lift-or-throw actions from a stream of frame counts, both in the program
// image; in play they come from the player's own inputs.
//
//   z80_demo_play         Z80 0x257C  the demo play's sub-steps, until the
//                                     player is caught or the deck is cleared
//   z80_read_input        Z80 0x2A78  A = the player's input byte (B = 0)
//   z80_demo_input_setup  Z80 0x2ABD  the streams from their starts (mode 1 only)
//   z80_action_trigger    Z80 0x2BF4  the action when due, and the thrown
//                                     barrels' step
#pragma once

namespace fennimor {

void z80_demo_play();
void z80_read_input();
void z80_demo_input_setup();
void z80_action_trigger();

// A damaged image whose direction stream holds nothing but runs of 0 frames
// gives no direction once this many have been skipped in one call.
constexpr int kDemoEmptyRunsMax = 256;

}  // namespace fennimor
