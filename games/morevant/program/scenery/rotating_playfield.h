// The rotating playfield of stage 3, one step a frame of play. Its file
// lands with the scenery subject; rotating_playfield_seam.cpp holds a plain
// stand-in until then.
#pragma once

namespace morevant {

void xr_rotating_stage_frame();

}  // namespace morevant
