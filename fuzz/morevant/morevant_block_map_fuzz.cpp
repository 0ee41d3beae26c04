// MOREVANT's block maps and sections: the input is ROM bank 03 from $8000 on
// (stage 0's section-list pointer, the counts, the section headers and their
// blocks), then the bytes of a layer-1 record's configuration and edges
// (masks with any high bytes, any lengths and block offsets) and of its
// chunk, metatile and tile tables in bank 02. The block map build writes only
// the block map ($F6C0-$FFFF) and the two limits; each column and row fetch
// writes only the record and the layer-1 mirror ($B000-$EFFF); both end.
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/support/require.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/scroll/block_map.h"
#include "games/morevant/program/scroll/map_layers.h"

namespace {

using namespace morevant;

constexpr size_t kBank3Bytes = 0x1000;  // the section lists' room
constexpr size_t kRecordBytes = kLayerBytes;
constexpr size_t kTableBytes = 0x800;   // bank 02 from $8000

bool inside(uint32_t a, uint32_t first, uint32_t end) { return a >= first && a < end; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    machine_state_attach(true);
    std::memset(cells::bank7e(), 0xA5, kWramBankBytes);
    std::memset(emu_at(paged_offset(3, 0x8000, 0), 0x8000), 0, 0x8000);
    std::memset(emu_at(paged_offset(2, 0x8000, 0), 0x8000), 0, 0x8000);
    size_t at = 0;
    for (size_t i = 0; i < kBank3Bytes && at < size; ++i) *emu_at(paged_offset(3, 0x8000, static_cast<uint32_t>(i))) = data[at++];
    for (size_t i = 0; i < kRecordBytes && at < size; ++i) cells::b(kLayer1 + static_cast<uint32_t>(i)) = data[at++];
    for (size_t i = 0; i < kTableBytes && at < size; ++i) *emu_at(paged_offset(2, 0x8000, static_cast<uint32_t>(i))) = data[at++];
    cells::set_w(kStage, 0);
    // Banks of the walk: 02 (the input's tables) or another (reading zero).
    for (uint32_t f : {layer::kBlockBank, layer::kChunkBank, layer::kMetatileBank})
        if ((cells::b(kLayer1 + f) & 1) == 0) cells::b(kLayer1 + f) = 2;

    std::vector<uint8_t> before(cells::bank7e(), cells::bank7e() + kWramBankBytes);
    xr_block_map_build();
    const uint8_t* ram = cells::bank7e();
    for (uint32_t a = 0; a < kWramBankBytes; ++a)
        if (ram[a] != before[a])
            require(inside(a, kBlockMapFirst, kBlockMapEnd) || inside(a, kMapRightLimit, kMapRightLimit + 4),
                    "the build wrote outside the block map and its limits");

    before.assign(ram, ram + kWramBankBytes);
    *reg_d = kLayer1;
    for (uint16_t direction : {0, 1}) {
        *reg_y.w = direction;
        xr_map_fetch_column();
        *reg_y.w = direction;
        xr_map_fetch_row();
    }
    for (uint32_t a = 0; a < kWramBankBytes; ++a)
        if (ram[a] != before[a])
            require(inside(a, kLayer1, kLayer1 + kLayerBytes) || inside(a, kMirror, kMirrorEnd),
                    "a fetch wrote outside its record and the mirror");
    return 0;
}
