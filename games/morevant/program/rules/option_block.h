// The option block the game keeps in work RAM across its own resets, $7E:1FD9
// to $1FE8: five option bytes and an 11-byte signature that marks the block as
// written by the program. The reset keeps a valid block and loads the default
// block over any other (as after power-on). And the empty pad hook the pad
// service installs as its default.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kOptionBlock = 0x1FD9;
constexpr int kOptionBlockBytes = 16;
constexpr int kOptionCount = 5;

// The default block: options 2, 2, 4, 0, 0, then the signature.
extern const uint8_t kDefaultOptionBlock[kOptionBlockBytes];
// Each option is valid below its limit: 7, 5, 0x11, 3, 0x10.
extern const uint8_t kOptionLimits[kOptionCount];

// The signature compared from its last byte down, then (only when it
// matched) the options from option 4 down against their limits; a block that
// fails either is replaced whole by the default block, copied from its last
// byte down.
void xr_validate_option_block();

// The pad service's default hook after each read: does nothing.
void pad_hook_none();

}  // namespace morevant
