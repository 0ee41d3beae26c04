// List-A type 40, the distance-keeping enemy: it circles its target player in
// short steps chosen by the distance to him, strikes at its strike distance,
// recoils from hits, roars and chases for a while after each hit it survives,
// turns into an item for the special attack kinds, and bursts into nine
// pieces when it dies. A list-F type-88 companion follows it and reads its
// mode word.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/enemies/enemy_kit.h"

namespace tallowmere {

// The type handler (A0 = the slot; A0 and D7 kept).
void spacer_run();

namespace spacer {
constexpr uint32_t timer = 96;        // byte, signed: step timer; the strike's flash count
constexpr uint32_t mirrored = 97;     // byte: 1 = the target lies at larger X
constexpr uint32_t was_hit = 98;      // byte: the next decision is the roar
constexpr uint32_t item_kind = 99;    // byte 0 or 3
constexpr uint32_t chase_left = 100;  // word, signed
constexpr uint32_t piece_rise = 102;  // word: 0, or 32 after a death during a strike
constexpr uint32_t mode = 104;        // long: the companion's mode word
constexpr uint16_t kType = 40, kCompanionType = 88;
}  // namespace spacer

enum SpacerStep : uint8_t { kSpacerWalkStep = 0, kSpacerRunOut = 2, kSpacerRoar = 4, kSpacerStrike = 6,
                            kSpacerCaught = 8, kSpacerChase = 10 };
enum SpacerHurt : uint8_t { kSpacerHit = 0, kSpacerRecoil = 2, kSpacerBurst = 4, kSpacerStrikeDeath = 6,
                            kSpacerItem = 8 };

// Step table: 9 rows (3 x X band + depth band) of 16 (timer, code) pairs;
// timer 0 strikes, code 8 stands. Chase start: 12 rows (3 x X band + depth
// band) of 16 starting directions.
using SpacerPair = kit::DecisionPair;
using SpacerStepRow = kit::DecisionRow;
struct SpacerStartRow {
    uint8_t directions[16];
};
extern const SpacerStepRow kSpacerSteps[9];
extern const SpacerStartRow kSpacerChaseStart[12];
extern const int16_t kSpacerPieceX[16];
extern const int16_t kSpacerPieceHeight[8];

}  // namespace tallowmere
