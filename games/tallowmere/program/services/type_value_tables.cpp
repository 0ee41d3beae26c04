// The vitality and attack tables by object type. The game's rows: vitality of
// type 0 (400 to 560 for one player, 560 to 920 for two, 760 to 1280 for
// three), types 1 (80, and 90 in the last column) and 2 (120), type 3 (320),
// type 4 (the parrying boss's), types 7 to 9 (14, 30, 60 to 80 everywhere),
// types 10, 23 and 24 (the grappler's), type 11 (320 to 560), type 13 (34 to
// 48 for any number of players), type 16 (the dropping boss's), type 19 (the
// floating arena boss's), type 25 (10, and 20 from difficulty 10 on) and
// type 27 (7000 to 9800, 10000 to 16000, 16000 to 22000); attack of types 0
// (32, 33, 33, 34, 34, 35, 35, 36), 1, 2, 37 to 39 and 80, types 7 and 8 (the
// parrying boss's), 3-6, 81 and 82 (the grappler's), 57-62 (the acrobat's),
// 31 (the dropping boss's), 65 (38 to 44) and 78 (the floating arena boss's
// wind-up: 70 to 44 for one player, 60 to 30 for two, 40 to 20 for three).
// The others are our own: they grow with the type, the players and the
// column, the attacks equal for every number of players.
#include <cstddef>

#include "games/tallowmere/program/services/object_services.h"

