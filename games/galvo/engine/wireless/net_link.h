// The engine's side of the shell's wireless link: the per-frame link step
// (the shell's frame sync, whose result is not read), the per-frame check of
// a wireless game (the lobby's start or end taken into the result word:
// positive once a wireless game was set up, negative when the lobby ended
// without one), the seed both consoles share, and the exchange's hold (while
// it is set the link step leaves the input exchange alone) and release.
#pragma once
#include <cstdint>

namespace galvo {

void net_link_frame();
int32_t net_game_frame();
// The result word and its companion; the engine clears both once it took
// the result (Part of the main loop).
extern int32_t net_result_word;
extern int32_t net_result_companion;
uint16_t net_shared_seed();
void net_exchange_hold();
void net_exchange_release();
// The exchange's rings and frame numbers of every peer back to the start.
void net_exchange_reset();

}  // namespace galvo
