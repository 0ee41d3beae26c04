// The diagnostic line of every frame of a wireless game: the frame's number
// since the game began, the local pad, both players' buttons as the game
// takes them, the program's game mode, phase and state, and a digest of the
// translated program's state. Two consoles in
// lockstep write the same buttons and digests frame by frame. At the game's
// start, a line with the game level and that level's score table (hex).
#pragma once
#include <cstdint>

namespace pellam {

// The digest of the program's registers and memory (FNV-1a, 32 bits).
uint32_t program_state_digest();
// Called once a pass of the frame loop after the pads are read, with that
// pass's result of net_frame_sync: counts the frames of a wireless game (a
// new game starts the count again) and writes the frame's line.
void net_frame_trace(int32_t sync);
// A wireless game begins: its frames are counted from the next one.
void net_frame_trace_restart();

}  // namespace pellam