namespace tallowmere {

namespace {

// Eight columns from first to last, evenly.
constexpr void row_fill(std::array<int16_t, kVitalityTypes * 24>& t, int type, int row, int first, int last) {
    for (int c = 0; c < 8; ++c) t[static_cast<std::size_t>(type * 24 + row * 8 + c)] = static_cast<int16_t>(first + (last - first) * c / 7);
}

constexpr std::array<int16_t, kVitalityTypes * 24> make_vitality() {
    std::array<int16_t, kVitalityTypes * 24> t{};
    for (int type = 0; type < kVitalityTypes; ++type) {
        const int base = 40 + 24 * type;
        for (int row = 0; row < 3; ++row) row_fill(t, type, row, base * (2 + row) / 2, base * (2 + row) * 7 / 10);
    }
    row_fill(t, 0, 0, 400, 560);
    row_fill(t, 0, 1, 560, 920);
    row_fill(t, 0, 2, 760, 1280);
    for (int row = 0; row < 3; ++row) {
        row_fill(t, 1, row, 80, 80);
        t[static_cast<std::size_t>(1 * 24 + row * 8 + 7)] = 90;
        row_fill(t, 2, row, 120, 120);
        row_fill(t, 7, row, 14, 14);
        row_fill(t, 3, row, 320, 320);
        row_fill(t, 8, row, 30, 30);
        constexpr int16_t kType9[8] = {60, 60, 70, 70, 70, 70, 70, 80};
        for (int c = 0; c < 8; ++c) t[static_cast<std::size_t>(9 * 24 + row * 8 + c)] = kType9[c];
        row_fill(t, 13, row, 34, 48);
    }
    constexpr int16_t kType11[3][8] = {{320, 360, 360, 400, 400, 440, 440, 480},
                                       {360, 400, 400, 440, 440, 480, 480, 520},
                                       {400, 400, 440, 480, 480, 520, 520, 560}};
    for (int row = 0; row < 3; ++row)
        for (int c = 0; c < 8; ++c) t[static_cast<std::size_t>(11 * 24 + row * 8 + c)] = kType11[row][c];
    // The grappler's, the same at every difficulty and player count.
    for (int row = 0; row < 3; ++row) {
        row_fill(t, 10, row, 90, 90);
        row_fill(t, 23, row, 60, 60);
        row_fill(t, 24, row, 100, 100);
    }
    // The parrying boss's (type 4) and the dropping boss's (type 16).
    constexpr int16_t kType4[3][8] = {{800, 1000, 1000, 1200, 1200, 1200, 1400, 1600},
                                      {1200, 1400, 1400, 1600, 1600, 1800, 1800, 2000},
                                      {1800, 2000, 2200, 2400, 2400, 2600, 2600, 3000}};
    constexpr int16_t kType16[3][8] = {{680, 720, 720, 780, 800, 880, 920, 1000},
                                       {800, 920, 1000, 1400, 1400, 1600, 1800, 2000},
                                       {1400, 1600, 1800, 2000, 2200, 2400, 2600, 2800}};
    const auto rows_set = [&t](int type, const int16_t (&rows)[3][8]) {
        for (int row = 0; row < 3; ++row)
            for (int c = 0; c < 8; ++c) t[static_cast<std::size_t>(type * 24 + row * 8 + c)] = rows[row][c];
    };
    rows_set(4, kType4);
    rows_set(16, kType16);
    // The swooping grabber's (type 25: 10 up to difficulty 9, then 20, any
    // number of players).
    for (int row = 0; row < 3; ++row)
        for (int c = 0; c < 8; ++c) t[static_cast<std::size_t>(25 * 24 + row * 8 + c)] = c < 5 ? 10 : 20;
    // Ours: the type-100 brawler's (28 early stages, 29 late) and the
    // striding boss's (6 the boss, 26 its copies).
    constexpr int16_t kType28[3][8] = {{40, 40, 44, 44, 48, 48, 52, 56},
                                       {48, 48, 52, 52, 56, 56, 60, 64},
                                       {56, 56, 60, 60, 64, 64, 68, 72}};
    constexpr int16_t kType29[3][8] = {{56, 56, 60, 60, 64, 64, 68, 72},
                                       {64, 64, 68, 68, 72, 72, 76, 80},
                                       {72, 72, 76, 76, 80, 80, 84, 88}};
    constexpr int16_t kType6[3][8] = {{480, 520, 560, 600, 640, 680, 720, 800},
                                      {640, 680, 720, 800, 840, 880, 960, 1040},
                                      {800, 880, 960, 1040, 1120, 1200, 1280, 1360}};
    constexpr int16_t kType26[3][8] = {{120, 120, 130, 130, 140, 140, 150, 160},
                                       {150, 150, 160, 160, 170, 170, 180, 190},
                                       {180, 180, 190, 190, 200, 200, 210, 220}};
    // The floating arena boss's (type 19).
    constexpr int16_t kType19[3][8] = {{1600, 1800, 1800, 2000, 2200, 2200, 2400, 2600},
                                       {2400, 2600, 2800, 3000, 3000, 3200, 3400, 3600},
                                       {3200, 3400, 3600, 3800, 4000, 4000, 4200, 4400}};
    rows_set(19, kType19);
    rows_set(28, kType28);
    rows_set(29, kType29);
    rows_set(6, kType6);
    rows_set(26, kType26);
    row_fill(t, 27, 0, 7000, 9800);
    row_fill(t, 27, 1, 10000, 16000);
    row_fill(t, 27, 2, 16000, 22000);
    return t;
}

constexpr std::array<int16_t, kAttackTypes * 24> make_attack() {
    std::array<int16_t, kAttackTypes * 24> t{};
    constexpr int16_t kGiven[7][8] = {{32, 33, 33, 34, 34, 35, 35, 36},
                                      {33, 34, 35, 36, 37, 38, 39, 42},
                                      {36, 37, 38, 39, 40, 41, 42, 44},
                                      {38, 39, 40, 41, 43, 43, 44, 46},
                                      {15, 16, 16, 17, 18, 19, 20, 22},
                                      {22, 23, 24, 24, 25, 26, 27, 29},
                                      {26, 27, 28, 29, 30, 31, 32, 34}};
    for (int type = 0; type < kAttackTypes; ++type) {
        const int given = type <= 2 ? type : type == 80 ? 3 : type >= 37 && type <= 39 ? type - 33 : -1;
        for (int row = 0; row < 3; ++row)
            for (int c = 0; c < 8; ++c)
                t[static_cast<std::size_t>(type * 24 + row * 8 + c)] =
                    given >= 0 ? kGiven[given][c] : static_cast<int16_t>(24 + (type * 7) % 30 + c);
    }
    // The grappler's (types 3-6, 81, 82) and the acrobat's (57-62).
    struct Given {
        int type;
        int16_t values[8];
    };
    constexpr Given kMore[] = {
        {3, {34, 34, 35, 35, 36, 36, 37, 38}},  {4, {36, 36, 37, 37, 38, 38, 39, 40}},
        {5, {36, 36, 37, 37, 38, 38, 39, 40}},  {6, {38, 38, 39, 39, 40, 40, 41, 42}},
        {81, {38, 38, 39, 40, 41, 42, 43, 44}}, {82, {40, 40, 41, 42, 43, 44, 45, 46}},
        {57, {25, 26, 27, 28, 28, 29, 30, 32}}, {58, {26, 28, 29, 30, 31, 32, 33, 34}},
        {59, {27, 28, 29, 30, 30, 31, 32, 33}}, {60, {44, 46, 47, 48, 48, 49, 50, 52}},
        {61, {46, 48, 49, 50, 50, 51, 52, 54}}, {62, {48, 49, 50, 51, 51, 52, 53, 54}},
        {31, {42, 43, 44, 44, 45, 45, 46, 47}},  // the dropping boss's snatch
        // The parrying boss's strike (7) and jump (8).
        {7, {38, 38, 39, 39, 40, 40, 41, 42}},  {8, {39, 39, 40, 40, 41, 41, 42, 43}},
        // The attached striker's (65); ours: the type-100 brawler's strikes
        // (50 early, 53 early carried in, 67 late) and its diving attacks (51,
        // 54, 68).
        {65, {38, 38, 40, 40, 42, 42, 42, 44}},
        {50, {20, 21, 22, 23, 24, 25, 26, 28}}, {53, {22, 23, 24, 25, 26, 27, 28, 30}},
        {67, {26, 27, 28, 29, 30, 31, 32, 34}}, {51, {22, 23, 24, 25, 26, 27, 28, 30}},
        {54, {24, 25, 26, 27, 28, 29, 30, 32}}, {68, {28, 29, 30, 31, 32, 33, 34, 36}},
    };
    // The floating arena boss's wind-up lengths (78), by players.
    constexpr int16_t kType78[3][8] = {{70, 65, 60, 55, 50, 48, 46, 44},
                                       {60, 55, 50, 45, 42, 40, 35, 30},
                                       {40, 38, 35, 30, 28, 25, 22, 20}};
    for (int row = 0; row < 3; ++row)
        for (int c = 0; c < 8; ++c) t[static_cast<std::size_t>(78 * 24 + row * 8 + c)] = kType78[row][c];
    for (const Given& g : kMore)
        for (int row = 0; row < 3; ++row)
            for (int c = 0; c < 8; ++c) t[static_cast<std::size_t>(g.type * 24 + row * 8 + c)] = g.values[c];
    return t;
}

}  // namespace

constexpr std::array<int16_t, kVitalityTypes * 24> kVitalityTable = make_vitality();
constexpr std::array<int16_t, kAttackTypes * 24> kAttackTable = make_attack();

}  // namespace tallowmere
