// The training's two selects while the character select screens are not in
// the tree: each ends on its first frame with the choices as they stand.
// Goes when its owner lands.
#pragma once

namespace galvo {

// The list select (screen style 1) and the grid select (style 0) of the
// training play kinds.
void select_list_step();
void select_grid_step();

}  // namespace galvo
