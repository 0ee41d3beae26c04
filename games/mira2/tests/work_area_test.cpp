// The block routines (element counts, lowest first) and the two-digit
// decimal bytes: expectations worked from the routines' definitions.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "games/mira2/framework/common/work_area.h"

namespace {

using namespace mira2;

// Each routine touches exactly its n elements: the guard bytes around stay.
TEST(WorkArea, ClearsAndFillsTouchExactlyTheirElements) {
    struct Case {
        const char* name;
        void (*run)(void* block, uint32_t n);
        uint32_t n;
        size_t bytes;  // bytes the n elements take
        uint8_t value;
    };
    const Case cases[] = {
        {"clear_words", clear_words, 3, 12, 0},
        {"clear_shorts", clear_shorts, 5, 10, 0},
        {"clear_bytes", clear_bytes, 7, 7, 0},
        {"clear_words 0", clear_words, 0, 0, 0},
        {"fill_bytes", [](void* b, uint32_t n) { fill_bytes(b, 0xA5, n); }, 9, 9, 0xA5},
    };
    for (const Case& c : cases) {
        std::array<uint8_t, 40> block;
        block.fill(0x3C);
        c.run(block.data() + 4, c.n);
        for (size_t i = 0; i < block.size(); ++i) {
            const bool inside = i >= 4 && i < 4 + c.bytes;
            EXPECT_EQ(block[i], inside ? c.value : 0x3C) << c.name << " byte " << i;
        }
    }
}

TEST(WorkArea, CopiesMoveTheirElementsLowestFirst) {
    struct Case {
        const char* name;
        void (*copy)(void*, const void*, uint32_t);
        uint32_t n;
        size_t element;
    };
    const Case cases[] = {
        {"copy_words", copy_words, 3, 4},
        {"copy_shorts", copy_shorts, 5, 2},
        {"copy_bytes", copy_bytes, 7, 1},
    };
    for (const Case& c : cases) {
        std::array<uint8_t, 32> from, to;
        for (size_t i = 0; i < from.size(); ++i) from[i] = static_cast<uint8_t>(i + 1);
        to.fill(0);
        c.copy(to.data() + 1, from.data() + 3, c.n);  // unaligned both ways
        const size_t bytes = c.n * c.element;
        for (size_t i = 0; i < to.size(); ++i) {
            const bool inside = i >= 1 && i < 1 + bytes;
            EXPECT_EQ(to[i], inside ? from[i + 2] : 0) << c.name << " byte " << i;
        }
        // Overlapping, destination one element above the source: lowest first
        // repeats the first element all along.
        std::array<uint8_t, 32> run;
        for (size_t i = 0; i < run.size(); ++i) run[i] = static_cast<uint8_t>(i + 1);
        c.copy(run.data() + c.element, run.data(), c.n);
        for (size_t i = 0; i < (c.n + 1) * c.element; ++i)
            EXPECT_EQ(run[i], static_cast<uint8_t>(i % c.element + 1)) << c.name << " overlapping byte " << i;
    }
}

// v = tens x 10 + units - n (mod 256), back as (v / 10) x 16 + v % 10 (mod 256).
TEST(WorkArea, SubtractingFromATwoDigitDecimalByte) {
    struct Case {
        int32_t n;
        uint8_t b;
        uint8_t expected;
    };
    const Case cases[] = {
        {1, 0x10, 0x09},   // a borrow across the digits
        {5, 0x99, 0x94},
        {0, 0x42, 0x42},
        {1, 0x00, 0x95},   // 0 - 1 = 255: 25 x 16 + 5 = 405, mod 256 = 149
        {10, 0x05, 0x91},  // 5 - 10 = 251: 25 x 16 + 1 = 401, mod 256 = 145
        {0, 0xA0, 0xA0},   // ten tens: 100 -> 10 x 16 + 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(bcd_sub_byte(c.n, c.b), c.expected) << "n " << c.n << " b 0x" << std::hex << int(c.b);
}

TEST(WorkArea, AddingToATwoDigitDecimalByteStoresItAndTellsWhenItPassed99) {
    struct Case {
        int32_t n;
        uint8_t b;
        uint8_t stored;
        int result;
    };
    const Case cases[] = {
        {1, 0x09, 0x10, 1},  // a carry into the tens
        {1, 0x98, 0x99, 1},
        {1, 0x99, 0xA0, 0},  // 100: ten tens, no units; past 99
        {3, 0x25, 0x28, 1},
        {0, 0x00, 0x00, 1},
        {7, 0x95, 0xA2, 0},  // 102
    };
    for (const Case& c : cases) {
        uint8_t b = c.b;
        EXPECT_EQ(bcd_add_byte(c.n, &b), c.result) << "n " << c.n << " b 0x" << std::hex << int(c.b);
        EXPECT_EQ(b, c.stored) << "n " << c.n << " b 0x" << std::hex << int(c.b);
    }
}

}  // namespace
