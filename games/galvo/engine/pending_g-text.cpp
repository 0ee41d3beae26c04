// Minimal stand-ins for what pending_g-text.h declares.
#include "games/galvo/engine/pending_g-text.h"

#include "games/galvo/engine/pending_g-backup.h"
#include "shell/platform/psx/prim.h"

namespace galvo {

DrawBuffer draw_buffers[2];
DrawBuffer* draw_buffer = &draw_buffers[0];
uint8_t* prim_next = draw_buffers[0].prims;
uint8_t* chain_first = nullptr;
int16_t ot_layer = 0;

StageScrollWords stage_scroll{};
int16_t floor_line_offsets[2][kFloorLines] = {};
uint8_t overlay_present = 0;
uint8_t stage_data[kStageDataBytes] = {};

}  // namespace galvo
