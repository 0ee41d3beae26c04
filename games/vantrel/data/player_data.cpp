// The ship's scripts, its explosion and the demo scripts. The loop is the
// game's; the take-offs, the landing and the demo inputs are our own.
#include "games/vantrel/data/player_data.h"

#include <array>

namespace vantrel::data {

namespace {

constexpr uint8_t kUp = 0x00, kDown = 0x40, kSprite = 0x80;
constexpr uint8_t kJumpYMinus8 = 0x03, kJumpYPlus8 = 0x02, kJumpXPlus8 = 0x08;

// 16 entries, 125 frames, every one a sprite change.
#define VANTREL_LOOP_ENTRIES                                                                                          \
    kSprite | kUp | 8, 0x90, 0x4E, 0, 0xC0, 0x00, kSprite | kUp | 8, 0x98, 0x4E, 0, 0x80, 0x00,                      \
        kSprite | kDown | 8, 0x92, 0x4E, 0, 0x50, 0x00, kSprite | kDown | 8, 0x9A, 0x4E, 0, 0x00, 0x00,              \
        kSprite | kDown | 7, 0x94, 0x4E, 0, 0x50, 0x00, kSprite | kDown | 7, 0xAA, 0x4E, kJumpYMinus8, 0x80, 0x00,   \
        kSprite | kDown | 7, 0xAC, 0x4E, 0, 0xC0, 0x00, kSprite | kDown | 8, 0xC8, 0x4E, 0, 0x00, 0x01,              \
        kSprite | kDown | 7, 0xCA, 0x4E, 0, 0xC0, 0x00, kSprite | kDown | 7, 0xCC, 0x4E, 0, 0x80, 0x00

#define VANTREL_LOOP_TAIL                                                                                             \
    kSprite | kDown | 8, 0x9C, 0x4E, kJumpYPlus8, 0x50, 0x00, kSprite | kDown | 8, 0x96, 0x4E, 0, 0x00, 0x00,        \
        kSprite | kUp | 8, 0x9E, 0x4E, 0, 0x50, 0x00, kSprite | kUp | 8, 0xA0, 0x4E, 0, 0x80, 0x00,                  \
        kSprite | kUp | 10, 0xA8, 0x4E, 0, 0xC0, 0x00, kSprite | kUp | 8, 0x80, 0x4E, 0, 0x00, 0x01

}  // namespace

const uint8_t kLoopScript[] = {VANTREL_LOOP_ENTRIES, VANTREL_LOOP_TAIL, 0};

// From the deck: the ship lifts with six sprite changes (183 upward), each
// followed by a short climb.
const uint8_t kTakeoffScript1[] = {
    kSprite | kUp | 4, 183, 14, 0, 0x40, 0x00, kUp | 4, 0x60, 0x00, kSprite | kUp | 4, 184, 14, 0, 0x60, 0x00,
    kUp | 4, 0x80, 0x00, kSprite | kUp | 4, 185, 14, 0, 0x80, 0x00, kUp | 4, 0xA0, 0x00,
    kSprite | kUp | 4, 186, 14, 0, 0xA0, 0x00, kUp | 4, 0xC0, 0x00, kSprite | kUp | 4, 187, 14, 0, 0xC0, 0x00,
    kUp | 4, 0xE0, 0x00, kSprite | kUp | 4, 0x80, 14, 0, 0x00, 0x01, kUp | 8, 0x00, 0x01, 0};

// The loop, with a wait while the ship dives (y 40 or more) in its middle,
// then two level moves: 19 entries.
const uint8_t kTakeoffScript2[] = {VANTREL_LOOP_ENTRIES, 255, 40, VANTREL_LOOP_TAIL, kUp | 8, 0x80, 0x00,
                                   kUp | 8, 0x00, 0x00, 0};

// Five sprite changes (the fourth 8 to the right), two 1-frame pauses, three
// 30-frame climbs, a 2-frame pause: 11 entries.
const uint8_t kLandingScript[] = {
    kSprite | kUp | 6, 0x84, 14, 0, 0x40, 0x00, kSprite | kUp | 6, 0x82, 14, 0, 0x40, 0x00,
    kSprite | kUp | 6, 0xBB, 14, 0, 0x40, 0x00, kSprite | kUp | 6, 0xBA, 14, kJumpXPlus8, 0x40, 0x00,
    kSprite | kUp | 6, 183, 14, 0, 0x20, 0x00, kUp | 1, 0x00, 0x00, kUp | 1, 0x00, 0x00,
    kUp | 30, 0x80, 0x00, kUp | 30, 0x40, 0x00, kUp | 30, 0x20, 0x00, kUp | 2, 0x00, 0x00, 0};

#undef VANTREL_LOOP_ENTRIES
#undef VANTREL_LOOP_TAIL

const uint8_t kShipExplosion[] = {0xD8, 0xD8, 6, 0xD9, 0xD9, 8, 0xDA, 0xDA, 8, 0xDB, 0xDB, 8, 0xDC, 0xDC, 8,
                                  0xD9, 0xD9, 6, 0xDA, 0xDA, 8, 0xDB, 0xDB, 8, 0};

namespace {

// A recorded-looking demo: runs of steering with the shot button pressed and
// released, now and then a loop; `pairs` pairs that last `frames` frames.
template <int Pairs, int Frames>
constexpr std::array<uint8_t, 2 * Pairs + 2> demo(uint32_t seed) {
    std::array<uint8_t, 2 * Pairs + 2> d{};
    constexpr uint8_t kMoves[8] = {0x01, 0x02, 0x08, 0x04, 0x09, 0x0A, 0x00, 0x06};
    int left = Frames;
    for (int i = 0; i < Pairs; ++i) {
        seed = seed * 1103515245u + 12345u;
        const int rest = Pairs - i - 1;
        int frames = 4 + static_cast<int>((seed >> 16) % 24);
        if (frames > left - rest) frames = left - rest;
        if (rest == 0) frames = left;
        if (frames > 255) frames = 255;
        left -= frames;
        uint8_t input = kMoves[(seed >> 8) & 7];
        if ((i & 1) == 0) input |= 0x10;           // the shot, pressed and released
        if ((seed >> 24) % 29 == 0) input |= 0x20;  // a loop now and then
        d[2 * i] = static_cast<uint8_t>(frames);
        d[2 * i + 1] = input;
    }
    return d;
}

constexpr auto kDemo1 = demo<kDemoScript1Pairs, kDemoScript1Frames>(0x5EED1);
constexpr auto kDemo2 = demo<kDemoScript2Pairs, kDemoScript2Frames>(0x5EED2);

constexpr int frames_of(const uint8_t* d) {
    int n = 0;
    for (int i = 0; d[2 * i] != 0; ++i) n += d[2 * i];
    return n;
}
static_assert(frames_of(kDemo1.data()) == kDemoScript1Frames);
static_assert(frames_of(kDemo2.data()) == kDemoScript2Frames);

}  // namespace

const uint8_t* const kDemoScript1 = kDemo1.data();
const uint8_t* const kDemoScript2 = kDemo2.data();

}  // namespace vantrel::data
