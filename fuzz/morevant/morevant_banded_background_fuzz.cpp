// MOREVANT's banded background over damaged rows: the input's first byte is
// the transfer queue's count at the start, its second and third the upload
// request's source word's address offset, the rest fills ROM bank 03 from
// $EF86 (the band table, the edge rows' table and the row patterns, which
// may name any offset) and bank 00 from $B769 (the upload sources). After the
// build and the request: bank $7F changed only in the map ($E000-$FBFF),
// every row's right half tile 132; bank $7E only in the request byte and the
// queue; the queue's count at most 24 unless it started past it (then
// unchanged).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/support/require.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/scenery/banded_background.h"
#include "games/morevant/program/sprites/frame_changes.h"

namespace {

using namespace morevant;

constexpr size_t kHeader = 2;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kHeader) return 0;
    machine_state_attach(true);
    emu_memory_clear();
    uint8_t* ram = cells::bank7e();
    for (uint32_t a = 0; a < 0x10000; ++a) ram[a] = static_cast<uint8_t>(a * 11 + 3), *wram7f(a) = static_cast<uint8_t>(a * 5);
    const size_t rest = size - kHeader;
    std::memcpy(rom_ptr(kBandBank, kBandPatterns, 0x10000 - kBandPatterns), data + kHeader,
                std::min<size_t>(rest, 0x10000 - kBandPatterns));
    std::memcpy(rom_ptr(0, kBandedUploadSources, 0x10000 - kBandedUploadSources), data + kHeader,
                std::min<size_t>(rest, 0x10000 - kBandedUploadSources));
    cells::b(kTileUploadRequest) = 0;
    cells::b(kTileQueueCount) = data[0];
    const std::vector<uint8_t> ram_before(ram, ram + 0x10000);
    std::vector<uint8_t> bank7f_before(0x10000);
    for (uint32_t a = 0; a < 0x10000; ++a) bank7f_before[a] = *wram7f(a);

    xr_build_banded_bg();
    require(cells::b(kTileUploadRequest) == 1, "the build raises the request once");
    cells::b(kTileUploadRequest) = static_cast<uint8_t>(data[1] | 1);
    xr_queue_tile_upload();
    xr_queue_tile_upload();

    for (uint32_t a = 0; a < 0x10000; ++a)
        if (a < kBandedMap || a >= kBandedMap + 112 * 64) require(*wram7f(a) == bank7f_before[a], "bank $7F changed past the map");
    for (uint32_t row = 0; row < 112; ++row)
        for (uint32_t column = 16; column < 32; ++column)
            require(rd16(wram7f(kBandedMap + 64 * row + 2 * column)) == kBandRightTile, "a right half is not tile 132");
    const uint8_t count = cells::b(kTileQueueCount);
    require(count <= kTileQueueRoom || count == data[0], "the queue grew past its 24 records");
    for (uint32_t a = 0; a < 0x10000; ++a) {
        const bool ours = a == kTileUploadRequest || (a >= kTileQueueCount && a < kTileQueue + 8 * kTileQueueRoom);
        if (!ours) require(ram[a] == ram_before[a], "work RAM changed outside the request and the queue");
    }
    return 0;
}
