// The boot step that readies the text layer (scroll layer 1): the text
// palette in bank 1, palette 0, and every cell of the layer blank. It goes on
// into the kernel's boot and does not return.
#pragma once
#include <cstdint>

namespace tallowmere {

constexpr uint16_t kTextBlankCode = 0xC020;
extern const uint16_t kTextPalette[16];

[[noreturn]] void boot_text_screen_init();

}  // namespace tallowmere
