// GALVO's score addition: milestones 5 above 499999 and 4 above 99999.
#include "games/galvo/engine/scores/scores.h"

namespace galvo {

int32_t score_add(int32_t index, int32_t side) { return score_add_with(index, side, {499999, 5, 99999, 4}); }

}  // namespace galvo
