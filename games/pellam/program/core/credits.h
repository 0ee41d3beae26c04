// Credits and the start of a game: the start check that turns a start press
// into a game for one or two players, and the credit-change check of the
// attract mode. No routine adds credits, so a game starts under free play.
#pragma once

namespace pellam {

// Every frame of the attract mode and of name entry, after the state handler.
void tr_start_check();
// b = the start bits (bit 0 one player, bit 1 two players). Carry set with
// a = players flag and b = credit change, or carry clear for no start.
void tr_start_decide();
// Attract mode: a changed credit count shows the credit screen.
void tr_credit_change_check();

}  // namespace pellam
