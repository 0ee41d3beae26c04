// The path of wave B: in along heading 10, three loops of 14 headings with
// straight runs between them, and out along heading 9.
#include "games/pellam/program/enemies/enemy_paths.h"

#include <array>
#include <cstdint>

#include "games/pellam/data/enemy_looks.h"

namespace pellam {

namespace {

constexpr std::array<uint8_t, 2 * kWaveBPathEntries> make_wave_b_path() {
    std::array<uint8_t, 2 * kWaveBPathEntries> p{};
    int n = 0;
    auto put = [&](uint8_t heading, uint8_t delay) {
        p[n++] = heading;
        p[n++] = delay;
    };
    // One loop: headings 7 down to 1, then 16 down to 10, six frames each.
    auto loop = [&]() {
        for (int h = 7; h >= 1; --h) put(static_cast<uint8_t>(h), 6);
        for (int h = 16; h >= 10; --h) put(static_cast<uint8_t>(h), 6);
    };
    put(10, 8);
    put(9, 6);
    put(8, 19);
    loop();
    put(9, 12);
    put(9, 12);
    put(8, 19);
    loop();
    put(9, 12);
    put(9, 12);
    put(8, 19);
    loop();
    put(9, 48);
    put(255, 0);
    return p;
}

constexpr auto kWaveBPath = make_wave_b_path();
static_assert(kWaveBPath[2 * kWaveBPathEntries - 2] == 255, "the path ends on its end entry");

}  // namespace

const uint8_t* const kWaveBPathTable[kWaveBPaths] = {kWaveBPath.data()};

const uint8_t* path_figure(const uint8_t* entry) {
    const uintptr_t first = reinterpret_cast<uintptr_t>(kWaveBPath.data());
    const uintptr_t at = reinterpret_cast<uintptr_t>(entry);
    if (at < first || at >= first + 2 * (kWaveBPathEntries - 1) || (at - first) % 2 != 0) return nullptr;
    const uint8_t heading = entry[0];
    return heading >= 1 && heading <= 16 ? looks::kWaveBFigure[heading - 1] : nullptr;
}

}  // namespace pellam
