// The banded background: its tall map built at stage 2's set-up, its tile
// upload queued once a frame of play. Its file lands with the scenery
// subject; banded_background_seam.cpp holds plain stand-ins until then.
#pragma once

namespace morevant {

void xr_build_banded_bg();
void xr_queue_tile_upload();

}  // namespace morevant
