// The diving boss's tables (diving_boss.h).
#include <array>
#include <initializer_list>

#include "games/tallowmere/program/bosses/diving_boss.h"

namespace tallowmere {

namespace {

// One stretch of equal entries in a decision row: count is how many of the sixteen places the pair
// takes, and so its weight.
struct Run {
    uint8_t timer, code, count;
};
// Writes the runs out into sixteen pairs: {24, 2, 10} and {8, 3, 6} fill places 0 to 9 with {24,
// 2} and 10 to 15 with {8, 3}. Places past the sixteenth are dropped and places left over stay {0,
// 0}, so the counts of a row should add up to 16.
constexpr DiverRow row(std::initializer_list<Run> runs) {
    DiverRow r{};
    int i = 0;
    for (const Run& run : runs)
        for (int k = 0; k < run.count && i < 16; ++k) r.pairs[i++] = {run.timer, run.code};
    return r;
}

constexpr int16_t kVitality[2][3][8] = {
    {{1000, 1200, 1200, 1200, 1200, 1400, 1400, 1400},
     {1400, 1600, 1600, 1800, 1800, 1800, 2000, 2200},
     {1800, 2000, 2000, 2000, 2200, 2200, 2400, 2400}},
    {{2400, 2600, 2600, 2800, 2800, 2800, 3000, 3200},
     {3000, 3200, 3400, 3400, 3600, 3600, 3800, 4000},
     {3600, 3800, 4000, 4200, 4400, 4600, 4800, 5000}}};
// Works the thresholds out of the vitality table, so a change there carries over by itself. A full
// vitality of 1000 gives 750, 500, 375, 125 and a closing 0; the 3/8 and 1/8 entries carry side
// 32.
constexpr std::array<DiverThreshold, kDiverGroups * 5> thresholds() {
    std::array<DiverThreshold, kDiverGroups * 5> t{};
    for (int v = 0; v < 2; ++v)
        for (int p = 0; p < 3; ++p)
            for (int d = 0; d < 8; ++d) {
                // The group number runs by variant, then players, then difficulty: variant 1,
                // players index 2, difficulty 3 gives 24 + 16 + 3 = 43, entries 215 to 219.
                const int g = 24 * v + 8 * p + d;
                const int full = kVitality[v][p][d];
                const DiverThreshold group[5] = {{static_cast<int16_t>(3 * full / 4), 0, 0},
                                                 {static_cast<int16_t>(full / 2), 0, 0},
                                                 {static_cast<int16_t>(3 * full / 8), 0, 32},
                                                 {static_cast<int16_t>(full / 8), 0, 32},
                                                 {0, 0, 0}};
                for (int k = 0; k < 5; ++k) t[5 * g + k] = group[k];
            }
    return t;
}

}  // namespace

// A reference to the table above, which has to be constexpr for thresholds(), so there is one copy
// of the numbers.
const int16_t (&kDiverVitality)[2][3][8] = kVitality;

// Byte offsets into kDiverThresholds: five entries of 4 bytes make 20 a group, so group 43 starts
// at 860. A change in the entry size or in the entries per group must be made here too.
const uint16_t kDiverGroupOffset[2][3][8] = {
    {{0, 20, 40, 60, 80, 100, 120, 140}, {160, 180, 200, 220, 240, 260, 280, 300}, {320, 340, 360, 380, 400, 420, 440, 460}},
    {{480, 500, 520, 540, 560, 580, 600, 620}, {640, 660, 680, 700, 720, 740, 760, 780}, {800, 820, 840, 860, 880, 900, 920, 940}}};

// In these rows and the ground rows, codes 0 to 7 come with a timer above 0 and codes from 8 up
// with a timer of 0. Each row's counts add up to 16.
const DiverRow kDiverFlight[2][12] = {
    {row({{24, 2, 10}, {8, 3, 6}}),
     row({{8, 1, 5}, {24, 2, 5}, {8, 3, 5}, {0, 8, 1}}),
     row({{8, 1, 6}, {24, 2, 10}}),
     row({{16, 2, 4}, {8, 3, 5}, {8, 4, 4}, {0, 13, 3}}),
     row({{8, 1, 4}, {16, 2, 4}, {8, 3, 4}, {0, 10, 4}}),
     row({{8, 0, 4}, {16, 1, 5}, {8, 2, 4}, {0, 13, 3}}),
     row({{8, 3, 4}, {8, 4, 4}, {8, 5, 4}, {0, 11, 2}, {0, 13, 2}}),
     row({{8, 0, 1}, {8, 1, 2}, {8, 2, 1}, {8, 3, 2}, {8, 4, 1}, {8, 6, 2}, {0, 9, 2}, {0, 10, 3}, {0, 13, 2}}),
     row({{8, 0, 4}, {8, 1, 4}, {8, 7, 4}, {0, 11, 2}, {0, 13, 2}}),
     row({{8, 4, 4}, {8, 5, 4}, {16, 6, 5}, {0, 11, 2}, {0, 13, 1}}),
     row({{8, 5, 2}, {16, 6, 4}, {8, 7, 2}, {0, 9, 2}, {0, 10, 2}, {0, 11, 2}, {0, 13, 2}}),
     row({{8, 0, 4}, {16, 6, 5}, {8, 7, 4}, {0, 11, 2}, {0, 13, 1}})},
    {row({{24, 2, 10}, {8, 3, 6}}),
     row({{8, 1, 4}, {24, 2, 7}, {8, 3, 4}, {0, 8, 1}}),
     row({{8, 1, 6}, {24, 2, 10}}),
     row({{16, 2, 4}, {8, 3, 5}, {8, 4, 4}, {0, 11, 1}, {0, 13, 2}}),
     row({{8, 1, 3}, {16, 2, 4}, {8, 3, 3}, {0, 9, 1}, {0, 10, 4}, {0, 11, 1}}),
     row({{8, 0, 4}, {16, 1, 5}, {8, 2, 4}, {0, 11, 1}, {0, 13, 2}}),
     row({{8, 3, 4}, {8, 4, 4}, {8, 5, 4}, {0, 9, 1}, {0, 11, 1}, {0, 13, 2}}),
     row({{8, 0, 1}, {8, 1, 2}, {8, 2, 1}, {8, 3, 2}, {8, 4, 1}, {8, 6, 2}, {0, 9, 4}, {0, 10, 3}}),
     row({{8, 0, 4}, {8, 1, 4}, {8, 7, 4}, {0, 9, 1}, {0, 11, 1}, {0, 13, 2}}),
     row({{8, 4, 4}, {8, 5, 4}, {16, 6, 5}, {0, 11, 1}, {0, 13, 2}}),
     row({{8, 5, 2}, {16, 6, 4}, {8, 7, 2}, {0, 9, 4}, {0, 10, 3}, {0, 11, 1}}),
     row({{8, 0, 4}, {16, 6, 5}, {8, 7, 4}, {0, 11, 1}, {0, 13, 2}})}};

const DiverRow kDiverGround[12] = {
    row({{24, 2, 10}, {8, 3, 4}, {12, 6, 2}}),
    row({{8, 1, 5}, {24, 2, 4}, {8, 3, 5}, {0, 8, 2}}),
    row({{16, 1, 4}, {24, 2, 10}, {12, 6, 2}}),
    row({{8, 2, 6}, {8, 3, 8}, {8, 4, 2}}),
    row({{8, 1, 3}, {16, 2, 4}, {8, 3, 3}, {0, 8, 6}}),
    row({{8, 0, 2}, {8, 1, 8}, {8, 2, 6}}),
    row({{8, 3, 4}, {8, 4, 7}, {8, 5, 4}, {0, 10, 1}}),
    row({{8, 1, 1}, {8, 3, 1}, {8, 6, 1}, {0, 8, 7}, {0, 9, 6}}),
    row({{8, 0, 7}, {8, 1, 4}, {8, 7, 4}, {0, 10, 1}}),
    row({{8, 4, 4}, {8, 5, 4}, {8, 6, 5}, {0, 8, 1}, {0, 10, 2}}),
    row({{8, 5, 1}, {8, 6, 2}, {8, 7, 1}, {0, 8, 6}, {0, 9, 6}}),
    row({{8, 0, 4}, {8, 6, 5}, {8, 7, 4}, {0, 8, 1}, {0, 10, 2}})};

const std::array<DiverThreshold, kDiverGroups * 5> kDiverThresholds = thresholds();

// Eight directions round an ellipse with half-axes 537 and 224; the diagonals are about 0.707 of
// both, 380 and 158. Entries four apart are each other's negatives.
const int16_t kDiverDriftSpeed[8][2] = {{0, 224}, {380, 158}, {537, 0}, {380, -158}, {0, -224}, {-380, -158}, {-537, 0}, {-380, 158}};
// A value's share is the number of times it stands in the row: 1 twice, 2 six times, 3 and 6 four
// times each.
const uint8_t kDiverFlightAnswer[16] = {1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 6, 6, 6, 6};
const uint8_t kDiverGroundAnswer[16] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2};
// One cosine turn in sixteen steps. The entries add up to 0, so a full round brings no net rise or
// fall; a change to one needs a matching change to its opposite.
const int16_t kDiverBob[16] = {256, 236, 180, 97, 0, -97, -180, -236, -256, -236, -180, -97, 0, 97, 180, 236};
// Added to the boss's height by carry(), one entry for each player class.
const int16_t kDiverCarryHeight[6] = {-48, -38, -44, -48, -28, 0};
const uint8_t kDiverEdgeAnswer[16] = {4, 4, 4, 4, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6};
const uint8_t kDiverEdgeWalk[8] = {6, 6, 6, 8, 8, 10, 10, 10};
const uint8_t kDiverBlowFrames[8] = {60, 60, 60, 60, 60, 60, 60, 90};
const int16_t kDiverRunDust[4] = {-16, -20, -24, -32};
const int16_t kDiverBlowDustX[4] = {16, 24, 32, 40};
const int16_t kDiverBlowDustZ[8] = {-24, -16, -8, 0, 8, 16, 24, 32};

// The two sides mirror each other: column 5 gives 768 from the left and -2432 from the right, and
// the two sizes add up to 3200 in each column.
int16_t diver_corner_speed(int column, bool from_left) {
    // A target off the visible width takes the nearest column.
    if (column < 0) column = 0;
    // With the limits at 0 and 23 the speed is at least 128 inwards. Column 24 from the right, or
    // -1 from the left, would give 0, and columns farther out would send the boss back off the
    // screen.
    if (column > 23) column = 23;
    return static_cast<int16_t>(from_left ? 128 * (column + 1) : -128 * (24 - column));
}

}  // namespace tallowmere
