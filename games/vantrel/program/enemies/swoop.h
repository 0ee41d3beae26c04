// Swooping planes: the one-sprite enemies of family 1. They enter like path
// planes of types 3 and 4, then fly straight runs and swing toward the
// player with turn scripts chosen by how far away and in which quadrant the
// player is; some fly a timed run first, and some roll across instead.
//
// Their fields: counter 21 runs made, 23 and 24 the turn script's steps, 25
// the timed run's frames; b36 the script choice 0-8; family bits 0-1 the
// heading's kind, 2 turned toward the target, 3 timed run, 4 roller.
#pragma once
#include <cstdint>

#include "games/vantrel/program/enemies/objects.h"

namespace vantrel {

// State 0.
void swoop_start(int row);
// States 2 and 3 (after the body and shot tests).
void swoop_fly(EnemyObject& o);
// The turn toward the player at the end of a run.
void swoop_aim(EnemyObject& o);
// Starts a pair's script for the plane's quadrant.
void swoop_script(EnemyObject& o, int pair);
// Choice 0 or 8 with a pair.
void swoop_near(EnemyObject& o, int pair);
void swoop_far(EnemyObject& o, int pair);
void swoop_roll(EnemyObject& o);
void swoop_run(EnemyObject& o);
void swoop_turn_step(EnemyObject& o);

}  // namespace vantrel
