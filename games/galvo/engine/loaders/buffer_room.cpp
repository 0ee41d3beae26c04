// The loaders' fixed buffers and the bounded whole-file read.
#include "games/galvo/engine/loaders/buffer_room.h"

#include <string>
#include <vector>

#include "console/io/io.h"
#include "games/galvo/engine/boot/overlay_files.h"
#include "games/galvo/engine/files/host_path.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "shell/platform/psx/file.h"

namespace galvo {

namespace {

// Keeps a list of the fixed memory ranges that loads may fill and bounds whole-file reads by it. A
// loader asks engine_buffer_room how many bytes lie between its destination and the end of the
// buffer around it, then hands that number to whole_file_read, which cuts the read there. A buffer
// outside the starting list has to be registered before a load goes into it; until then its room
// is 0 and nothing is read.
struct Buffer {
    const uint8_t* start;
    uint32_t bytes;
};

std::vector<Buffer>& buffers() {
    static std::vector<Buffer> list = [] {
        std::vector<Buffer> b = {
            {side_graphics[0], kSideBufferBytes},
            {side_graphics[1], kSideBufferBytes},
            {stage_program, kStageProgramBytes},
            {stage_data_block, kStageDataBytes},
            {palette_file, kPaletteFileBytes},
            {extra_chr, kExtraChrBytes},
            {extra_chr_area, kExtraChrBytes},
            {shadow_image, kShadowImageBytes},
            {shadow_pattern, kShadowPatternBytes},
            {debug_font, kFontFileBytes},
            {common_font_psr, kFontFileBytes},
            {common_font_pat, kFontFileBytes},
            {overlay_buffers.demonstration, kDemonstrationBytes},
            {overlay_buffers.game, kGameBytes},
            {overlay_buffers.second_game, kSecondGameBytes},
            {overlay_buffers.backup, kBackupBytes},
            {overlay_buffers.test, kTestBytes},
        };
        for (auto& screen : screen_files) b.push_back({screen, kScreenFileBytes});
        return b;
    }();
    return list;
}

}  // namespace

void engine_buffer_register(void* start, uint32_t bytes) {
    // Start and size must both match to count as a repeat. The same start with another size
    // becomes a further entry, and the room search still answers from the earlier one.
    for (const Buffer& b : buffers())
        if (b.start == start && b.bytes == bytes) return;
    buffers().push_back({static_cast<const uint8_t*>(start), bytes});
}

uint32_t engine_buffer_room(const void* destination) {
    const auto* d = static_cast<const uint8_t*>(destination);
    for (const Buffer& b : buffers()) {
        // Compared as addresses: a destination may lie in any buffer.
        const auto at = reinterpret_cast<uintptr_t>(d);
        const auto first = reinterpret_cast<uintptr_t>(b.start);
        // The end is exclusive: side_graphics[1] begins where side_graphics[0] ends, so its first
        // byte gets the full 0x70000 of its own entry, while side_graphics[0] + 0x10000 gets
        // 0x60000.
        if (at >= first && at < first + b.bytes) return static_cast<uint32_t>(first + b.bytes - at);
    }
    return 0;
}

int32_t whole_file_read(int slot, void* destination, uint32_t room, const char* name, int32_t* bytes) {
    if (bytes != nullptr) *bytes = -1;
    if (slot < 0) return -1;
    const int64_t size = psx_file_seek(slot, 0, 2);
    psx_file_seek(slot, 0, 0);
    // A size of zero or less skips the read, yet the slot is still closed below.
    int64_t take = size > 0 ? size : 0;
    if (take > room) {
        const std::string what = "longer than its buffer (" + std::to_string(size) + " bytes, room for " +
                                 std::to_string(room) + "); the rest is not read";
        char path[kHostPathSize];
        console::io::DiscFileRefused(host_path_resolve(name, path) ? path : name, what.c_str());
        take = room;
    }
    int32_t got = 0;
    if (take > 0) got = psx_file_read(slot, destination, static_cast<int32_t>(take));
    if (bytes != nullptr) *bytes = got;
    // Only the close result is returned, so a failed or short read shows through bytes alone.
    return psx_file_close(slot);
}

}  // namespace galvo
