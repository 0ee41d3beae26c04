// The module's table of small rules that the video layer owns: the pad
// latch into the joypad registers, and the platform layer's CLUT ids and
// image splits (the 32-page video memory and the colour-table plane).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "games/mira2/platform/vram.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/video/frame/joypads.h"
#include "shell/platform/psx/vram.h"

namespace {

using namespace morevant;

// The 16-bit pixel (x, y) of the video memory, read from its page.
uint16_t vram_at(int x, int y) { return mira2::vram_page((y / 256) * 16 + x / 64)[(y % 256) * 64 + x % 64]; }

struct Row {
    const char* what;
    std::function<bool(std::string*)> holds;
};

bool joypads(uint32_t buttons, uint16_t p1, uint16_t p2, std::string* why) {
    machine_state_attach(true);
    latch_joypads(buttons);
    const uint16_t got1 = rd16(io_reg(0x4218)), got2 = rd16(io_reg(0x421A));
    emu_memory_clear();
    *why = "$4218 " + std::to_string(got1) + ", $421A " + std::to_string(got2);
    return got1 == p1 && got2 == p2;
}

const Row kRows[] = {
    // latch_joypads: pad bits in the console's order to the joypad layout.
    {"triangle, circle, cross, square", [](std::string* w) { return joypads(0x00F0, 0xC0C0, 0, w); }},
    {"START and the pad's four directions", [](std::string* w) { return joypads(0xF800, 0x1F00, 0, w); }},
    {"the low bits 0-3 and 8-10", [](std::string* w) { return joypads(0x070F, 0x203F, 0, w); }},
    {"player 2 in the high half", [](std::string* w) { return joypads(0x80400000u, 0, 0x8200, w); }},

    // The CLUT id of (x, y) is y x 64 + x / 16; 16 colours at plane byte id x 32.
    {"load_clut16 at (32, 480)",
     [](std::string* w) {
         psx_vram_clear();
         const uint16_t colours[16] = {0x8000, 0x0001, 0, 0x7FFF};
         const uint16_t id = psx_load_clut16(colours, 32, 480);
         const uint16_t* plane = mira2::clut_row(0);
         const uint16_t* at = plane + 983104 / 2;
         *w = "id " + std::to_string(id) + ", stored " + std::to_string(at[0]) + " " + std::to_string(at[1]) + " " +
              std::to_string(at[2]) + " " + std::to_string(at[3]);
         const bool ok = id == 30722 && mira2::clut_row(id) == at && at[0] == 0x8000 && at[1] == 0x8001 &&
                         at[2] == 0 && at[3] == 0xFFFF;
         psx_vram_clear();
         return ok;
     }},
    {"a 256-colour table at (784, 511) stops at the plane's end",
     [](std::string* w) {
         psx_vram_clear();
         std::vector<uint16_t> colours(256, 0x1234);
         const uint16_t id = psx_load_clut256(colours.data(), 784, 511);
         const uint16_t* last = mira2::clut_row(32767);
         *w = "id " + std::to_string(id);
         const bool ok = id == 511 * 64 + 49 && mira2::clut_row(id)[0] == 0x9234 && last[15] == 0x9234 &&
                         mira2::clut_row(32768) == nullptr;
         psx_vram_clear();
         return ok;
     }},
    // Images are cut at the 64-column and 256-line page borders.
    {"an image 100 wide at x 30: 34, 64 and 2 pixels in three page columns",
     [](std::string* w) {
         psx_vram_clear();
         std::vector<uint16_t> pixels(100);
         for (int i = 0; i < 100; ++i) pixels[static_cast<size_t>(i)] = static_cast<uint16_t>(i + 1);
         const PsxRect r{30, 5, 100, 1};
         psx_vram_load_image(&r, pixels.data());
         const bool ok = mira2::vram_page(0)[5 * 64 + 30] == 1 && mira2::vram_page(0)[5 * 64 + 63] == 34 &&
                         mira2::vram_page(1)[5 * 64 + 0] == 35 && mira2::vram_page(1)[5 * 64 + 63] == 98 &&
                         mira2::vram_page(2)[5 * 64 + 0] == 99 && mira2::vram_page(2)[5 * 64 + 1] == 100 &&
                         mira2::vram_page(2)[5 * 64 + 2] == 0 && vram_at(29, 5) == 0;
         *w = "page 1 column 0 holds " + std::to_string(mira2::vram_page(1)[5 * 64]);
         psx_vram_clear();
         return ok;
     }},
    {"an image at y 250, 10 high: 6 lines in page row 0, 4 in page row 1",
     [](std::string* w) {
         psx_vram_clear();
         std::vector<uint16_t> pixels(10);
         for (int i = 0; i < 10; ++i) pixels[static_cast<size_t>(i)] = static_cast<uint16_t>(0x100 + i);
         const PsxRect r{70, 250, 1, 10};
         psx_vram_load_image(&r, pixels.data());
         const bool ok = mira2::vram_page(1)[255 * 64 + 6] == 0x105 && mira2::vram_page(17)[0 * 64 + 6] == 0x106 &&
                         mira2::vram_page(17)[3 * 64 + 6] == 0x109 && vram_at(70, 260) == 0;
         *w = "page 17 line 0 holds " + std::to_string(mira2::vram_page(17)[6]);
         psx_vram_clear();
         return ok;
     }},
};

TEST(ModuleTable, JoypadLatchAndThePlatformLayersClutIdsAndImageSplits) {
    for (const Row& row : kRows) {
        std::string why;
        EXPECT_TRUE(row.holds(&why)) << row.what << ": " << why;
    }
}

}  // namespace
