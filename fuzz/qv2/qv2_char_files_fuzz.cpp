// A QZ3 character file and colour file from the disc against the offset
// table: the input's first three bytes choose the character (any byte: ids
// past 11 too), the colour variant and the force value, the rest is the
// character file ZL0n.CHR (n the id's low hexadecimal digit) and, from its
// start, the colour file's 4 KB. load_char_graphics and fighter_palette_set
// run on a side of the id's low bit. Whatever the bytes: nothing is read or
// written outside the buffers (the sanitizers), a loaded side's pointers lie
// inside its buffer at the table's offsets, the buffer past the file's end
// reads as zeros, and the colours change only the side's row and the blend
// tables.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/support/console_session.h"
#include "fuzz/support/require.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/qv2/program/graphics/fighter_graphics.h"
#include "testing/harness/run_console.h"

namespace {

using namespace galvo;

constexpr int kSet6 = 6 * 256;

// The colours a side's set-up may write: its working row (up to 128 colours)
// and the two blend tables.
bool may_change(int colour, int side) {
    const int row = kSet6 + 16 + 240 * side;
    return (colour >= row && colour < row + 128) || (colour >= kSet6 + 144 && colour < kSet6 + 176);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const int id = data[0];
    const uint8_t variant = data[1];
    const int32_t force = static_cast<int8_t>(data[2]);
    const std::vector<uint8_t> file(data + 3, data + size);
    char part[16];
    std::snprintf(part, sizeof part, "ZL0%X.CHR", id & 15);
    const std::string path = fuzz::session_config().disc_dir + "/QV2/PSX_DATA/QZ3/PLAYCHR/" + part;
    harness::write_file(path, file.data(), file.size());
    fuzz::run_in_console([&] {
        const int side = id & 1;
        FighterRecord& f = fighters[side];
        f.side = static_cast<uint8_t>(side);
        f.character = static_cast<uint8_t>(id);
        f.colour = variant;
        std::memset(palette_file, 0, kPaletteFileBytes);
        if (!file.empty()) std::memcpy(palette_file, file.data(), std::min<size_t>(file.size(), kPaletteFileBytes));
        side_graphics_state[side].loaded = kNoCharacter;
        std::memset(side_graphics[side], 0xEE, kSideBufferBytes);
        std::vector<uint16_t> before(source_palettes, source_palettes + kPaletteColours);
        fighter_chr_load(&f, side_graphics[side], force);
        const SideGraphics& g = side_graphics_state[side];
        if (g.loaded != kNoCharacter) {
            require(id < qv2::kCharacters && (force == 0 || force == 1), "a load no force asked for");
            const qv2::CharFileOffsets& o = qv2::kCharFileOffsets[id];
            uint8_t* const b = side_graphics[side];
            require(g.pointers[0] == b && g.pointers[1] == b + o.b && g.pointers[2] == b + o.a &&
                        g.pointers[3] == b + o.c,
                    "pointers off the table");
            require(o.c < kSideBufferBytes, "a block outside the buffer");
            require(file.empty() || std::memcmp(b, file.data(), std::min<size_t>(file.size(), kSideBufferBytes)) == 0,
                    "the file's bytes");
            for (size_t i = file.size(); i < kSideBufferBytes; ++i) require(b[i] == 0, "stale bytes past the file's end");
        } else {
            require(id >= qv2::kCharacters || (force != 0 && force != 1), "a load was asked for and not made");
        }
        for (int c = 0; c < kPaletteColours; ++c)
            if (!may_change(c, side)) require(source_palettes[c] == before[static_cast<size_t>(c)], "a colour outside the side's rows");
    });
    std::remove(path.c_str());
    return 0;
}
