// The diagnostic line of every frame of a wireless game whose inputs were
// exchanged: the frame's number since the game began, the local pad, both
// players' pad words as the engine takes them, the flow words (mode, phase,
// step) with both fighters' vitality ("1.1.5.144/120") and a digest of the
// engine's game state. Two consoles in lockstep
// write the same pad words and digests frame by frame.
#pragma once
#include <cstdint>

namespace galvo {

// The digest of the game state (FNV-1a, 32 bits): the flow words, both
// fighters, the round's and match's work, the run, the random state, the
// running records and the versus screen's work.
uint32_t game_state_digest();
// Once a frame with the link step's result: counts the frames of a wireless
// game and writes the frame's line (1: every player's input of the frame).
void net_frame_trace(int32_t sync);
// A wireless game begins: its frames are counted from the next one.
void net_frame_trace_restart();

}  // namespace galvo
