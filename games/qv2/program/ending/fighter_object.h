// The first edition's object type 45 of the ending: the fighter object.
#pragma once
#include <cstdint>

namespace galvo {

// Its two palettes of 16 colours (ours), into the sprites' rows 14 and 13
// (source rows 126 and 125).
constexpr int kFighterObjectRowA = 112 + 14, kFighterObjectRowB = 112 + 13;
extern const uint16_t fighter_object_colours[2][16];

// On the current effect object, tied to a fighter (its owner): its first
// frame takes the two palettes into their rows and uploads them, raises
// its set-up flag (the work area's toggle byte) and starts its
// animation; every frame it stands where its fighter stands, facing as it
// faces, animated and drawn. One owned by an object (the riser's rider) is
// the engine's rider; one owned by nothing is freed.
void ending_fighter_object();

// The credits' fights' pair: a fighter object (type 45) tied to each of
// the two fighters, spawned where it stands; and each fight frame the
// fighter objects run (the battle's effect table runs nothing of type 45).
constexpr uint8_t kFighterObjectType = 45;
void fighter_objects_spawn();
void fighter_objects_run();

}  // namespace galvo
