// GALVO's general image lists from the input: its first bytes are up to 64
// entries of 16 (a shorter list is cut where the input ends), each source
// taken as an offset from the start of a buffer known to the loaders (both
// side buffers), which the rest of the input fills. What must hold: a list
// refused (no end flag within its 64 entries) uploads nothing; the walk
// reads no entry past the list and no pixels outside a known buffer.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "console/kernel/memory.h"
#include "fuzz/support/require.h"
#include "games/galvo/engine/battle/planes/image_lists.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/video/vram.h"

namespace {

using namespace galvo;

// The list in the program's data, with one more entry behind the input's
// that ends it (as a list in the module's data ends).
ImageListEntry g_list[kImageListMax + 1];

uint32_t vram_hash() {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(vram_page(0));
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < size_t(kPageSlots) * kPageBytes; i += 61) h = (h ^ p[i]) * 16777619u;
    return h;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < sizeof(ImageListEntry)) return 0;
    size_t count = size / sizeof(ImageListEntry);
    if (count > kImageListMax) count = kImageListMax;
    std::memset(g_list, 0, sizeof g_list);
    std::memcpy(g_list, data, count * sizeof(ImageListEntry));
    const uint32_t base = console::Ref32<uint8_t>(side_graphics[0]).raw();
    bool ends = false;
    for (size_t i = 0; i < count; ++i) {
        g_list[i].source = int32_t(base + uint32_t(g_list[i].source) % (2 * kSideBufferBytes));
        if (g_list[i].flag & kImageListLast) ends = true;
    }
    // Behind the input's entries: a last entry.
    g_list[count] = ImageListEntry{int32_t(base), 64, 0, 4, 1, kImageListLast, {}};
    const size_t rest = size - count * sizeof(ImageListEntry);
    std::memset(side_graphics, 0, sizeof side_graphics);
    std::memcpy(side_graphics, data + count * sizeof(ImageListEntry), rest < sizeof side_graphics ? rest : sizeof side_graphics);
    side_mode = uint8_t(data[0] & 1);
    const uint32_t vram = vram_hash();
    const ImageListEntry* table[] = {g_list};
    const bool taken = vram_image_list_load(table, 1, 0);
    if (!taken) require(vram_hash() == vram, "a refused list uploaded");
    if (!ends && count == kImageListMax) require(!taken, "a list of 64 entries without its end was taken");
    return 0;
}
