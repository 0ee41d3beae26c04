// Minimal stand-ins for what pending_g-video.h declares.
#include "games/galvo/engine/pending_g-video.h"

namespace galvo {

int32_t frame_swap_flag = 0;
void psx_frame_swap_enable(int32_t flag) { frame_swap_flag = flag; }

GameFlowState game_flow{};
RunState run_state{};
uint16_t stage_palette_copy[2048] = {};

}  // namespace galvo
