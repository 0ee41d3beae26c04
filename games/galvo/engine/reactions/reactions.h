// The hit reactions of the current fighter: the entry that latches a blow's
// reaction and gathers its stun, the stun and dizzy logic, the velocity sets
// of knock-downs and throws, and the choice of the round-end action.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// The stun points of the current blow under the WEXA and GALVO rules.
extern int16_t stun_add;

void reaction_enter(int16_t vitality);
// The knock-out action (phase 2) of a reaction type; 0 past the table.
uint8_t reaction_knockout_action(uint8_t reaction);
void stun_gain();
void stun_check();
void dizzy_start();
// At a knock-down's end: a pending dizziness starts its timer and its stars.
void dizzy_check();
// The mash of one frame of dizziness, added to `mash`.
void dizzy_mash();

// The fly, bounce and slide sets of a knock-down (kind 1, 2, 4 or 8) and of a
// throw (kind 0 to 7).
void knockdown_setup(uint8_t kind);
void thrown_setup(uint8_t kind);
// One frame of the flight by `substep` (0 lift-off, 1 hit stop, 2 fly with
// one wall contact, 3 landed, 4 bounce, 5 slide); `flying` clears at its end.
// The thrown form lifts off with airborne -2 and applies the pending damage at
// a wall and at the landing (a heavy landing shakes the screen).
void knockdown_flight_step();
// One frame of a flight's movement under the wall rule (the trip and the air
// hit fly with it too): the landing, a wall frame, or still flying.
enum FlightMove : int32_t { kMoving = 0, kAtWall = 1, kLanded = 2 };
int32_t knockdown_flight_move();
// Whether the fighter touches the wall on its right (or left) side, and the
// attacker's push back by the fighter's push list while it is pinned there.
bool pinned(const FighterRecord& f, bool toward_right);
void attacker_push(FighterRecord& f, bool toward_right);
void thrown_flight_step();

// The steps after a flight: down (`count` frames, then the rising
// animation), rising (until a frame event: stand up, or go on dizzy), and
// dizziness (mashing 3 takes the rest of the animation frame off the timer).
void down_step();
void rising_step();
void dizzy_step();
// Action 10, thrown by `throw_kind` 0-7.
void thrown_run();

// The round is decided: action 8 (won) or 9 (lost, draw) and `round_end_kind`.
void round_end_enter();
// Actions 7 (hit reaction), 8 and 9 (round end), and phase 2 (knocked out).
void hit_reaction_run();
void round_end_run();
void fighter_out_routine();

}  // namespace galvo
