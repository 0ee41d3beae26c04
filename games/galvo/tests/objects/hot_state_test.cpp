// The hot state lies where the code of both edition programs finds it.
#include "games/galvo/engine/core/hot_state.h"

#include <gtest/gtest.h>

#include "games/galvo/engine/objects/pools.h"

namespace galvo {
namespace {

// Compares raw addresses, cut to 32 bits, with the fixed places of the hot state block and its
// members. One test covers the layout, the other shows that the first three words hold plain
// object addresses, so moving or resizing a member breaks them.
uint32_t address_of(const void* p) { return uint32_t(reinterpret_cast<uintptr_t>(p)); }

TEST(HotStateTest, FieldsSitAtTheirScratchpadAddresses) {
    HotState& h = hot_state();
    struct Case {
        const char* what;
        const void* field;
        uint32_t address;
    } const cases[] = {
        {"block", &h, 0x12000},
        {"boot_state", &h.boot_state, 0x1223C},
        {"side 0 table", &h.fighter_table[0].words[0], 0x12050},
        {"side 0 word 28", &h.fighter_table[0].words[28], 0x120C0},
        {"side 0 word 29", &h.fighter_table[0].words[29], 0x120C4},
        {"side 1 table", &h.fighter_table[1].words[0], 0x120E0},
        {"side 1 word 28", &h.fighter_table[1].words[28], 0x12150},
        {"side 1 word 29", &h.fighter_table[1].words[29], 0x12154},
    };
    // Word 28 lies 28 * 4 = 0x70 bytes into a table, 0x12050 + 0x70 = 0x120C0, and the two tables
    // are 0x90 bytes apart.
    for (const Case& c : cases) EXPECT_EQ(address_of(c.field), c.address) << c.what;
    // The block the boot task clears ends inside the scratchpad.
    EXPECT_LE(0x12000u + 768u, console::kScratchpadBase + console::kScratchpadSize);
}

TEST(HotStateTest, TheRunningObjectsAreWordsOfTheBlock) {
    HotState& h = hot_state();
    // The block is shared and no fixture resets it, so the test puts the whole block back at the
    // end.
    const HotState saved = h;
    h.current_fighter = &fighters[1];
    h.cur_projectile = &projectile_pool[7];
    h.current_effect = &effect_pool[85];
    const auto* words = reinterpret_cast<const uint32_t*>(uintptr_t(0x12000));
    EXPECT_EQ(words[0], address_of(&fighters[1]));
    EXPECT_EQ(words[1], address_of(&projectile_pool[7]));
    EXPECT_EQ(words[2], address_of(&effect_pool[85]));
    h = saved;
}

}  // namespace
}  // namespace galvo
