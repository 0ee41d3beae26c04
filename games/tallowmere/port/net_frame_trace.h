// The diagnostic line of every frame of a wireless game: the frame's number
// since the game began, the local pad, the four input ports as the program
// reads them, the program's game mode, attract phase and play byte, and a
// digest of the work RAM image; on the game's second frame, the eight random
// words the start left. Two consoles in lockstep write the same ports, digests
// and words.
#pragma once
#include <cstdint>

namespace tallowmere {

// The digest of the memory image (FNV-1a, 32 bits).
uint32_t work_ram_digest();
// Called by the frame work once a frame with net_game_frame's answer: a
// wireless game that starts (an answer above 0) starts the count again; while
// the game runs, the frame's line is written.
void net_frame_trace(int32_t started);

}  // namespace tallowmere
