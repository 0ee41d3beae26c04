// MOREVANT's packed data: the input's header (8 bytes) and its body, a packed
// stream. Header: destination offset (2 bytes), group count (2 bytes, up to
// 0x1FFF), placement (1 byte: the data-part area, across a 64 KB line, or at
// the emulated block's end, or through an entry of the unpack table), then
// for an entry its table offset (2 bytes, any value) and the game mode and
// stage (one byte: mode 4 when bit 7 is set, stage = low 4 bits). The
// decoder's output in bank $7F must be a plain reference decoder's (a place
// past the block reading 0, the index carrying into the next bank), and
// nothing else of the two work-RAM banks may change but the stream cells
// ($7E:0046-$004B), the mode and stage set here; an offset past the table
// unpacks nothing, entry 0 ends under the built-in tile block.
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/support/require.h"
#include "games/morevant/port/files/startup_tables.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/data/builtin_tiles.h"
#include "games/morevant/program/data/packed_data.h"
#include "games/morevant/program/data/transfer_tables.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/tests/data/reference_unpack.h"

namespace {

using namespace morevant;

constexpr size_t kHeader = 8;

uint16_t word(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// The place the stream goes, by the placement byte.
uint32_t place_of(uint8_t placement, size_t bytes) {
    switch (placement % 3) {
        case 0: return kDataPartArea;
        case 1: return 0x1EFF00;  // the index passes 0xFFFF after 256 bytes
        default: return kEmuMemoryBytes - static_cast<uint32_t>(bytes < 64 ? bytes : 64);
    }
}

void put(uint32_t offset, const uint8_t* body, size_t bytes) {
    for (size_t i = 0; i < bytes && offset + i < kEmuMemoryBytes; ++i) *emu_at(offset + static_cast<uint32_t>(i)) = body[i];
}

// Bank $7F as it must be: `before` with the reference's bytes from `x` on.
std::vector<uint8_t> expected_7f(const std::vector<uint8_t>& before, uint16_t x, const std::vector<uint8_t>& out) {
    std::vector<uint8_t> e = before;
    for (size_t i = 0; i < out.size(); ++i) e[(x + i) & 0xFFFF] = out[i];
    return e;
}

void require_7e_kept(const std::vector<uint8_t>& before) {
    const uint8_t* ram = cells::bank7e();
    for (uint32_t a = 0; a < 0x10000; ++a)
        if (a < kStreamAddress || a >= kGroupsLeft + 2) require(ram[a] == before[a], "work RAM $7E changed");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kHeader) return 0;
    const uint8_t* h = data;
    const uint8_t* body = data + kHeader;
    const size_t bytes = size - kHeader;
    emu_memory_clear();
    machine_state_attach(true);
    std::memset(cells::bank7e(), 0, kWramBankBytes);
    std::memset(wram7f(0), 0xA5, kWramBankBytes);
    init_constant_tables();

    if (h[4] < 0xC0) {
        // Straight at the decoder.
        const uint32_t at = place_of(h[4], bytes);
        put(at, body, bytes);
        const uint16_t x = word(h), groups = word(h + 2) & 0x1FFF;
        const uint32_t address = long_address_of_offset(at);
        const std::vector<uint8_t> ram_before(cells::bank7e(), cells::bank7e() + kWramBankBytes);
        const std::vector<uint8_t> before(wram7f(0), wram7f(0) + kWramBankBytes);
        cells::set_w(kStreamAddress, 0);
        cells::b(kStreamBank) = static_cast<uint8_t>(address >> 16);
        cells::set_w(kGroupsLeft, groups);
        *reg_x.w = x;
        *reg_y.w = static_cast<uint16_t>(address);
        while (cells::w(kGroupsLeft) != 0) xr_unpack_group();
        const test::ReferenceUnpack ref =
            test::reference_unpack(static_cast<uint8_t>(address >> 16), static_cast<uint16_t>(address), groups);
        require(std::memcmp(wram7f(0), expected_7f(before, x, ref.out).data(), kWramBankBytes) == 0,
                "bank $7F is not the reference decoder's");
        require(*reg_y.w == ref.index && cells::b(kStreamBank) == ref.bank, "the stream ended elsewhere");
        require(*reg_x.w == static_cast<uint16_t>(x + 8 * groups), "X did not advance 8 a group");
        require_7e_kept(ram_before);
        return 0;
    }

    // Through the unpack table.
    const uint16_t offset = word(h + 5);
    cells::b(kGameMode) = (h[7] & 0x80) ? 4 : 0;
    cells::b(kStageNumber) = h[7] & 15;
    // The entry the remaps make of it.
    uint16_t used = offset;
    if (used == 0x111 && cells::b(kGameMode) == 4) used = cells::b(kStageNumber) == 8 ? 0x134 : cells::b(kStageNumber) == 9 ? 0x13B : used;
    if (used == 0xCB) used = cells::b(kStageNumber) == 8 ? 0x149 : cells::b(kStageNumber) == 9 ? 0x142 : used;
    const bool in_table = used + kUnpackEntryBytes <= kUnpackTableBytes;
    const uint16_t x = in_table ? transfer_table_word(kUnpackTableAt, kUnpackTableBytes, used) : 0;
    const uint16_t y = in_table ? transfer_table_word(kUnpackTableAt, kUnpackTableBytes, used + 2) : 0;
    const uint8_t bank = in_table ? transfer_table_byte(kUnpackTableAt, kUnpackTableBytes, used + 4) : 0;
    const uint16_t length = in_table ? transfer_table_word(kUnpackTableAt, kUnpackTableBytes, used + 5) : 0;
    if (in_table) put(long_offset_from(emu_base24(), static_cast<uint32_t>(bank) << 16 | y), body, bytes);
    const std::vector<uint8_t> ram_before(cells::bank7e(), cells::bank7e() + kWramBankBytes);
    const std::vector<uint8_t> before(wram7f(0), wram7f(0) + kWramBankBytes);
    *reg_y.w = offset;
    *reg_d = 0x0581;
    xr_unpack_entry();
    require(*reg_d == 0x0581, "D was not kept");
    const uint32_t groups = ((length + 7u) & 0xFFF8u) >> 3;
    const test::ReferenceUnpack ref = test::reference_unpack(bank, y, in_table ? groups : 0);
    std::vector<uint8_t> e = expected_7f(before, x, ref.out);
    if (offset == 0) std::memcpy(e.data(), builtin_tile_block(), kBuiltinTileBytes);
    require(std::memcmp(wram7f(0), e.data(), kWramBankBytes) == 0, "bank $7F is not the reference decoder's");
    require_7e_kept(ram_before);
    return 0;
}
