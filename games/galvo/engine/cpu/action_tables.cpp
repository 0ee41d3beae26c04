/*
 * Holds the constant tables the computer actions index with masked operands, random draws or the
 * level. The lengths of 8, 16 and 32 match the masks 7, 15 and 31 used in actions.cpp, so
 * shortening a table would let an index run past its end.
 */
#include "games/galvo/engine/cpu/action_tables.h"

#include <cstddef>
#include <initializer_list>

#include "games/galvo/engine/cpu/chance.h"

namespace galvo {
namespace {

using Row = std::array<uint8_t, 32>;

// `values` in turn over 32 entries; with `last_zero` entry 31 is 0.
constexpr Row cycle(std::initializer_list<uint8_t> values, bool last_zero = false) {
    Row row{};
    const size_t n = values.size();
    for (size_t i = 0; i < 32 && n > 0; ++i) row[i] = values.begin()[i % n];
    // Overwrites whatever the cycle put there: in {8, 56, 64, 72} entry 31 would be 72, as 31 % 4
    // is 3.
    if (last_zero) row[31] = 0;
    return row;
}

constexpr uint8_t kRepeatBits[32] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3,  3,  4,  4,  4,  4,
                                     5, 5, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 21, 22, 23};

constexpr std::array<uint32_t, 32> repeat_masks() {
    std::array<uint32_t, 32> m{};
    for (size_t i = 0; i < 32; ++i) m[i] = ai_chance_mask(kRepeatBits[i]);
    return m;
}

}  // namespace

// Each of the four times fills eight entries. All stay below 128 because actions.cpp casts them to
// int8_t, as it does the guard times.
const uint8_t ai_wait_timeouts[32] = {120, 120, 120, 120, 120, 120, 120, 120, 100, 100, 100,
                                      100, 100, 100, 100, 100, 80,  80,  80,  80,  80,  80,
                                      80,  80,  60,  60,  60,  60,  60,  60,  60,  60};
const uint8_t ai_guard_times[32] = {42, 42, 42, 42, 42, 42, 42, 42, 20, 20, 20, 20, 30, 30, 30, 30,
                                    44, 44, 44, 44, 44, 44, 44, 44, 49, 49, 49, 49, 49, 49, 49, 49};
const uint8_t ai_walk_distances[16] = {8, 16, 32, 40, 63, 80, 16, 24, 16, 8, 24, 16, 8, 24, 24, 8};

// The empty last row gives length 0, which puts the target on the fighter itself and ends the walk
// in its first check.
const std::array<uint8_t, 32> ai_random_walks[8] = {
    cycle({8, 16, 24}),     cycle({32, 40, 48}),     cycle({56, 64, 72}),          cycle({8, 16, 24, 48}),
    cycle({8, 16, 24, 64}), cycle({8, 32, 40, 48, 72}), cycle({8, 56, 64, 72}, true), Row{},
};
// A 0 here is still a valid code and selects the offset 16.
const std::array<uint8_t, 32> ai_relative_codes[8] = {
    cycle({1, 2, 3}),       cycle({4, 5, 6}),  cycle({7, 8, 9}),             cycle({10, 11, 12}),
    cycle({13, 14, 15}, true), cycle({4, 8, 12}), cycle({5, 6, 7, 11, 12, 13}), Row{},
};
const uint16_t ai_relative_offsets[16] = {16, 32, 48, 64, 80, 96, 112, 128, 144, 160, 176, 192, 208, 224, 240, 256};

const std::array<uint32_t, 32> ai_repeat_chances = repeat_masks();

}  // namespace galvo
