// MIRA2's object data and its sprite-tile cache. The input: a byte of
// choices (bit 0: cut the file at the 32-bit length that follows, modulo its
// size), a 16-bit count n (at most 9728), n 32-bit tile-table entries, then
// the bytes after the table. The file is 98304 bytes of cells, the table
// (entries past n 0) and those bytes. A refused file leaves no object data
// in force; a taken one answers tpage_cache_lookup for every tile 0-65535:
// -1 exactly for tiles its table has none of, else a slot 0-899 whose place
// in pages 28-31 holds the tile as the table gives it (raw bytes, or the
// plain decoder's unpacking of its block), the tile map naming the slot.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz/support/console_session.h"
#include "games/mira2/framework/loaders/object_data.h"
#include "games/mira2/framework/loaders/tpage_cache.h"
#include "games/mira2/platform/vram.h"
#include "games/mira2/tests/loaders/reference_sld.h"
#include "shell/platform/psx/vram.h"
#include "fuzz/support/require.h"

namespace {

using loaders_test::Bytes;

struct Input {
    const uint8_t* p;
    size_t left;
    template <typename T>
    T take() {
        T v{};
        const size_t n = left < sizeof v ? left : sizeof v;
        std::memcpy(&v, p, n);
        p += n, left -= n;
        return v;
    }
};

constexpr size_t kTable = mira2::kObjectCellBytes;

// The tile as the table gives it, from the file's bytes; false when the
// plain decoder refuses its block.
bool expected_tile(const Bytes& file, int32_t entry, Bytes& tile) {
    if (entry < 0) {
        const size_t at = kTable + size_t(uint32_t(~entry));
        tile.assign(file.begin() + long(at), file.begin() + long(at + 128));
        return true;
    }
    size_t used = 0;
    return loaders_test::reference_unpack(file, kTable + size_t(entry), tile, &used);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in{data, size};
    const uint8_t choices = in.take<uint8_t>();
    const uint32_t cut_at = (choices & 1) ? in.take<uint32_t>() : 0;
    const uint16_t n = in.take<uint16_t>() % (mira2::kObjectTileCount + 1);
    Bytes file(kTable + mira2::kObjectTableBytes, 0);
    for (uint16_t t = 0; t < n && in.left > 0; ++t) {
        const int32_t v = in.take<int32_t>();
        std::memcpy(&file[kTable + 4 * size_t(t)], &v, 4);
    }
    file.insert(file.end(), in.p, in.p + in.left);
    if (choices & 1) file.resize(cut_at % file.size());

    fuzz::run_in_console([&] {
        psx_vram_clear();
        mira2::object_data_clear();
        mira2::tpage_cache_reset();
        const char* what = nullptr;
        const bool taken = mira2::object_data_take(file.data(), uint32_t(file.size()), &what);
        require(taken || what != nullptr, "a refusal without its reason");
        if (!taken) {
            for (uint32_t t = 0; t < 65536; t += 97) require(mira2::tile_table_entry(t) == 0, "a refused table in force");
            return;
        }
        Bytes tile;
        for (uint32_t t = 0; t < 65536; ++t) {
            const int32_t entry = t < uint32_t(mira2::kObjectTileCount) ? [&] {
                int32_t v;
                std::memcpy(&v, &file[kTable + 4 * t], 4);
                return v;
            }()
                                                                        : 0;
            require(mira2::tile_table_entry(t) == entry, "the table's entry differs from the file's");
            const int32_t s = mira2::tpage_cache_lookup(uint16_t(t));
            if (entry == 0) {
                require(s == -1, "a slot for a tile the table has none of");
                continue;
            }
            require(s >= 0 && s < mira2::kTpageSlots, "a slot out of the cache");
            require(mira2::tpage_cache.tile_map[t] == s && mira2::tpage_record(s).tile == int32_t(t), "the tile map");
            require(expected_tile(file, entry, tile), "a taken tile the plain decoder refuses");
            const int32_t x = mira2::tpage_slot_x(s), y = mira2::tpage_slot_y(s);
            require(mira2::page_of(x, y) == 28 + s / 225, "a slot outside its page");
            for (int32_t i = 0; i < 64; ++i) {
                const uint16_t u = mira2::vram_page(mira2::page_of(x, y))[((y + i / 4) % 256) * 64 + (x + i % 4) % 64];
                require(u == (tile[size_t(2 * i)] | tile[size_t(2 * i + 1)] << 8), "a slot's tile differs");
            }
        }
        mira2::object_data_clear();
        mira2::tpage_cache_reset();
        psx_vram_clear();
    });
    return 0;
}
