// The attract cycle's input scripts, made at compile time.
#include "games/pellam/data/demo_scripts.h"

#include <array>
#include <cstddef>

namespace pellam {

namespace {

// One player's demonstration-game part: `entries` entries lasting `frames`
// frames in all. Moves (with and without fire) and holds of 4..31 frames
// follow a fixed pseudo-random sequence; the last entry takes what is left.
constexpr void make_part(std::array<uint8_t, kDemoScriptBytes>& out, int at, int entries, int frames,
                         uint32_t seed) {
    constexpr uint8_t kMoves[] = {0x08, 0x09, 0x10, 0x11, 0x20, 0x21, 0x04, 0x05,
                                  0x18, 0x28, 0x01, 0x00, 0x14, 0x24, 0x19, 0x29};
    int left = frames;
    uint32_t s = seed;
    for (int i = 0; i < entries; ++i) {
        s = s * 1103515245u + 12345u;
        const uint8_t input = kMoves[(s >> 16) & 15];
        int length = 4 + static_cast<int>((s >> 8) % 24);  // 4..27 frames
        if (i == entries - 1) length = left;
        left -= length;
        out[static_cast<size_t>(at + 2 * i)] = input;
        out[static_cast<size_t>(at + 2 * i + 1)] = static_cast<uint8_t>(length - 1);
    }
}

constexpr std::array<uint8_t, kDemoScriptBytes> make_scripts() {
    std::array<uint8_t, kDemoScriptBytes> out{};
    make_part(out, kDemoScriptP1, 83, 1339, 0x5EED1u);
    make_part(out, kDemoScriptP2, 81, 1307, 0x5EED2u);
    constexpr uint8_t kTitle[28] = {
        0x08, 0x3F, 0x10, 0x40, 0x20, 0x40, 0x08, 0x40, 0x04, 0x60, 0x00, 0xFF, 0x00, 0xFF,  // player 1
        0x04, 0x3F, 0x10, 0x40, 0x20, 0x40, 0x04, 0x40, 0x08, 0x60, 0x00, 0xFF, 0x00, 0xFF,  // player 2
    };
    for (int i = 0; i < 28; ++i) out[static_cast<size_t>(kTitleScriptP1 + i)] = kTitle[i];
    return out;
}

constexpr std::array<uint8_t, kDemoScriptBytes> kScripts = make_scripts();

// The last entry of each part must still fit a hold byte.
constexpr bool part_fits(int at, int entries, int frames) {
    if (kScripts[static_cast<size_t>(at + 2 * entries - 1)] == 0xFF) return false;
    int sum = 0;
    for (int i = 0; i < entries; ++i) sum += kScripts[static_cast<size_t>(at + 2 * i + 1)] + 1;
    return sum == frames && kScripts[static_cast<size_t>(at + 2 * entries - 1)] < 0xFF;
}
static_assert(part_fits(kDemoScriptP1, 83, 1339));
static_assert(part_fits(kDemoScriptP2, 81, 1307));

}  // namespace

const std::array<uint8_t, kDemoScriptBytes> demo_input_scripts = kScripts;

}  // namespace pellam
