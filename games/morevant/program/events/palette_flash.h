// The palette flash, one step a frame of play. Its file lands with the
// events subject; palette_flash_seam.cpp holds a plain stand-in until then.
#pragma once

namespace morevant {

void xr_palette_flash_step();

}  // namespace morevant
