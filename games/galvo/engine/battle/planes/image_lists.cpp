// The image lists' walks, each checked whole before anything is uploaded.
#include "games/galvo/engine/battle/planes/image_lists.h"

#include <cstring>

#include "console/kernel/memory.h"
#include "games/galvo/engine/battle/planes/stage_block.h"
#include "games/galvo/engine/loaders/buffer_room.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/video/vram.h"

namespace galvo {

namespace {

// Whole entries that fit between the list's start and the header's end; it bounds both the walk
// and the pixel pointer array.
constexpr int kBlockListEntries = int(kStageHeaderBytes - kHdrImageList) / int(sizeof(ImageListEntry));

// The bytes an entry's pixels take: width / 4 16-bit values a line. 0 for a
// size that is no image (or wider or taller than video memory).
int64_t image_bytes(const ImageListEntry& e) {
    // A 256 x 256 image is 64 words a line, so 64 x 2 x 256 = 32768 bytes. A width below 4 gives
    // no words and is refused.
    const int words = e.width / 4;
    if (words <= 0 || words > 1024 || e.height <= 0 || e.height > 512) return 0;
    return int64_t(words) * 2 * e.height;
}

void upload(const ImageListEntry& e, const uint8_t* pixels) {
    const PsxRect rect{e.x, e.y, int16_t(e.width / 4), e.height};
    vram_load_image(&rect, pixels);
    // Waits for the transfer to end before the next entry is sent.
    draw_sync(0);
}

ImageListEntry entry_read(const uint8_t* p) {
    ImageListEntry e;
    std::memcpy(&e, p, sizeof e);
    return e;
}

}  // namespace

// Works in two passes: the first resolves and checks each entry's pixels, the second uploads, so a
// refused list leaves video memory untouched.
bool stage_block_images_upload(uint8_t* buffer) {
    const StageBlock block = stage_block_select(buffer);
    const StageBlock first = stage_block_half(buffer, false);
    const StageBlock second = stage_block_half(buffer, true);
    if (!block.valid()) return false;
    // Checked first: every entry to the list's end, inside its half.
    const uint8_t* pixels[kBlockListEntries];
    int n = 0;
    for (;; ++n) {
        // Tested before the entry is read, so a list with no end never reads beyond the header.
        if (n == kBlockListEntries) return false;
        const ImageListEntry e = entry_read(block.base + kHdrImageList + 16 * n);
        const bool from_first = e.flag < 2 || side_mode == 1;
        const int64_t bytes = image_bytes(e);
        pixels[n] = bytes > 0 ? (from_first ? first : second).data(e.source, bytes) : nullptr;
        if (pixels[n] == nullptr) return false;
        // The entry that stops the walk is itself part of the list: n stays on it, and the upload
        // loop runs up to and including n.
        if (e.flag != 1 && e.flag != 2) break;
    }
    for (int i = 0; i <= n; ++i) upload(entry_read(block.base + kHdrImageList + 16 * i), pixels[i]);
    return true;
}

bool stage_images_upload() { return stage_block_images_upload(stage_buffer()); }

bool vram_image_list_load(const ImageListEntry* const* table, int32_t count, int32_t index) {
    if (table == nullptr || index < 0 || index >= count || table[index] == nullptr) return false;
    const ImageListEntry* list = table[index];
    int n = 0;
    for (;; ++n) {
        if (n == kImageListMax) return false;
        // The list's length is unknown until its last entry is found, so each entry is tested
        // before its flag is read.
        if (!console::is_readable(reinterpret_cast<uintptr_t>(&list[n]), sizeof list[n])) return false;
        if ((list[n].flag & kImageListLast) != 0) break;
    }
    for (int i = 0; i <= n; ++i) {
        const ImageListEntry& e = list[i];
        uint32_t at = uint32_t(e.source);
        // The end bit is masked off first: flag 0x82 both ends the list and marks a side-dependent
        // image.
        if ((e.flag & 0x7F) >= 2 && side_mode != 1) at += kSideBufferBytes;
        const int64_t bytes = image_bytes(e);
        const uint8_t* p = reinterpret_cast<const uint8_t*>(uintptr_t(at));
        // Only this entry is dropped and the rest still load, so true does not mean that every
        // image was uploaded.
        if (bytes == 0 || !console::is_console_address(at) || engine_buffer_room(p) < bytes) continue;
        upload(e, p);
    }
    return true;
}

}  // namespace galvo
