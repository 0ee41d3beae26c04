// The graphics reset of the engine's reset: the platform layer's, which sets
// up the graphics state and the vertical-blank handler once.
#include "games/galvo/engine/ot/ot.h"
#include "shell/platform/draw/draw.h"

namespace galvo {

void graphics_reset(int32_t mode) { psx_gpu_reset(mode); }

}  // namespace galvo
