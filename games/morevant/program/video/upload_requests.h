// Video memory upload requests that the frame interrupt serves: the rotated
// layer's map strips and the scroll strips (while the frame-ready count
// $7E:0379 is non-zero), the graphics requests ($031E/$031F), the VRAM clear
// request, the scroll graphics, the sprite block and the text map buffer
// ($7F:9000, while $0323 is set). Their file lands with the data paths;
// upload_requests_seam.cpp holds plain stand-ins until then.
#pragma once

namespace morevant {

void xr_mode7_map_upload();
void xr_scroll_strips_upload();
void xr_gfx_requests();
void xr_vram_clear_request();
void xr_scroll_gfx_upload();
void xr_sprite_block_upload();
void xr_map_buffer_upload();

}  // namespace morevant
