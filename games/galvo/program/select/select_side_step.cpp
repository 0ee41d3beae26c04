// GALVO's step of a side in the grid select: the 2 x 6 grid cursor for
// either side, the post-confirm hold left as it was set, no choose when the
// select's clock runs out.
#include "games/galvo/engine/select/select_forms.h"
#include "games/galvo/engine/select/select_screens.h"

namespace galvo {

void select_side_step(FighterRecord& side, const FighterRecord& pad) {
    select_side_step_with(side, pad, {select_grid_cursor, select_grid_cursor, false, false});
}

}  // namespace galvo
