// What the game over needs of the panels and nothing in the tree does yet:
// once the game-over phase has begun (its mark 1) each side still in play
// leaves it into its panel's game-over wait, and once no side is enabled the
// game-over caption may show (mark 2). Neither the continue screens nor the
// game over do it; goes when the battle engine's routine that does lands.
#pragma once

namespace galvo {

// Run by the player task every frame.
void panel_flow_link();

}  // namespace galvo
