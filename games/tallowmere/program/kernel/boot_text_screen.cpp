#include "games/tallowmere/program/kernel/boot_text_screen.h"

#include <cstring>

#include "games/tallowmere/program/kernel/task_kernel.h"

namespace tallowmere {

const uint16_t kTextPalette[16] = {0xF00A, 0xF18F, 0xF29F, 0xF4AF, 0xF6BF, 0xF8CF, 0xFADF, 0xFCEF,
                                   0xFFFF, 0xF111, 0xFFFF, 0xFCCC, 0xFAAA, 0xF888, 0xF666, 0xF000};

void boot_text_screen_init() {
    // Bank 1 (A5+0x2C400), palette 0: the text layer's colours.
    std::memcpy(image_ptr(kImagePalette + 0x400), kTextPalette, sizeof kTextPalette);
    M68kIo.palette_ram = image_address(kImagePalette);
    // 4096 cells of (code, attribute), A5+0x20000 to the last at A5+0x23FFC.
    const uint32_t blank = kTextBlankCode;
    for (uint32_t offset = 0; offset < kTileMapBytes; offset += 4)
        std::memcpy(image_ptr(kImageScroll1Map + offset), &blank, 4);
    task_kernel_boot();
}

}  // namespace tallowmere
