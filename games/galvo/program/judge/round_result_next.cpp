// GALVO's step after a round: versus play by its own rules, a special stage
// straight to the match end, else two rounds win, three rounds make the
// fourth final and a fourth draw ends the match.
#include "games/galvo/engine/judge/judge.h"

namespace galvo {

void round_result_next() { round_result_next_with({3, false, 4, next_round_or_final}); }

}  // namespace galvo
