// Our own enemy scripts and shot motion tables (see enemy_looks.h). Every
// figure is a sprite whose code shows its number, so a picture of the game
// tells which script is running.
#include "games/pellam/data/enemy_looks.h"

#include <array>
#include <cstddef>

namespace pellam::looks {

namespace {

// A script of n frames: each held for `calls` calls, the last looping back to
// the first (loop) or holding itself (hold).
template <size_t N>
struct Script {
    std::array<uint8_t, 3 * N + 1> b{};
    const uint8_t* data() const { return b.data(); }
};

template <size_t N>
constexpr Script<N> frames(const std::array<uint8_t, N>& codes, uint8_t attr, uint8_t calls, bool hold_last) {
    Script<N> s;
    for (size_t i = 0; i < N; ++i) {
        s.b[3 * i] = codes[i];
        s.b[3 * i + 1] = attr;
        s.b[3 * i + 2] = static_cast<uint8_t>(calls - 1);
    }
    // The back distance counts from its own byte.
    s.b[3 * N - 1] = static_cast<uint8_t>(0x80 | (hold_last ? 0x7F : calls - 1));
    s.b[3 * N] = static_cast<uint8_t>(hold_last ? 3 : 3 * N);
    return s;
}

constexpr Script<1> held(uint8_t code, uint8_t attr) { return frames<1>({code}, attr, 1, true); }

// An explosion: three burst frames of two calls each, then the last code held.
constexpr Script<4> burst(uint8_t first, uint8_t attr, uint8_t last, uint8_t last_attr) {
    Script<4> s = frames<4>({first, static_cast<uint8_t>(first + 1), static_cast<uint8_t>(first + 2), last}, attr, 2, true);
    s.b[10] = last_attr;
    return s;
}

constexpr uint8_t kPlain = 0xC0, kFlipX = 0x80, kFlipY = 0x40, kFlipXY = 0x00;

// Wave B figures: one per heading.
constexpr auto make_b_figures() {
    std::array<Script<1>, 16> f{};
    for (int h = 0; h < 16; ++h) f[h] = held(static_cast<uint8_t>(0x40 + h), kPlain | 0x0B);
    return f;
}
constexpr auto kFigB = make_b_figures();

// Wave C figures: headings 2..4 and 6..8 mirror each other left to right,
// 10..12 and 14..16 the same from top to bottom.
constexpr Script<1> kFigC[15] = {
    held(0x13, kPlain | 0x19), held(0x14, kPlain | 0x19), held(0x15, kPlain | 0x19),   // 2, 3, 4
    held(0x16, kPlain | 0x19),                                                         // 5
    held(0x15, kFlipX | 0x19), held(0x14, kFlipX | 0x19), held(0x13, kFlipX | 0x19),   // 6, 7, 8
    held(0x17, kPlain | 0x19),                                                         // 9
    held(0x13, kFlipXY | 0x19), held(0x14, kFlipXY | 0x19), held(0x15, kFlipXY | 0x19),// 10, 11, 12
    held(0x16, kFlipY | 0x19),                                                         // 13
    held(0x15, kFlipY | 0x19), held(0x14, kFlipY | 0x19), held(0x13, kFlipY | 0x19),   // 14, 15, 16
};

// Explosions: the burst then the owner's colour on the held frame; the bonus
// displays end on the bonus figure.
constexpr Script<4> kExplB[2] = {burst(0xA0, 0xCA, 0x31, 0xC4), burst(0xA0, 0xCA, 0x31, 0xC3)};
constexpr Script<4> kBonB[2] = {burst(0xA0, 0xCA, 0x32, 0xC4), burst(0xA0, 0xCA, 0x32, 0xC3)};
constexpr Script<4> kExplC[2] = {burst(0xA3, 0xCA, 0x31, 0xC4), burst(0xA3, 0xCA, 0x31, 0xC3)};
constexpr Script<4> kBonC[2] = {burst(0xA3, 0xCA, 0x33, 0xC4), burst(0xA3, 0xCA, 0x33, 0xC3)};
constexpr Script<4> kExplG[2] = {burst(0xA6, 0xCA, 0x31, 0xC4), burst(0xA6, 0xCA, 0x31, 0xC3)};
constexpr Script<4> kBonG[2] = {burst(0xA6, 0xCA, 0x33, 0xC4), burst(0xA6, 0xCA, 0x33, 0xC3)};
// Walkers: facing larger X (headings 0, 1) or smaller X (2, 3, 4).
constexpr Script<4> kExplWalker[2][2] = {
    {burst(0xA9, 0xCA, 0x31, 0xC4), burst(0xA9, 0x8A, 0x31, 0xC4)},
    {burst(0xA9, 0xCA, 0x31, 0xC3), burst(0xA9, 0x8A, 0x31, 0xC3)},
};
constexpr Script<4> kBonF[2][2] = {
    {burst(0xA9, 0xCA, 0x34, 0xC4), burst(0xA9, 0x8A, 0x34, 0xC4)},
    {burst(0xA9, 0xCA, 0x34, 0xC3), burst(0xA9, 0x8A, 0x34, 0xC3)},
};
constexpr Script<4> kBonE[2][2] = {
    {burst(0xA9, 0xCA, 0x32, 0xC4), burst(0xA9, 0x8A, 0x32, 0xC4)},
    {burst(0xA9, 0xCA, 0x32, 0xC3), burst(0xA9, 0x8A, 0x32, 0xC3)},
};

// Walk scripts: two steps of four calls, or a held pose.
constexpr Script<2> kWalkF0Right = frames<2>({0x50, 0x51}, kPlain | 0x0D, 4, false);
constexpr Script<2> kWalkF0Left = frames<2>({0x50, 0x51}, kFlipX | 0x0D, 4, false);
constexpr Script<1> kHopF0 = held(0x52, kPlain | 0x0D);
constexpr Script<1> kLeapF0 = held(0x53, kPlain | 0x0D);
constexpr Script<2> kWalkF1Right = frames<2>({0x54, 0x55}, kPlain | 0x0E, 4, false);
constexpr Script<2> kWalkF1Left = frames<2>({0x54, 0x55}, kFlipX | 0x0E, 4, false);
constexpr Script<1> kHopF1 = held(0x56, kPlain | 0x0E);
constexpr Script<1> kLeapF1 = held(0x57, kPlain | 0x0E);
constexpr Script<1> kAimRight = held(0x58, kPlain | 0x0D);
constexpr Script<1> kAimLeft = held(0x58, kFlipX | 0x0D);
constexpr Script<1> kRecoilRight = held(0x59, kPlain | 0x0D);
constexpr Script<1> kRecoilLeft = held(0x59, kFlipX | 0x0D);
constexpr Script<2> kWalkERight = frames<2>({0x5A, 0x5B}, kPlain | 0x0C, 4, false);
constexpr Script<2> kWalkELeft = frames<2>({0x5A, 0x5B}, kFlipX | 0x0C, 4, false);
constexpr Script<1> kHopE = held(0x5C, kPlain | 0x0C);
constexpr Script<1> kLeapE = held(0x5D, kPlain | 0x0C);

// Large shots.
constexpr Script<1> kShot0ImgRight = held(0x70, 0x8C);
constexpr Script<1> kShot0ImgLeft = held(0x70, 0xCC);
constexpr Script<2> kShot0FlyRight = frames<2>({0x71, 0x72}, 0x8C, 2, false);
constexpr Script<2> kShot0FlyLeft = frames<2>({0x71, 0x72}, 0xCC, 2, false);
constexpr Script<3> kShot0BurstL = frames<3>({0x73, 0x74, 0x75}, 0xCC, 3, true);
constexpr Script<3> kShot0BurstR = frames<3>({0x73, 0x74, 0x75}, 0x8C, 3, true);
constexpr Script<1> kShot1L = held(0x76, kPlain | 0x0C);
constexpr Script<4> kShot1B = burst(0x77, kPlain | 0x0C, 0x7A, kPlain | 0x0C);
constexpr Script<1> kShot2L = held(0x7B, kPlain | 0x0C);
constexpr Script<4> kShot2B = burst(0x7C, kPlain | 0x0C, 0x7F, kPlain | 0x0C);

// Destroyed displays, one figure per variant. They also show the items by
// kind, so their one frame is read again at every call and leaves no delay
// running: an ordinary item that leaves the view calls its carrier only while
// its animation timer is 0.
constexpr auto make_destroyed() {
    std::array<Script<1>, kDestroyedDisplays> d{};
    for (int i = 0; i < kDestroyedDisplays; ++i) d[i] = frames<1>({static_cast<uint8_t>(0xB0 + i)}, 0xC4, 1, false);
    return d;
}
constexpr auto kDestroyed = make_destroyed();

}  // namespace

const uint8_t* const kWaveBFigure[16] = {
    kFigB[0].data(),  kFigB[1].data(),  kFigB[2].data(),  kFigB[3].data(),  kFigB[4].data(),  kFigB[5].data(),
    kFigB[6].data(),  kFigB[7].data(),  kFigB[8].data(),  kFigB[9].data(),  kFigB[10].data(), kFigB[11].data(),
    kFigB[12].data(), kFigB[13].data(), kFigB[14].data(), kFigB[15].data(),
};
const uint8_t* const kWaveCFigure[15] = {
    kFigC[0].data(), kFigC[1].data(), kFigC[2].data(),  kFigC[3].data(),  kFigC[4].data(),
    kFigC[5].data(), kFigC[6].data(), kFigC[7].data(),  kFigC[8].data(),  kFigC[9].data(),
    kFigC[10].data(), kFigC[11].data(), kFigC[12].data(), kFigC[13].data(), kFigC[14].data(),
};

const uint8_t* const kExplosionB[2] = {kExplB[0].data(), kExplB[1].data()};
const uint8_t* const kBonusB[2] = {kBonB[0].data(), kBonB[1].data()};
const uint8_t* const kExplosionC[2] = {kExplC[0].data(), kExplC[1].data()};
const uint8_t* const kBonusC[2] = {kBonC[0].data(), kBonC[1].data()};
const uint8_t* const kExplosionG[2] = {kExplG[0].data(), kExplG[1].data()};
const uint8_t* const kBonusG[2] = {kBonG[0].data(), kBonG[1].data()};

// Headings 0 and 1 share the first script, 2, 3 and 4 the second.
#define WALKER_LIST(t, o) {t[o][0].data(), t[o][0].data(), t[o][1].data(), t[o][1].data(), t[o][1].data()}
const uint8_t* const kExplosionF[2][5] = {WALKER_LIST(kExplWalker, 0), WALKER_LIST(kExplWalker, 1)};
const uint8_t* const kBonusF[2][5] = {WALKER_LIST(kBonF, 0), WALKER_LIST(kBonF, 1)};
const uint8_t* const kExplosionE[2][5] = {WALKER_LIST(kExplWalker, 0), WALKER_LIST(kExplWalker, 1)};
const uint8_t* const kBonusE[2][5] = {WALKER_LIST(kBonE, 0), WALKER_LIST(kBonE, 1)};
#undef WALKER_LIST

const uint8_t* const kWalkF[2][4] = {
    {kWalkF0Right.data(), kHopF0.data(), kWalkF0Left.data(), kLeapF0.data()},
    {kWalkF1Right.data(), kHopF1.data(), kWalkF1Left.data(), kLeapF1.data()},
};
const uint8_t* const kAimPoseF[5] = {kAimRight.data(), kAimRight.data(), kAimLeft.data(), kAimLeft.data(),
                                     kAimLeft.data()};
const uint8_t* const kRecoilPoseF[5] = {kRecoilRight.data(), kRecoilRight.data(), kRecoilLeft.data(),
                                        kRecoilLeft.data(), kRecoilLeft.data()};
const uint8_t* const kWalkE[4] = {kWalkERight.data(), kHopE.data(), kWalkELeft.data(), kLeapE.data()};

// Headings 1 and 2 share one image, 3 and 4 the other.
const uint8_t* const kShot0Image[4] = {kShot0ImgRight.data(), kShot0ImgRight.data(), kShot0ImgLeft.data(),
                                       kShot0ImgLeft.data()};
const uint8_t* const kShot0Flight[4] = {kShot0FlyRight.data(), kShot0FlyRight.data(), kShot0FlyLeft.data(),
                                        kShot0FlyLeft.data()};
const uint8_t* const kShot0BurstLeft = kShot0BurstL.data();
const uint8_t* const kShot0BurstRight = kShot0BurstR.data();
const uint8_t* const kShot1Launch = kShot1L.data();
const uint8_t* const kShot1Burst = kShot1B.data();
const uint8_t* const kShot2Launch = kShot2L.data();
const uint8_t* const kShot2Burst = kShot2B.data();

// X + 2.0, 2.5, 3.0 and 3.5 pixels a frame; kind 2 X + 2.25.
const uint8_t kShot1Motion[4][25] = {
    {0, 0, 0, 0, 0,  0x00, 0x02, 0x00, 0, 0,  0, 0, 0, 0, 0,  0xFF, 0xFE, 0x00, 0, 0,  0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0,  0x00, 0x02, 0x80, 0, 0,  0, 0, 0, 0, 0,  0xFF, 0xFD, 0x80, 0, 0,  0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0,  0x00, 0x03, 0x00, 0, 0,  0, 0, 0, 0, 0,  0xFF, 0xFD, 0x00, 0, 0,  0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0,  0x00, 0x03, 0x80, 0, 0,  0, 0, 0, 0, 0,  0xFF, 0xFC, 0x80, 0, 0,  0, 0, 0, 0, 0},
};
const uint8_t kShot2Motion[25] = {0, 0, 0, 0, 0,  0x00, 0x02, 0x40, 0, 0,  0, 0, 0, 0, 0,  0xFF, 0xFD, 0xC0, 0, 0,  0, 0, 0, 0, 0};

const uint8_t* const kDestroyedDisplay[kDestroyedDisplays] = {
    kDestroyed[0].data(), kDestroyed[1].data(), kDestroyed[2].data(),  kDestroyed[3].data(),  kDestroyed[4].data(),
    kDestroyed[5].data(), kDestroyed[6].data(), kDestroyed[7].data(),  kDestroyed[8].data(),  kDestroyed[9].data(),
    kDestroyed[10].data(), kDestroyed[11].data(), kDestroyed[12].data(),
};

}  // namespace pellam::looks
