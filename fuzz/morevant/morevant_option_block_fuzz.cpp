// MOREVANT's option block as work RAM may hold it at a reset (after a
// program's earlier run, or anything after power-on): the input is the
// block's 16 bytes $7E:1FD9-$1FE8 with the bytes around it. The reset's check
// leaves a valid block (the signature, every option below its limit); a block
// that was valid is left as it stood and one that was not becomes the default
// block whole; nothing outside the block changes.
#include <cstdint>
#include <cstring>

#include "fuzz/support/require.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/rules/option_block.h"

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
    xr_validate_option_block();
    const uint8_t* block = wram7e(kOptionBlock);
    require(valid(block), "the check leaves a valid block");
    if (was_valid)
        require(std::memcmp(block, input + kAround, kOptionBlockBytes) == 0, "a valid block is kept");
    else
        require(std::memcmp(block, kDefaultOptionBlock, kOptionBlockBytes) == 0, "another becomes the default block");
    require(std::memcmp(ram, input, kAround) == 0 && std::memcmp(block + kOptionBlockBytes, input + kAround +
                                                                kOptionBlockBytes, kAround) == 0,
            "nothing outside the block changes");
    return 0;
}
