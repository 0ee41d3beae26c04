// The stage map's attribute under a position: the cell of scroll layer 2's
// map that a position names (four pages, the bottom row first, page 0
// highest) and the top six bits of its attribute word.
#include <gtest/gtest.h>

#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/tests/machine_fixture.h"

namespace tallowmere {
namespace {

using StageMapAttr = MachineTest;

TEST_F(StageMapAttr, ThePositionNamesItsCell) {
    struct Case {
        uint16_t x, depth;
        uint32_t offset;  // in layer 2's map
    } cases[] = {
        {0x000, 0x000, 0x303C},  // page 0, row 0 (the bottom), column 0
        {0x3F0, 0x0F0, 0x3FC0},  // column 63, row 15 of page 0
        {0x00F, 0x00F, 0x303C},  // the same cell to its last pixel
        {0x010, 0x100, 0x207C},  // page 1, column 1
        {0x400, 0x3F0, 0x0000},  // X wraps to column 0; page 3, row 15
        {0x3F5, 0x3FF, 0x0FC0},  // page 3, row 15, column 63
        {0x0A0, 0x0510, 0x22B8}, // depth bits past 9 dropped: page 1, row 1, column 10
    };
    for (const Case& c : cases) {
        std::memset(image_ptr(kImageScroll2Map), 0, kTileMapBytes);
        image_ptr(kImageScroll2Map + c.offset)[3] = 0xAB;  // attribute 42 with the low bits set
        image_ptr(kImageScroll2Map + c.offset)[2] = 0xFF;
        M68kRegs.D0 = static_cast<int32_t>(0x55550000u | c.x);
        M68kRegs.D1 = static_cast<int32_t>(0x66660000u | c.depth);
        stage_map_attr();
        EXPECT_EQ(M68kRegs.A1, image_address(kImageScroll2Map + c.offset)) << std::hex << c.x << " " << c.depth;
        EXPECT_EQ(M68kRegs.D2, 42) << std::hex << c.x << " " << c.depth;
    }
    // Every attribute 0-63 reads back.
    for (uint8_t top = 0; top < 64; ++top) {
        image_ptr(kImageScroll2Map + 0x303C)[3] = static_cast<uint8_t>(top << 2 | 3);
        M68kRegs.D0 = 0;
        M68kRegs.D1 = 0;
        stage_map_attr();
        EXPECT_EQ(M68kRegs.D2, top);
    }
}

}  // namespace
}  // namespace tallowmere
