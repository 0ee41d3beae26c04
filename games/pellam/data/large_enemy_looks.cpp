// Our own large-enemy scripts (large_enemy_looks.h). The sprites show their
// codes, so a picture of the game tells which script is running.
#include "games/pellam/data/large_enemy_looks.h"

#include <array>
#include <cstddef>

namespace pellam::looks {

namespace {

struct Frame {
    uint8_t base;   // the four codes base .. base + 3
    uint8_t calls;  // calls the frame is shown
};

// A script of n frames; the last loops back to the first or holds itself.
// Facing towards larger X swaps the two columns, as the sprites are drawn
// mirrored.
template <size_t N>
struct Script {
    std::array<uint8_t, 5 * N + 1> b{};
    const uint8_t* data() const { return b.data(); }
};

template <size_t N>
constexpr Script<N> quads(const std::array<Frame, N>& f, bool mirrored, bool hold_last) {
    Script<N> s;
    for (size_t i = 0; i < N; ++i) {
        const uint8_t c = f[i].base;
        const uint8_t left = mirrored ? static_cast<uint8_t>(c + 2) : c;
        const uint8_t right = mirrored ? c : static_cast<uint8_t>(c + 2);
        s.b[5 * i] = left;
        s.b[5 * i + 1] = static_cast<uint8_t>(left + 1);
        s.b[5 * i + 2] = right;
        s.b[5 * i + 3] = static_cast<uint8_t>(right + 1);
        s.b[5 * i + 4] = static_cast<uint8_t>(f[i].calls - 1);
    }
    // The back distance counts from its own byte.
    s.b[5 * N - 1] = static_cast<uint8_t>(0x80 | (hold_last ? 0x7F : f[N - 1].calls - 1));
    s.b[5 * N] = static_cast<uint8_t>(hold_last ? 5 : 5 * N);
    return s;
}

// One code in all four cells, held.
constexpr Script<1> same_four(uint8_t code) {
    Script<1> s = quads<1>({Frame{code, 1}}, false, true);
    for (int i = 0; i < 4; ++i) s.b[i] = code;
    return s;
}

constexpr Script<2> kEntry = quads<2>({Frame{0xB0, 4}, Frame{0xB4, 4}}, false, false);

// The damage look of hit points h: 0xC0 whole, then 0xC4, 0xC8, 0xCC.
constexpr uint8_t look_base(int h) { return static_cast<uint8_t>(0xC0 + 4 * ((7 - h) >> 1)); }
constexpr Script<2> hurt(int h, bool mirrored) {
    return quads<2>({Frame{0xD0, 4}, Frame{look_base(h), 1}}, mirrored, true);
}
constexpr Script<2> whole(bool mirrored) { return quads<2>({Frame{0xC0, 1}, Frame{0xC0, 1}}, mirrored, true); }

constexpr Script<2> kLooks[2][kLargeLooks] = {
    {hurt(0, false), hurt(1, false), hurt(2, false), hurt(3, false), hurt(4, false), hurt(5, false),
     hurt(6, false), whole(false)},
    {hurt(0, true), hurt(1, true), hurt(2, true), hurt(3, true), hurt(4, true), hurt(5, true), hurt(6, true),
     whole(true)},
};

constexpr Script<3> kExplosion = quads<3>({Frame{0xD4, 4}, Frame{0xD8, 4}, Frame{0xDC, 4}}, false, true);

constexpr auto make_scores() {
    std::array<Script<1>, kLargeScoreDisplays> s{};
    for (int k = 0; k < kLargeScoreDisplays; ++k) s[k] = same_four(static_cast<uint8_t>(0xE0 + k));
    return s;
}
constexpr auto kScores = make_scores();

constexpr Script<1> kLeave = quads<1>({Frame{0xEC, 1}}, false, true);

}  // namespace

const uint8_t* const kLargeEntry = kEntry.data();

const uint8_t* const kLargeLook[2][kLargeLooks] = {
    {kLooks[0][0].data(), kLooks[0][1].data(), kLooks[0][2].data(), kLooks[0][3].data(), kLooks[0][4].data(),
     kLooks[0][5].data(), kLooks[0][6].data(), kLooks[0][7].data()},
    {kLooks[1][0].data(), kLooks[1][1].data(), kLooks[1][2].data(), kLooks[1][3].data(), kLooks[1][4].data(),
     kLooks[1][5].data(), kLooks[1][6].data(), kLooks[1][7].data()},
};

const uint8_t* const kLargeExplosion = kExplosion.data();

const uint8_t* const kLargeScore[kLargeScoreDisplays] = {
    kScores[0].data(), kScores[1].data(), kScores[2].data(), kScores[3].data(),
    kScores[4].data(), kScores[5].data(), kScores[6].data(), kScores[7].data(),
    kScores[8].data(), kScores[9].data(), kScores[10].data(), kScores[11].data(),
};

const uint8_t* const kLargeLeaveView = kLeave.data();

}  // namespace pellam::looks
