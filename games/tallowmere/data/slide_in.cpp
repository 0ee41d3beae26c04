/*
 * Builds the line offsets at compile time as negative numbers in 16-bit two's complement: word 0
 * is -768 (0xFD00), word 191 is -4 (0xFFFC).
 */
#include "games/tallowmere/data/slide_in.h"

#include <array>
#include <cstddef>

namespace tallowmere {
namespace {

constexpr std::array<uint16_t, kSlideInTableWords> table() {
    std::array<uint16_t, kSlideInTableWords> t{};
    for (int32_t k = 0; k < kSlideInSettledWord; ++k)
        t[static_cast<size_t>(k)] = static_cast<uint16_t>(-(kSlideInSettledWord - k) * kSlideInStep);
    return t;
}

constexpr auto kTable = table();

}  // namespace

const uint16_t* slide_in_line_table() { return kTable.data(); }

}  // namespace tallowmere
