// The tables of the hit reactions: the routine family, animation and
// knock-out action of every reaction type, the shake and push lists, the
// get-up and dizzy durations, the computer's dizzy mashing and the stun
// tables of the three rules editions.
#pragma once
#include <cstdint>

namespace galvo {

// Reaction types run 0 to 20; a type past 20 is taken as type 0.
constexpr int kReactionTypes = 21;
enum class ReactionFamily : uint8_t { knock_back, trip, air_hit, knockdown, knock_back_start };
extern const ReactionFamily kReactionFamily[kReactionTypes];
// The kind of knock-down by type (1, 2, 4 or 8; 0 for the other families).
extern const uint8_t kKnockdownKind[kReactionTypes];
extern const uint8_t kReactionAnim[kReactionTypes];
extern const uint8_t kKnockOutAction[kReactionTypes];
uint8_t reaction_row(int32_t type);  // the type's row, 0 for types past the tables

constexpr int8_t kShakeEnd = 17, kPushEnd = -1;
extern const int8_t kShakeList[15];
extern const int8_t* const kPushLists[3];
extern const uint8_t kDustStrength[3];

extern const uint8_t kGetUpDelay[32];
extern const uint8_t kDizzyDuration[32];
extern const uint8_t kDizzyMashStrength[12];
extern const uint32_t kDizzyMashMask[32];

struct StunPair {
    int16_t points, frames;
};
extern const StunPair kStunByStrengthQz3[3];
extern const StunPair kStunByStrength[3];
extern const StunPair kStunStandingHit[3];
constexpr StunPair kStunStandingHitQz3 = {15, 50};
constexpr StunPair kStunTrip = {8, 130};
extern const StunPair kStunByIdQz3[4];
constexpr StunPair kStunByIdQz3Late = {8, 120};
extern const StunPair kStunById[22];  // WEXA: the first 16; GALVO: all 22
extern const int8_t kStunAdjust[32];
extern const uint8_t kExtraStun[32];  // characters 7 and 11

}  // namespace galvo
