// Stand-ins for the upload requests until their file lands: no request is
// served.
#include "games/morevant/program/video/upload_requests.h"

namespace morevant {

void xr_mode7_map_upload() {}
void xr_scroll_strips_upload() {}
void xr_gfx_requests() {}
void xr_vram_clear_request() {}
void xr_scroll_gfx_upload() {}
void xr_sprite_block_upload() {}
void xr_map_buffer_upload() {}

}  // namespace morevant
