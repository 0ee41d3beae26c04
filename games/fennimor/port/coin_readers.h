// The port's readers of the two coin slots, in place of the arcade program's
// coin switches (Z80 0x0D3B and 0x0D51). A pending start request of the
// shell's play-mode scene (play_mode_request not -1) counts one coin on each
// slot every frame; START outside play asks for that scene, or ends the
// attract's demonstration with a restart.
#pragma once

namespace fennimor {

void z80_coin_a_input();
void z80_coin_b_input();

}  // namespace fennimor
