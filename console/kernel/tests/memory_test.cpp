// Console memory: the image, video memory and the scratchpad at their console
// addresses, and 32-bit reference fields that refuse anything else.
#include <gtest/gtest.h>

#include <memory>

#include "console/kernel/memory.h"
#include "testing/harness/run_console.h"

namespace {

int g_static_word = 1;
extern "C" char _end[];

TEST(ConsoleMemory, EveryAreaSitsAtItsConsoleAddress) {
    harness::run_console([] {
        EXPECT_EQ(reinterpret_cast<uintptr_t>(console::edram()), 0x04000000u);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(console::scratchpad()), 0x00010000u);
        const uintptr_t image_word = reinterpret_cast<uintptr_t>(&g_static_word);
        EXPECT_GE(image_word, console::kImageBase);
        EXPECT_LT(reinterpret_cast<uintptr_t>(_end), console::kUserMemoryEnd);
        int on_stack = 0;  // console thread stacks come from the pool in the image
        EXPECT_TRUE(console::is_console_address(reinterpret_cast<uintptr_t>(&on_stack)));
        // Text too: routine addresses are kept in 32-bit words by some games.
        EXPECT_TRUE(console::is_console_address(reinterpret_cast<uintptr_t>(&console::is_console_address)));
        void* block = console::arena_alloc(100);
        EXPECT_TRUE(console::is_console_address(reinterpret_cast<uintptr_t>(block)));
        console::arena_free(block);
        // Both areas are writable for their whole size.
        console::edram()[console::kEdramSize - 1] = 1;
        console::scratchpad()[console::kScratchpadSize - 1] = 1;
    });
}

TEST(ConsoleMemory, Ref32HoldsConsoleAddressesAndRebuildsThem) {
    console::Ref32<int> r = &g_static_word;
    EXPECT_EQ(r.raw(), static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&g_static_word)));
    EXPECT_EQ(*console::Ref32<int>::from_raw(r.raw()), 1);
    console::Ref32<int> none = nullptr;
    EXPECT_FALSE(none);
}

TEST(ConsoleMemoryDeathTest, Ref32RefusesAHostHeapPointer) {
    // A block large enough that the host maps it for itself, far above the
    // console's areas (a small block from the program break can fall inside
    // them: the break lies low in a program built without position independence).
    auto heap = std::make_unique<int[]>(1 << 20);
    ASSERT_FALSE(console::is_console_address(reinterpret_cast<uintptr_t>(heap.get())));
    EXPECT_DEATH({ console::Ref32<int> r = heap.get(); (void)r; }, "not a console address");
}

}  // namespace
