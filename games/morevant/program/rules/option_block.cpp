/*
 * Leaves the option block in work RAM alone when its signature matches and its options are in
 * range, and otherwise rewrites all 16 bytes from the default table.
 */
#include "games/morevant/program/rules/option_block.h"

#include "games/morevant/program/runtime/cells.h"

namespace morevant {

// The signature is ours: any fixed bytes serve, compared and written alike.
const uint8_t kDefaultOptionBlock[kOptionBlockBytes] = {
    2, 2, 4, 0, 0,                                                 // options 0-4
    0x4D, 0x4F, 0x52, 0x45, 0x56, 0x41, 0x4E, 0x54, 0x2D, 0x4F, 0x42,  // "MOREVANT-OB"
};
// The limits are exclusive, so 0x11 admits 0 to 16. A default must itself stay below its limit, or
// block_valid would reject the block that xr_validate_option_block has just written.
const uint8_t kOptionLimits[kOptionCount] = {7, 5, 0x11, 3, 0x10};

namespace {

bool block_valid() {
    for (int i = kOptionBlockBytes - 1; i >= kOptionCount; --i)
        if (cells::b(kOptionBlock + i) != kDefaultOptionBlock[i]) return false;
    for (int i = kOptionCount - 1; i >= 0; --i)
        if (cells::b(kOptionBlock + i) >= kOptionLimits[i]) return false;
    return true;
}

}  // namespace

void xr_validate_option_block() {
    if (block_valid()) return;
    for (int i = kOptionBlockBytes - 1; i >= 0; --i) cells::b(kOptionBlock + i) = kDefaultOptionBlock[i];
}

void pad_hook_none() {}

}  // namespace morevant
