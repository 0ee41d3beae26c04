// Ordering tables: the clears, the order of primitives added at an entry, the
// insertion of a terminated chain, and walks that end on a damaged chain
// instead of following it.
#include <gtest/gtest.h>

#include <vector>

#include "shell/platform/psx/ot.h"
#include "shell/shell_reset.h"
#include "testing/harness/run_console.h"

extern "C" char _end[];

namespace {

// Game memory is static, so these have console addresses.
uint32_t g_table[4];
PsxTile g_a, g_b, g_c;
PsxSprite g_chain[3];

uint32_t at(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

std::vector<const void*> walk(const void* first) {
    std::vector<const void*> seen;
    for (auto* n = static_cast<const PsxPrim*>(first); n != nullptr && seen.size() < 64; n = psx_ot_walk_next(n))
        seen.push_back(n);
    return seen;
}

TEST(PsxOt, ClearsLinkEveryEntryInWalkOrder) {
    const struct {
        bool reverse;
        int32_t count;
        std::vector<uint32_t> links;
    } cases[] = {
        {false, 4, {at(&g_table[1]), at(&g_table[2]), at(&g_table[3]), 0}},
        {true, 4, {0, at(&g_table[0]), at(&g_table[1]), at(&g_table[2])}},
        {false, 1, {0, 0xEEEEEEEE, 0xEEEEEEEE, 0xEEEEEEEE}},
        {true, 1, {0, 0xEEEEEEEE, 0xEEEEEEEE, 0xEEEEEEEE}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.reverse ? "reverse " : "forward ") << c.count);
        for (uint32_t& e : g_table) e = 0xEEEEEEEE;
        EXPECT_EQ((c.reverse ? psx_ot_clear_reverse : psx_ot_clear)(g_table, c.count), 0);
        EXPECT_EQ(std::vector<uint32_t>(g_table, g_table + 4), c.links);
        EXPECT_EQ(psx_ot_length(), c.count);
    }
}

// The walks know the entries of the table last cleared by their place, in
// either order of clearing; a reset forgets the table.
TEST(PsxOt, TheEntriesOfTheTableLastClearedAreKnown) {
    const struct {
        bool reverse;
        int32_t count;
        std::vector<bool> entries;  // g_table[0..3]
    } cases[] = {
        {false, 4, {true, true, true, true}},
        {true, 2, {true, true, false, false}},
        {false, 1, {true, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.reverse ? "reverse " : "forward ") << c.count);
        (c.reverse ? psx_ot_clear_reverse : psx_ot_clear)(g_table, c.count);
        std::vector<bool> got;
        for (const uint32_t& e : g_table) got.push_back(psx_ot_is_entry(&e));
        EXPECT_EQ(got, c.entries);
        EXPECT_FALSE(psx_ot_is_entry(&g_a)) << "a primitive is no entry";
    }
    psx_ot_reset();
    EXPECT_FALSE(psx_ot_is_entry(&g_table[0]));
    EXPECT_EQ(psx_ot_length(), 0);
}

TEST(PsxOt, NewestPrimitiveOfAnEntryComesFirst) {
    psx_ot_clear(g_table, 4);
    psx_ot_add_prim(&g_table[1], &g_a);
    psx_ot_add_prim(&g_table[1], &g_b);
    psx_ot_add_prim(&g_table[3], &g_c);
    const std::vector<const void*> want = {&g_table[0], &g_table[1], &g_b, &g_a, &g_table[2], &g_table[3], &g_c};
    EXPECT_EQ(walk(g_table), want);
}

TEST(PsxOt, TerminatedChainIsInsertedInOneStep) {
    psx_ot_clear(g_table, 2);
    psx_prim_set_next(&g_chain[0], &g_chain[1]);
    psx_prim_set_next(&g_chain[1], &g_chain[2]);
    psx_prim_terminate(&g_chain[2]);
    EXPECT_EQ(g_chain[2].link, 0xFFFFFFFFu);
    // On its own the chain's walk stops at the terminator.
    EXPECT_EQ(walk(&g_chain[0]).size(), 3u);
    psx_ot_add_prims(&g_table[0], &g_chain[0], &g_chain[2]);
    const std::vector<const void*> want = {&g_table[0], &g_chain[0], &g_chain[1], &g_chain[2], &g_table[1]};
    EXPECT_EQ(walk(g_table), want);
}

TEST(PsxOt, WalkEndsAtLinksThatNameNoRecord) {
    const struct {
        const char* what;
        uint32_t link;
    } cases[] = {
        {"zero", 0},
        {"terminator left in place", 0xFFFFFFFFu},
        {"outside console memory", 0x00400000},
        {"past the image", ((at(_end) + 0xFFF) & ~0xFFFu) + 0x1000},
        {"misaligned", at(&g_b) + 1},
        {"head crossing the image's end", (at(_end) & ~3u) - 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_a.link = c.link;
        EXPECT_EQ(psx_ot_walk_next(reinterpret_cast<const PsxPrim*>(&g_a)), nullptr);
    }
    // Records in the image, on a console thread's stack or in the arena are followed.
    console::map_console_memory();
    void* block = console::arena_alloc(sizeof(PsxTile));
    const uint32_t targets[] = {at(&g_c), at(block)};
    for (uint32_t target : targets) {
        g_a.link = target;
        EXPECT_EQ(at(psx_ot_walk_next(reinterpret_cast<const PsxPrim*>(&g_a))), target);
    }
    console::arena_free(block);
    PsxTile on_stack[2]{};
    const auto result = harness::run_console([&] {
        PsxTile local{};
        psx_prim_set_next(&on_stack[0], &local);
        on_stack[1].link = psx_ot_walk_next(reinterpret_cast<const PsxPrim*>(&on_stack[0])) != nullptr;
    });
    EXPECT_EQ(result.end, console::RunEnd::EntryReturned) << result.message;
    EXPECT_EQ(on_stack[1].link, 1u);
}

}  // namespace
