// The flame: while fire is held (and 40 frames after) a chain of up to ten
// segments grows from the player's muzzle, each following the one before it
// and turning toward its aim, so that the flame sways behind the player's aim.
#pragma once

#include "games/mira2/framework/state/player_state.h"
#include "games/mira2/objects/shots/player_shot.h"

namespace mira2 {

extern const ShotTemplate flame_template;

void weapon_flame_step(PlayerState& p, PlayerShot* shots);
// Segment 0 into the player's first record, unless that record is busy
// (then flame_on is cleared: no flame this frame).
void flame_spawn(PlayerState& p, PlayerShot* shots);

// Handlers: a segment's first two frames, its alternating step (follow
// every second frame, animate every frame), and its restart after a hit.
void flame_segment_step(PlayerShot& s);
void flame_segment_sway(PlayerShot& s);
void flame_segment_restart(PlayerShot& s);

// What a segment follows: the owning player for segment 0, the previous
// segment for the others; null when the owner field names neither.
PlayerState* flame_owner_player(const PlayerShot& s);
PlayerShot* flame_owner_shot(const PlayerShot& s);

}  // namespace mira2
