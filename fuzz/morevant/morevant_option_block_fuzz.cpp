// MOREVANT's option block as work RAM may hold it at a reset (after a
// program's earlier run, or anything after power-on): the input is the
// block's 16 bytes $7E:1FD9-$1FE8 with the bytes around it. The reset's check
// leaves a valid block (the signature, every option below its limit); a block
// that was valid is left as it stood and one that was not becomes the default
// block whole; nothing outside the block changes. Option 4 ($1FDD, the area
// index) read as the area marker reads it: the raw byte sets a stage and part
// of the table or, beyond it, nothing; the checked block's always one of the
// table.
#include <cstdint>
#include <cstring>

#include "fuzz/support/require.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/machinery/area_marker.h"
#include "games/morevant/program/rules/option_block.h"
#include "games/morevant/program/runtime/cells.h"

namespace {

using namespace morevant;

constexpr uint32_t kAround = 16;  // the bytes before and after the block that the input also gives

bool valid(const uint8_t* block) {
    if (std::memcmp(block + kOptionCount, kDefaultOptionBlock + kOptionCount, kOptionBlockBytes - kOptionCount) != 0)
        return false;
    for (int i = 0; i < kOptionCount; ++i)
        if (block[i] >= kOptionLimits[i]) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t kBytes = kAround + kOptionBlockBytes + kAround;
    if (size > kBytes) return 0;
    static bool attached = false;
    if (!attached) machine_state_attach(true), attached = true;
    uint8_t input[kBytes] = {};
    std::memcpy(input, data, size);
    uint8_t* ram = wram7e(kOptionBlock - kAround);
    std::memcpy(ram, input, kBytes);
    const bool was_valid = valid(input + kAround);
    // The marker's read of the raw option 4.
    cells::b(0x028D) = 0xEE;
    cells::b(kStagePart) = 0xEE;
    const uint8_t raw_area = input[kAround + 4];
    const bool set = area_stage_and_part(raw_area);
    require(set == (raw_area < kAreas), "only an index of the table sets a stage");
    require(set ? cells::b(0x028D) <= 9 && cells::b(kStagePart) <= 1
                : cells::b(0x028D) == 0xEE && cells::b(kStagePart) == 0xEE,
            "the stage and part are the table's or left alone");
    std::memcpy(ram, input, kBytes);
    xr_validate_option_block();
    const uint8_t* block = wram7e(kOptionBlock);
    require(valid(block), "the check leaves a valid block");
    require(block[4] < kAreas, "the checked area index is the table's");
    if (was_valid)
        require(std::memcmp(block, input + kAround, kOptionBlockBytes) == 0, "a valid block is kept");
    else
        require(std::memcmp(block, kDefaultOptionBlock, kOptionBlockBytes) == 0, "another becomes the default block");
    require(std::memcmp(ram, input, kAround) == 0 && std::memcmp(block + kOptionBlockBytes, input + kAround +
                                                                kOptionBlockBytes, kAround) == 0,
            "nothing outside the block changes");
    return 0;
}
