// Tile animation and the VRAM transfer queue, as the frame interrupt serves
// them: the queue of 8-byte records from $7E:037C (the go flag $037A, the
// count $037B) and the upload of a tile-animation channel's current frame
// (the four channels at $7E:1562 + 16 k, their upload byte at +4). Their file
// lands with the data paths; tile_animation_seam.cpp holds plain stand-ins
// until then.
#pragma once

namespace morevant {

// Performs and empties the queue (when $037A and $037B are both non-zero).
void xr_vram_queue_flush();
// X = the channel's offset (0, 16, 32, 48): its frame's DMA list played.
void xr_tile_anim_upload();

}  // namespace morevant
