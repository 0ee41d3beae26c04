// The first edition's step after a round: versus play and the special stages
// as the engine's, two rounds win; drawn rounds go on to the tenth, the last:
// after nine played both sides stand at one win, and a draw in the ninth
// raises the final-round flag. A tenth draw sends a single arcade player to
// the continue screen and ends the match of the other play kinds.
#include "games/galvo/engine/judge/judge.h"
#include "games/qv2/program/flow/run_flow.h"

namespace galvo {

void run_next_step() { next_round_or_final_with(kQz3FinalAfter); }

void round_result_next() { round_result_next_with({kQz3FinalAfter, true, kQz3FinalAfter + 1, run_next_step}); }

}  // namespace galvo
