// What the flow's continue screen and game over do for the panels while
// they are not in the tree: once the game-over phase has begun (its mark 1)
// each side still in play leaves it into its panel's game-over wait, and
// once no side is enabled the game-over caption may show (mark 2). Goes when
// the continue screen and the game over's flow land.
#pragma once

namespace galvo {

// Run by the player task every frame.
void panel_flow_link();

}  // namespace galvo
