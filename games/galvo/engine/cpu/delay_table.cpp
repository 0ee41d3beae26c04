#include "games/galvo/engine/cpu/delay_table.h"

#include <cstddef>

namespace galvo {
namespace {

// Falls evenly from `first` at level 0 to `last` at level `at`, and stays.
constexpr int8_t falling(int first, int last, int at, int level) {
    if (level >= at) return int8_t(last);
    return int8_t(first - (first - last) * level / at);
}

constexpr CpuDelayTable build() {
    CpuDelayTable t{};
    // Base delays: slot 0 is a steady 10 frames; the others shorten as the
    // computer gets stronger (slot 1 reaches 1 at level 27, slot 7 at 31).
    constexpr struct { int first, last, at; } kBase[8] = {
        {10, 10, 31}, {14, 1, 27}, {20, 2, 29}, {24, 3, 29}, {30, 4, 30}, {16, 2, 28}, {34, 3, 30}, {41, 1, 31},
    };
    // Random adders: -m..+m, one value per draw column.
    constexpr int kSpread[8] = {2, 3, 3, 4, 5, 2, 6, 10};
    for (int i = 0; i < 8; ++i) {
        for (int c = 0; c < 32; ++c) {
            t[size_t(i)][size_t(c)] = falling(kBase[i].first, kBase[i].last, kBase[i].at, c);
            t[size_t(8 + i)][size_t(c)] = int8_t(c % (2 * kSpread[i] + 1) - kSpread[i]);
        }
    }
    return t;
}

}  // namespace

const CpuDelayTable cpu_delay_table = build();

}  // namespace galvo
