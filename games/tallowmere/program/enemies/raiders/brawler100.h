// List-A type 100, the brawler of the later stages (list-A type 8 is the
// first stage's brawler). Made by `spawn_a_type100` (the timed wave
// controller's kind 4) or placed by a script, it enters by its kind: walking
// in, running in to throw, rising up, dropping from above onto a player, or
// riding in on a swooping grabber's passing form and jumping off at its
// drop-off point. It then picks a player no other enemy has claimed in the
// frame (`target_player_unclaimed`), walks at him in eight directions with a
// six-phase gait, strikes, jumps at him or hops back, and guards against a
// player who attacks; blows knock it down, a killing blow bursts it into
// pieces (at once one time in four), the capture blows turn it into an
// item. Its removal lowers its creator's count while the creator keeps its
// type.
#pragma once
#include <array>
#include <cstdint>

#include "games/tallowmere/program/enemies/object_run.h"

namespace tallowmere {

// The type handler (A0 = the slot, D7 = the runner's slot countdown; A0 and
// D7 kept).
void brawler100_update();
// A0 = the creator, D0-D2 = X, Y, Z words, D3 = the kind (low byte): a
// type-100 object from list A's upper half, else its lower half, with +54 =
// the kind, +72 = the creator's type word, long +88 = the creator, and the
// creator's word +92 raised by one; A1 = the slot and C clear, or C set and
// nothing made (no count) when both halves are full.
void spawn_a_type100();

namespace brawler100 {
constexpr uint16_t kType = 100;
constexpr uint16_t kCarrierType = 88;
constexpr uint32_t kind = 54;           // byte 0-4
constexpr uint32_t creator_type = 72;   // word
constexpr uint32_t creator = 88;        // long
constexpr uint32_t creator_count = 92;  // word of the creator
constexpr uint32_t target = 100;        // long: a player record; kind 4 riding: the carrier
constexpr uint32_t param = 104;         // word: the action's parameter and countdown; kind 4: drop-off offset
constexpr uint32_t action = 106;        // byte: bits 0-6 the action, bit 7 the target lies to the right
constexpr uint32_t gait = 107;          // byte: the walk's double speed, the jump's kind
constexpr uint32_t strike_wait = 108;   // byte: the strike's cool-down
constexpr uint32_t flash = 109;         // byte
constexpr uint32_t blocks = 110;        // byte: blows blocked in this guard
constexpr uint32_t guard_wait = 111;    // byte: the guard's cool-down
constexpr uint32_t pause = 112;         // byte: after the current strike
constexpr uint8_t kFacingRight = 0x20;  // +46 while it moves toward increasing X
constexpr uint8_t kLateStage = 11;      // the stage byte from which the late tables hold
constexpr uint16_t kDropTable = 13, kDefeatCode = 0x20;

enum SubState : uint8_t { kDecide = 0, kWait = 2, kWalk = 4, kJump = 6, kStrike = 8, kGuard = 10, kRunIn = 12 };

struct ActionRecord {
    uint8_t sub_state;
    uint16_t parameter;
    uint8_t direction;  // for a target on the left; mirrored (8 - d) & 7
};
extern const std::array<ActionRecord, 19> kActions;
// 9 rows (distance class x 48 + depth class x 16) of 16 random columns, by
// the stage's tables (0 early, 1 late).
extern const std::array<std::array<uint8_t, 144>, 2> kChoices;
// The number of the 16 random values that say yes, by difficulty / 2; the
// yes-values are the last ones of a row.
extern const std::array<std::array<uint8_t, 8>, 2> kGuardYes;
extern const std::array<std::array<uint8_t, 8>, 2> kStrikeYes;
extern const std::array<int16_t, 8> kDropFall;  // kind 3's fall pull by difficulty / 2
// The six walk phases' displacements (x, depth; 1/256 pixel) for directions
// 0-3; direction d + 4 is the negation of d.
struct Step {
    int16_t dx, dz;
};
extern const std::array<std::array<Step, 4>, 6> kGait;

// What the two sources share (the brawler in `me`).
bool late_stage();
int walk_set();  // the walk set of the stage's variant
// The walk set's sequence 0: standing.
void stand_pose(const ObjectRun& me);
// To decide: sub-state 0 with its steps cleared, +70 = 0, standing.
void decide(const ObjectRun& me);
// The reach test on the three players (it may switch to a strike or a
// guard); true when it switched.
bool reach_test(const ObjectRun& me);
// The reach test's place and depth test for one player.
bool in_reach(const ObjectRun& me, uint32_t p);
// The target in +100 when it names a player record, else 0.
uint32_t target_of(const ObjectRun& me);
// Faces a player: 0x20 when his X is at or right of its own.
void face(const ObjectRun& me, uint32_t p);
// The walk back in from the left edge: a quick walk of twelve steps toward
// increasing X with no target.
void walk_back_in(const ObjectRun& me);
// The decision (sub-state 0): the target, the action by distance, depth and
// four random bits, then the active frame again at once (true); with no
// player active only the standing pose (false).
bool decision(const ObjectRun& me);
// The actions of state 2 by sub-state: true when the routine was started
// again in this frame (the decision), which ends the frame's pass.
bool sub_state_run(const ObjectRun& me);
void airborne(const ObjectRun& me);
void blow_reaction(const ObjectRun& me);
void knocked_down(const ObjectRun& me);
void removal(const ObjectRun& me);
// The active frame of state 2 (its decision runs it again at once).
void active_frame(const ObjectRun& me);
}  // namespace brawler100

}  // namespace tallowmere
