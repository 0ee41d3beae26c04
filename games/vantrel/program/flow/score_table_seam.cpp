// Placeholders of the high-score table until it is built.
#include "games/vantrel/program/flow/score_table.h"

namespace vantrel {

ScoreEntry high_scores[kScoreEntries] = {};
uint8_t top_score[kScoreDigits] = {};
uint8_t player_score[2][kScoreDigits] = {};

}  // namespace vantrel
