/*
 * Keeps the highest score readings per player during a play and turns them at its end into a table
 * place, a milestone and part of the coin awards. UpdateBest and UpdateBestTable file readings
 * under the system data's localPlayer, while the end-of-play rules read them back under the
 * recorder's playerAtStart. ComputePlace writes its findings into the shared recorder and
 * GetResult pays coins from there, so ComputePlace has to run first.
 */
#include "shell/save/result_evaluator.h"

#include <algorithm>

#include "shell/platform/game_interface.h"
#include "shell/platform/settings_store.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"

namespace {

SystemDataRef g_system_data;
PlayRecorderRef g_recorder;

constexpr uint32_t kMilestones[] = {10000000, 1000000, 100000, 10000, 1000};
constexpr int32_t kUnranked = 10;  // stands for "not in the table" when places are compared
constexpr int32_t kLastPlace = 5;

bool valid_player(int32_t p) { return p >= 0 && p < kPlayerCount; }

// The system data's localPlayer as an index of best[], or -1 outside 0..2.
int32_t local_player() {
    const int32_t p = g_system_data->localPlayer;
    return p >= 0 && p < kPlayerCount ? p : -1;
}

}  // namespace

void CResultEvaluator::Begin() {}

uint32_t CResultEvaluator::parse_score() { return 0; }

uint32_t CResultEvaluator::parse_rankscore() { return parse_score(); }

uint32_t CResultEvaluator::GetResult(uint32_t* coins) {
    const CPlayRecorder& r = *g_recorder;
    coins[kCoinMilestone] = MilestoneCoins(r.milestoneNumber);
    coins[kCoinPlace] = PlaceCoins(r.place);
    coins[kCoinLevel] = LevelCoins(r.gameLevel);
    coins[kCoinCleared] = r.cleared ? 1000 : 0;
    // Both flags start out as 1 in the recorder, so without the cleared test a play given up early
    // could earn these awards too.
    coins[kCoinNoContinue] = r.cleared && r.noContinue ? 100000 : 0;
    coins[kCoinNoMiss] = r.cleared && r.noMiss ? 500000 : 0;
    // Half a coin a press, rounded down: 7 presses pay 3.
    coins[kCoinPresses] = std::min(static_cast<uint32_t>(static_cast<double>(r.presses) * 0.5), kRecorderCoinCap);
    return coins[kCoinLevel];
}

int32_t CResultEvaluator::MilestoneNumber() {
    const int32_t p = g_recorder->playerAtStart;
    const uint32_t v = valid_player(p) ? best[p] : 0;
    // Zero is divisible by every milestone and would otherwise count as 10000000.
    if (v == 0) return 0;
    // Largest first, so the first hit is the answer: 250000 fails the first three and stops at
    // 10000.
    for (uint32_t m : kMilestones)
        if (v % m == 0) return static_cast<int32_t>(m);
    return 0;
}

// The table row is the recorder's game level. A level outside the table's
// three rows (a damaged play record can bring one) ranks nowhere rather than
// reading past the exported table.
int32_t CResultEvaluator::RankInTable(int32_t player) {
    const int32_t level = g_recorder->gameLevel;
    if (!valid_player(player) || level < 0 || level >= kHighScoreLevels) return 0;
    uint8_t table[kHighScoreExportSize];
    settings_export_high_scores(table);
    for (int32_t i = 0; i < kHighScoreEntries; ++i) {
        const uint8_t* entry = table + (level * kHighScoreEntries + i) * kHighScoreEntrySize;
        double sum = 0;
        double unit = 10000000;
        // Each byte is one decimal digit, highest first: 0 0 1 2 0 0 0 0 makes 120000.
        for (int k = 0; k < kHighScoreDigits; ++k, unit /= 10) sum += entry[k] * unit;
        // An equal score takes the entry's own place, not the one below it.
        if (static_cast<uint32_t>(sum) <= bestTable[player]) return i + 1;
    }
    return 0;
}

void CResultEvaluator::ComputePlace() {
    CPlayRecorder& r = *g_recorder;
    const int32_t p = r.playerAtStart;
    if (!valid_player(p)) {
        r.bestScore = 0;
        r.milestoneNumber = 0;
        r.place = 0;
        return;
    }
    r.bestScore = static_cast<int32_t>(best[p]);
    r.milestoneNumber = MilestoneNumber();
    int32_t rank[kPlayerCount];
    for (int32_t i = 0; i < kPlayerCount; ++i) {
        rank[i] = RankInTable(i);
        // Left at 0, an unranked player would compare as better than first place.
        if (rank[i] == 0) rank[i] = kUnranked;
    }
    int32_t ahead = 0;
    // A player ahead in the table, or level there with a higher best score, pushes p down by one.
    // Two players at 2 come out as 2 and 3, or both as 2 when their best scores are equal.
    for (int32_t j = 0; j < kPlayerCount; ++j)
        if (j != p && (rank[j] < rank[p] || (rank[j] == rank[p] && best[p] < best[j]))) ++ahead;
    const int32_t place = rank[p] + ahead;
    // Being pushed past fifth loses the place: 5 with one player ahead gives 6, stored as 0.
    r.place = place > kLastPlace ? 0 : place;
}

uint32_t CResultEvaluator::MilestoneCoins(int32_t milestone) {
    switch (milestone) {
    case 1000: return 1000;
    case 10000: return 10000;
    case 100000: return 30000;
    case 1000000: return 50000;
    case 10000000: return 100000;
    default: return 0;
    }
}

uint32_t CResultEvaluator::PlaceCoins(int32_t place) {
    switch (place) {
    case 1: return 1000;
    case 2: return 500;
    case 3: return 300;
    case 4: return 200;
    case 5: return 100;
    default: return 0;
    }
}

uint32_t CResultEvaluator::LevelCoins(int32_t level) {
    switch (level) {
    case 0: return 100;
    case 1: return 1000;
    case 2: return 100;
    default: return 0;
    }
}

void CResultEvaluator::UpdateBest() {
    const int32_t p = local_player();
    if (p >= 0) best[p] = std::max(best[p], parse_score());
}

void CResultEvaluator::UpdateBestTable() {
    const int32_t p = local_player();
    if (p >= 0) bestTable[p] = std::max(bestTable[p], parse_rankscore());
}
