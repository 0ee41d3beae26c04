/*
 * Holds the constant data that steers the hit reactions. A reaction type becomes a row through
 * reaction_row, and that one row selects the family, knock-down kind, animation and knock-out
 * action, so the four type tables must stay aligned. The shake and push lists are walked by
 * pointer, one entry at a time, up to an end marker. Other tables have 32 entries, which lets a
 * random number masked with 31 index them without a range check.
 */
#include "games/galvo/engine/reactions/reaction_tables.h"

#include "games/galvo/engine/reactions/reactions.h"

namespace galvo {

using F = ReactionFamily;

// Types 18 and 19 knock back; 20 only starts a knock-back.
const ReactionFamily kReactionFamily[kReactionTypes] = {
    F::knock_back, F::knock_back, F::knock_back, F::knock_back, F::knock_back, F::knock_back, F::knock_back,
    F::trip,       F::air_hit,    F::knockdown,  F::knock_back, F::knock_back, F::knockdown,  F::knockdown,
    F::knockdown,  F::knockdown,  F::knock_back, F::knockdown,  F::knock_back, F::knock_back, F::knock_back_start};
// Nonzero exactly for the types whose family is knockdown: 9, 12, 13, 14, 15 and 17. A type moved
// into or out of that family needs its entry here changed too.
const uint8_t kKnockdownKind[kReactionTypes] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 2, 4, 8, 0, 1, 0, 0, 0};
// Type 20, a knock-back start, takes the knock-back animation of type 19.
const uint8_t kReactionAnim[kReactionTypes] = {13, 14, 14, 15, 16, 17, 14, 14, 14, 14, 13,
                                               14, 13, 13, 13, 13, 13, 13, 13, 14, 14};
// Types 18 to 20 knock back, and fall as the other knock-backs do.
const uint8_t kKnockOutAction[kReactionTypes] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 4, 5, 0, 6, 0, 0, 0};

// Negative types also go to row 0, so the result can index each table of kReactionTypes entries.
uint8_t reaction_row(int32_t type) { return type >= 0 && type < kReactionTypes ? uint8_t(type) : 0; }

uint8_t reaction_knockout_action(uint8_t reaction) { return kKnockOutAction[reaction_row(reaction)]; }

// The 14 offsets add up to 0, so a shake that runs to its end leaves the fighter where it was
// drawn before. The end marker 17 can't be used as an offset.
const int8_t kShakeList[15] = {2, -2, 2, -2, 2, -2, 1, -1, 1, -1, 1, -1, 1, -1, kShakeEnd};
namespace {
// Moves 30 pixels over 11 entries. Entries must not be -1, which is the end marker; the direction
// is applied by the code that reads the list.
constexpr int8_t kPush0[] = {4, 4, 4, 4, 3, 3, 3, 2, 1, 1, 1, kPushEnd};
// Moves 54 pixels over 16 entries. The knock-down setups take this list whatever the strength.
constexpr int8_t kPush1[] = {6, 6, 6, 5, 5, 5, 4, 4, 3, 3, 2, 1, 1, 1, 1, 1, kPushEnd};
// Moves 78 pixels over 20 entries, with a long tail of single pixels.
constexpr int8_t kPush2[] = {8, 8, 8, 7, 7, 7, 6, 5, 5, 4, 3, 2, 1, 1, 1, 1, 1, 1, 1, 1, kPushEnd};
}  // namespace
const int8_t* const kPushLists[3] = {kPush0, kPush1, kPush2};
const uint8_t kDustStrength[3] = {16, 21, 24};

// Values run from 1 to 29, so the casts to int8_t keep them intact. Two of the 32 entries are 1,
// an almost immediate recovery.
const uint8_t kGetUpDelay[32] = {15, 11, 13, 17, 21, 15, 25, 13, 27, 23, 19, 21, 12, 25, 1,  17,
                                 13, 21, 14, 29, 23, 11, 15, 19, 17, 12, 25, 19, 14, 1,  23, 14};
// Durations run from 60 to 210; the largest don't fit an int8_t, so they need a wider timer.
const uint8_t kDizzyDuration[32] = {60,  90,  120, 180, 60,  90,  150, 180, 150, 180, 150,
                                    210, 150, 120, 210, 120, 90,  60,  210, 120, 90,  180,
                                    150, 60,  150, 120, 150, 210, 150, 90,  180, 150};
const uint8_t kDizzyMashStrength[12] = {2, 2, 1, 2, 2, 1, 3, 1, 3, 2, 1, 1};
const uint32_t kDizzyMashMask[32] = {
    0x00000000, 0x00000000, 0x00008000, 0x00400000, 0x00002000, 0x04000200, 0x00100100, 0x00400040,
    0x40080002, 0x08008020, 0x00800402, 0x41002010, 0x08208100, 0x20040808, 0x04204082, 0x81020820,
    0x04082104, 0x500A0280, 0x21010910, 0x82120284, 0x41281021, 0x00000000, 0x24450142, 0x91109109,
    0x4848C522, 0x89504C49, 0xB2124652, 0x95912B22, 0x4E326935, 0xAAAAAAAB, 0xD74D966D, 0xF5777D53};

const StunPair kStunByStrengthQz3[3] = {{6, 40}, {11, 55}, {14, 80}};
const StunPair kStunByStrength[3] = {{4, 40}, {8, 60}, {14, 80}};
const StunPair kStunStandingHit[3] = {{4, 40}, {8, 50}, {14, 60}};
const StunPair kStunByIdQz3[4] = {{7, 80}, {7, 120}, {6, 120}, {6, 55}};
const StunPair kStunById[22] = {{7, 80},   {5, 120}, {6, 120}, {6, 55},   {3, 30},  {1, 60},  {5, 60},  {4, 50},
                                {9, 80},   {4, 130}, {31, 120}, {11, 120}, {8, 120}, {18, 140}, {8, 120}, {8, 120},
                                {23, 120}, {11, 120}, {8, 120}, {18, 140}, {8, 120}, {8, 120}};
// The entries lie between -3 and 3 and add up to 0, so evenly spread draws leave the average
// unchanged.
const int8_t kStunAdjust[32] = {1, -1, 2, 0,  1,  0, 0,  -2, 0,  1, -1, -2, 0,  0, 2, 0,
                                3, -3, -1, 0, 0,  1, 0,  1,  -1, 0, -2, 2,  -2, 2, 0, -1};
// Over the 32 entries, 16 give 1, five give 2, three give 3 and eight give 0.
const uint8_t kExtraStun[32] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                2, 2, 2, 2, 2, 3, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0};

}  // namespace galvo
