// What the game over needs of the panels and no Part in the tree says:
// once the game-over phase has begun (its mark 1) each side still in play
// leaves it into its panel's game-over wait, and once no side is enabled the
// game-over caption may show (mark 2). The continue screens (Parts 10.117,
// 10.136) and the game over (Part 10.131) are in the tree and do neither;
// goes when the battle engine's Part that does lands.
#pragma once

namespace galvo {

// Run by the player task every frame.
void panel_flow_link();

}  // namespace galvo
