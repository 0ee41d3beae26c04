// QV2's score addition: the engine's body with the first edition's
// milestones, event 7 above 199999 and event 6 above 99999.
#include "games/galvo/engine/scores/scores.h"

namespace galvo {

int32_t score_add(int32_t index, int32_t side) { return score_add_with(index, side, {199999, 7, 99999, 6}); }

}  // namespace galvo
