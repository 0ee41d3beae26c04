// The diagnostic line of every frame of a wireless game, after the frame's
// inputs were exchanged: the frame's number since the game's exchange began,
// the local player, the three players' control words as the game takes them,
// the flow (play state, stage, attract step, then the three players' continue
// states: "128.0.1.128/128/0") and a digest of GameState. Two
// or three consoles in lockstep write the same control words and digests
// frame by frame.
#pragma once
#include <cstdint>

namespace mira2 {

// The digest of GameState (FNV-1a, 32 bits).
uint32_t game_state_digest();
// Once a game frame from the session step: `synced` when this frame's
// exchange completed. Counts such frames while a wireless game runs (a new
// session starts the count again) and writes the frame's line.
void net_frame_trace(bool synced);

}  // namespace mira2
