// The game data file's parts (../../data/data_file_parts.h) as the port layer
// loads them: the fixed images of every full start, the data parts the
// program asks for, and the upload of images in the console's TIM format into
// the emulated video memory.
//
// Reads stop at the end of the region they go into: data part 0's area ends
// where the I/O register images begin (0x1400 bytes of its 6144), so no load
// writes over the register images.
#pragma once
#include <cstdint>

namespace morevant {

// The data part last given to load_data_part (-1 before the first).
extern int32_t current_data_part;

// Every full start: part 28 (the sound-bank headers) into EmuMemory at
// 0x110000 and the 256 x 64 rectangle at (768, 384) of video memory from
// there; then part 0 into EmuMemory at 0x110000 and the 256 x 384 rectangle
// at (768, 0) from its 192 KB at 0x150000 (the video-memory backing store).
void load_fixed_images();
// Data part n (part 14 + n, n 0-18): into EmuMemory at 0x1FE000 every time
// for n 0, at 0x1DB000 for another n unless it is the current one; then the
// music stream's pause flag, and n becomes the current part. An n that names
// no part loads nothing.
void load_data_part(int32_t n);
// Reads part `part` of the data file into EmuMemory at `offset`, at most to
// the end of the region there.
void data_file_part_read(int part, uint32_t offset);

// A TIM image: the pixel block into video memory, and when the flag has bit
// 3 and the palette's position is not (0, 0), the palette (256 colours for
// flag bit 0, else 16). Returns 0, or -1 without loading anything for an
// image whose first word is not 0x10 or whose blocks do not lie whole within
// `length` bytes (upload_tim: the room to the end of the image's EmuMemory
// region, or no bound outside the block).
int32_t upload_tim(const void* image);
int32_t upload_tim_bounded(const void* image, uint32_t length);

// A TIM image's blocks as upload_tim reads them.
struct TimBlocks {
    uint32_t flag;
    bool has_palette;
    int16_t palette_x, palette_y, palette_w, palette_h;
    const uint8_t* palette;  // palette_w x palette_h colours
    int16_t image_x, image_y, image_w, image_h;
    const uint8_t* pixels;   // image_w x image_h 16-bit units
};
// 0 and the blocks for a well-formed image of `length` bytes, else -1.
int32_t tim_blocks(const void* image, uint32_t length, TimBlocks* out);

}  // namespace morevant
