// Image lists: 16-byte entries naming a source, a place in video memory and
// a size in 4-bit pixels, uploaded one by one. The stage block carries one in
// its header; the flow screens give others from their loaded files.
#pragma once
#include <cstdint>

namespace galvo {

struct ImageListEntry {
    int32_t source;  // an offset into the block (the block's list) or an address
    int16_t x, y;    // video memory
    int16_t width;   // 4-bit pixels
    int16_t height;  // lines
    uint8_t flag;    // bit 7 ends a general list; 2 or more: a side-dependent image
    uint8_t reserved[3];
};
static_assert(sizeof(ImageListEntry) == 16);

constexpr uint8_t kImageListLast = 0x80;
// A general list is walked for at most this many entries.
constexpr int kImageListMax = 64;

// The block's own list, read from the selected block: the first entry is
// always uploaded, the list goes on while the entry just uploaded had flag 1
// or 2. Pixels of an entry with flag below 2 (or of any entry when
// `side_mode` is 1) come from the first half (buffer + offset + 768), the
// others from the second (buffer + offset + 0x70300). The whole list is
// checked first: an entry whose pixels lie outside their half, or a list that
// runs past the header, uploads nothing. False then.
bool stage_block_images_upload(uint8_t* buffer);
// The same for the stage buffer.
bool stage_images_upload();

// Walks list `index` of a table of `count` lists to the entry with flag bit 7
// (at most kImageListMax entries; a list without its end uploads nothing): an
// entry whose flag & 0x7F is 2 or more is read 0x70000 bytes further unless
// `side_mode` is 1. An entry whose pixels do not lie wholly inside one of the
// engine's known buffers is skipped. False for a list refused whole.
bool vram_image_list_load(const ImageListEntry* const* table, int32_t count, int32_t index);

}  // namespace galvo
