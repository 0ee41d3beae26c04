// Our own ground-object looks: each pattern of bank 1 shows four consecutive
// codes from 0x20 + 4 x its place in the bank, in one of eight colours; bank 2
// shows codes from 0xB0 in the colour of a spent object (0x4C).
#include "games/pellam/data/ground_patterns.h"

namespace pellam {

namespace {

template <int N>
struct Bank {
    uint8_t bytes[N * kGroundPatternBytes];
};

template <int N>
constexpr Bank<N> make_bank(uint8_t first_code, bool spent) {
    Bank<N> b{};
    for (int p = 0; p < N; ++p) {
        uint8_t* at = b.bytes + p * kGroundPatternBytes;
        for (int k = 0; k < 4; ++k) {
            at[k] = static_cast<uint8_t>(first_code + 4 * p + k);
            at[4 + k] = spent ? 0x4C : static_cast<uint8_t>(0x41 + (p & 7));
        }
    }
    return b;
}

constexpr auto kBank1 = make_bank<kGroundNegativePatterns + kGroundBank1Patterns>(0x20, false);
constexpr auto kBank2 = make_bank<kGroundNegativePatterns + kGroundBank2Patterns>(0xB0, true);

}  // namespace

const uint8_t* const ground_bank1 = kBank1.bytes;
const uint8_t* const ground_bank2 = kBank2.bytes;

}  // namespace pellam
