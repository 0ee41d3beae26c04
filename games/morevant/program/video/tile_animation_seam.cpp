// Stand-ins until the file of tile animation and the VRAM queue lands: the
// queue is emptied without its transfers, a channel's upload request is
// taken without its transfer.
#include "games/morevant/program/video/tile_animation.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/sprites/frame_changes.h"

namespace morevant {

void xr_vram_queue_flush() {
    if (cells::b(kTileQueueGo) == 0 || cells::b(kTileQueueCount) == 0) return;
    cells::b(kTileQueueGo) = 0;
    cells::b(kTileQueueCount) = 0;
}

void xr_tile_anim_upload() { cells::b(0x1566 + (*reg_x.w & 0xFF)) = 0; }

}  // namespace morevant
