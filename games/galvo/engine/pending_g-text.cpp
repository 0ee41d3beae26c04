// Minimal stand-ins for what pending_g-text.h declares.
#include "games/galvo/engine/pending_g-text.h"


namespace galvo {

StageScrollWords stage_scroll{};
int16_t floor_line_offsets[2][kFloorLines] = {};
uint8_t overlay_present = 0;

}  // namespace galvo
