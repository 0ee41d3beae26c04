// The motion tables of sets A and B. The rows the game's description gives
// are the game's (set A tables 0 and 3, the speeds of tables 6-15, 20 and
// 23, set B tables 9, 10 and 11; the brawler's rows of set A tables 27 and 33 and set B
// tables 44 and 47; the duelist's of set A table 25 and set B table 49; the
// light enemies' set A tables 24 and 28 and set B table 13; the grappler's of
// set A table 31 and set B tables 34 and 49; the acrobat pair's set A table 32
// and set B tables 45 and 49; the hovering trio's set A table 54; the giant's
// set A table 30 and the floating arena boss's set B table 50); the other
// speeds are our own.
// Set A tables are circles of one speed, table 23 four speeds of eight
// directions each; set B tables are ellipses whose depth speed is 160/384 of
// their X speed.
#include <utility>

#include "games/tallowmere/program/objects/motion.h"

namespace tallowmere {

namespace {

using Table = std::array<MotionEntry, 32>;

// sin(k x 11.25 degrees) x 65536, k = 0..8.
constexpr int kSine[9] = {0, 12785, 25080, 36410, 46341, 54491, 60547, 64277, 65536};

// x = speed sin(direction), z = speed cos(direction); direction 0 = +Z, 8 = +X.
constexpr int sine(int d) {
    d &= 31;
    if (d <= 8) return kSine[d];
    if (d <= 16) return kSine[16 - d];
    if (d <= 24) return -kSine[d - 16];
    return -kSine[32 - d];
}
constexpr int cosine(int d) { return sine(d + 8); }

// round (or cut toward zero) of v x s / 65536
constexpr int16_t scale(int v, int s, bool cut) {
    const long long p = static_cast<long long>(v) * s;
    if (cut) return static_cast<int16_t>(p / 65536);
    return static_cast<int16_t>(p >= 0 ? (p + 32768) / 65536 : -((-p + 32768) / 65536));
}

constexpr int set_a_speed(int n) {
    constexpr int kFirst[21] = {2,   4,   8,   20,  32,  48,   128, 204, 256,  512,  768,
                                1024, 1280, 1536, 1792, 2048, 640, 768, 1024, 2048, 3328};
    return n <= 20 ? kFirst[n] : 32 * (n - 19);
}

constexpr Table circle(int speed) {
    Table t{};
    for (int d = 0; d < 32; ++d)
        t[d] = {scale(sine(d), speed, false), scale(cosine(d), speed, false)};
    return t;
}

// A circle of 16 directions (0 = +Z, 4 = +X), its entries 16-31 the same
// again.
constexpr Table circle16(int speed) {
    Table t{};
    for (int d = 0; d < 32; ++d)
        t[d] = {scale(sine(2 * (d % 16)), speed, false), scale(cosine(2 * (d % 16)), speed, false)};
    return t;
}

constexpr Table set_a_table(int n) {
    Table t = circle(set_a_speed(n));
    if (n == 0) {
        constexpr MotionEntry kRows[7] = {{0, 2}, {0, 2}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
        for (int d = 0; d < 7; ++d) t[d] = kRows[d];
    } else if (n == 3) {
        constexpr MotionEntry kRows[5] = {{0, 20}, {3, 20}, {7, 18}, {11, 17}, {14, 14}};
        for (int d = 0; d < 5; ++d) t[d] = kRows[d];
    } else if (n == 27) {  // the brawler's hop
        t[2] = {512, 0}, t[6] = {-512, 0};
    } else if (n == 25) {  // the duelist's walk (variant 4), eight directions
        constexpr MotionEntry kRows[8] = {{0, 384}, {271, 271}, {384, 0}, {271, -271},
                                          {0, -384}, {-271, -271}, {-384, 0}, {-271, 271}};
        for (int d = 0; d < 8; ++d) t[d] = kRows[d];
    } else if (n == 33) {  // the brawler's stagger, 16 directions
        t[3] = {708, 293}, t[4] = {768, 0}, t[5] = {708, -293};
        t[11] = {-708, -293}, t[12] = {-768, 0}, t[13] = {-708, 293};
    } else if (n == 24) {  // the distance-keeping enemy's steps, eight directions
        constexpr MotionEntry kRows[8] = {{0, 256}, {180, 180}, {256, 0}, {180, -180},
                                          {0, -256}, {-180, -180}, {-256, 0}, {-180, 180}};
        for (int d = 0; d < 8; ++d) t[d] = kRows[d];
    } else if (n == 28) {  // the lobbers' entrance and exit, eight directions
        constexpr MotionEntry kRows[8] = {{0, 768}, {542, 542}, {768, 0}, {542, -542},
                                          {0, -768}, {-542, -542}, {-768, 0}, {-542, 542}};
        for (int d = 0; d < 8; ++d) t[d] = kRows[d];
    } else if (n == 31) {  // the grappler's stagger, 16 directions
        t[3] = {472, 195}, t[4] = {512, 0}, t[5] = {472, -195};
        t[11] = {-472, -195}, t[12] = {-512, 0}, t[13] = {-472, 195};
    } else if (n == 32) {  // the acrobat pair's knock-back
        t = circle16(640);
    } else if (n == 54) {  // the hovering trio's last member: a circle of 563
        t = circle(563);
    } else if (n == 30) {  // the giant's knock-back
        t = circle16(384);
    } else if (n == 23) {
        constexpr int kSpeeds[4] = {204, 256, 384, 460};
        for (int d = 0; d < 32; ++d)
            t[d] = {scale(sine(d), kSpeeds[d / 8], false), scale(cosine(d), kSpeeds[d / 8], false)};
    }
    return t;
}

constexpr Table set_b_table(int n) {
    const int x_speed = 384 * (n + 1) / 11;
    const int z_speed = x_speed * 160 / 384;
    Table t{};
    for (int d = 0; d < 32; ++d)
        t[d] = {scale(sine(d), x_speed, true), scale(cosine(d), z_speed, true)};
    // The brawler's walks: eight directions, 2 = +X.
    constexpr MotionEntry kWalk44[8] = {{0, 213}, {361, 150}, {512, 0}, {361, -150},
                                        {0, -213}, {-361, -150}, {-512, 0}, {-361, 150}};
    constexpr MotionEntry kWalk47[8] = {{0, 160}, {271, 113}, {384, 0}, {271, -113},
                                        {0, -160}, {-271, -113}, {-384, 0}, {-271, 113}};
    // The swooping grabber's chase (9) and hover (11), the clinging leaper's leap (11).
    if (n == 9 || n == 11) {
        const int x = n == 9 ? 256 : 512, z = n == 9 ? 106 : 213;
        for (int d = 0; d < 32; ++d) t[d] = {scale(sine(d), x, true), scale(cosine(d), z, true)};
    }
    if (n == 13)  // the distance-keeping enemy's chase: an ellipse of 768 by 320
        for (int d = 0; d < 32; ++d) t[d] = {scale(sine(d), 768, true), scale(cosine(d), 320, true)};
    if (n == 44 || n == 47)
        for (int d = 0; d < 8; ++d) t[d] = n == 44 ? kWalk44[d] : kWalk47[d];
    // The grappler's walks of variants 4 and 0 (its variant 2 walks on 44);
    // the duelist's variant 0 walks on 49 too.
    constexpr MotionEntry kWalk34[8] = {{0, 245}, {416, 173}, {588, 0}, {416, -173},
                                        {0, -245}, {-416, -173}, {-588, 0}, {-416, 173}};
    constexpr MotionEntry kWalk49[8] = {{0, 192}, {325, 135}, {460, 0}, {325, -135},
                                        {0, -192}, {-325, -135}, {-460, 0}, {-325, 135}};
    if (n == 34 || n == 49)
        for (int d = 0; d < 8; ++d) t[d] = n == 34 ? kWalk34[d] : kWalk49[d];
    // The acrobat pair's role-1 walk (its role 0 walks on 49).
    constexpr MotionEntry kWalk45[8] = {{0, 128}, {217, 90}, {307, 0}, {217, -90},
                                        {0, -128}, {-217, -90}, {-307, 0}, {-217, 90}};
    if (n == 45)
        for (int d = 0; d < 8; ++d) t[d] = kWalk45[d];
    // The floating arena boss's walks.
    constexpr MotionEntry kWalk50[8] = {{0, 266}, {452, 188}, {640, 0}, {452, -188},
                                        {0, -266}, {-452, -188}, {-640, 0}, {-452, 188}};
    if (n == 50)
        for (int d = 0; d < 8; ++d) t[d] = kWalk50[d];
    return t;
}

template <int N, Table (*Make)(int), size_t... I>
constexpr std::array<Table, N> make_set(std::index_sequence<I...>) {
    return {Make(static_cast<int>(I))...};
}

constexpr std::array<Table, kMotionTablesA> kTablesA =
    make_set<kMotionTablesA, set_a_table>(std::make_index_sequence<kMotionTablesA>());
constexpr std::array<Table, kMotionTablesB> kTablesB =
    make_set<kMotionTablesB, set_b_table>(std::make_index_sequence<kMotionTablesB>());

template <size_t N, size_t... I>
constexpr std::array<const MotionEntry*, N> addresses(const std::array<Table, N>& set,
                                                      std::index_sequence<I...>) {
    return {set[I].data()...};
}

}  // namespace

constexpr std::array<const MotionEntry*, kMotionTablesA> kMotionSetA =
    addresses(kTablesA, std::make_index_sequence<kMotionTablesA>());
constexpr std::array<const MotionEntry*, kMotionTablesB> kMotionSetB =
    addresses(kTablesB, std::make_index_sequence<kMotionTablesB>());

}  // namespace tallowmere
