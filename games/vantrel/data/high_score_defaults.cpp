/*
 * Supplies the built-in high-score entries and the fallback name as raw bytes, using one-letter
 * constants so that names stay readable in the tables.
 */
#include "games/vantrel/data/high_score_defaults.h"

namespace vantrel {

namespace {
// Letter codes: 'A' is 10.
constexpr uint8_t A = 10, B = 11, C = 12, D = 13, E = 14, F = 15, G = 16, H = 17, I = 18, J = 19, K = 20, L = 21,
                  N = 23, O = 24, S = 28, T = 29, U = 30, W = 32, Y = 34, _ = 48;
}  // namespace

// Ordered from highest to lowest; 0x00 0x03 0x50 0x00 reads as 35000. A name using M would first
// need its constant, 22, added above.
const uint8_t kDefaultScores[kDefaultScoreEntries][kDefaultScoreEntryBytes] = {
    {0x00, 0x04, 0x00, 0x00, A, C, E, _, _, _, _, _},
    {0x00, 0x03, 0x50, 0x00, B, L, U, E, _, _, _, _},
    {0x00, 0x03, 0x00, 0x00, C, L, O, U, D, _, _, _},
    {0x00, 0x02, 0x50, 0x00, D, E, L, T, A, _, _, _},
    {0x00, 0x02, 0x00, 0x00, E, A, G, L, E, _, _, _},
    {0x00, 0x00, 0x99, 0x99, F, A, L, C, O, N, _, _},
    {0x00, 0x00, 0x88, 0x88, G, U, L, L, _, _, _, _},
    {0x00, 0x00, 0x77, 0x77, H, A, W, K, _, _, _, _},
    {0x00, 0x00, 0x66, 0x66, I, B, I, S, _, _, _, _},
    {0x00, 0x00, 0x55, 0x55, J, A, Y, _, _, _, _, _},
};

// The blanks are written out because an omitted byte would become 0, the code of the digit 0.
const uint8_t kDefaultName[8] = {K, I, T, E, _, _, _, _};

}  // namespace vantrel
