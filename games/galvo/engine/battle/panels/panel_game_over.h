// The panels' part of the game over: once the game-over phase has begun (its
// mark 1) each side still in play leaves it into its panel's game-over wait,
// and once no side is enabled the game-over caption may show (mark 2).
#pragma once

namespace galvo {

// Run by the player task every frame.
void panel_flow_link();

}  // namespace galvo
