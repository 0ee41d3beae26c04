// Seam of the port's other parts for the video layer (neighbours.h) until
// they are in the tree: no title and no menu. Each part that lands deletes
// its lines here.
#include "games/morevant/port/video/frame/neighbours.h"

namespace morevant {

uint8_t title_active;
void draw_menu_overlay(FrameBuffer&, int32_t) {}

}  // namespace morevant
