#include "shell/save/result_evaluator.h"

#include <algorithm>

#include "shell/save/system_data.h"

namespace {

SystemDataRef g_system_data;

// The system data's localPlayer as an index of best[], or -1 outside 0..2.
int32_t local_player() {
    const int32_t p = g_system_data->localPlayer;
    return p >= 0 && p < kPlayerCount ? p : -1;
}

}  // namespace

void CResultEvaluator::Begin() {}

uint32_t CResultEvaluator::parse_score() { return 0; }

uint32_t CResultEvaluator::parse_rankscore() { return parse_score(); }

// Placement in the table and the coin entries work on the play recorder's
// figures (player at start, game level, place, achievements); they are filled
// in together with the recorder. Until then they award nothing.
uint32_t CResultEvaluator::GetResult(uint32_t*) { return 0; }
int32_t CResultEvaluator::MilestoneNumber() { return 0; }
int32_t CResultEvaluator::RankInTable(int32_t) { return 0; }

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
