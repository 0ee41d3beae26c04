// The ending after the last stage: the game's end told to the shell, a scene
// with the surviving players' figures and scripted actors, a closing caption,
// then the staff roll (staff_roll.h) over two scrolling planes with actors
// moving over it; 301 frames after the roll's text has ended, every player
// still in the game is sent to the name entry and the task waits for ever.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

[[noreturn]] void ending_sequence();

// The actors' routines (the screens segment's handlers and script calls).
int ending_follower_step(GameObject& o);
int ending_wait_roll(GameObject& o);
int ending_wrap_down(GameObject& o);
int ending_pin_pair(GameObject& o);
int ending_bob_pair(GameObject& o);
void ending_actor_spawn_prop(GameObject& o, ScriptPos pos);
void ending_signal(GameObject& o, ScriptPos pos);

// Work bytes of the ending's actors: a follower's leader (a pool-A slot) and
// whether it walks; a group leader's two companions (pool-A slots) and its
// step of the bob table. A script kept in the work area's first four bytes
// (the waiting actors' final script); a follower's walking and standing
// scripts after it.
constexpr int kWorkLeader = 0, kWorkWalking = 1;
constexpr int kWorkCompanion1 = 0, kWorkCompanion2 = 1, kWorkBobStep = 2;
constexpr int kAreaScript = 0, kAreaWalkScript = 0, kAreaStandScript = 4;

// The fixed slot of the prop actor 753 sets up.
GameObject& ending_prop_slot();

}  // namespace mira2
