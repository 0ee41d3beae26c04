// The fly-in's and the earthquake's data (our own): the objects' kind and
// scripts, the aircraft's map point and poses, the pieces' places, the
// figures' drop scripts by player combination, the engine glow's palettes.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/opening/fly_in.h"

namespace mira2 {

extern const ObjectDescriptor fly_in_kind;
extern const ObjectDescriptor quake_kind;
ScriptPos fly_in_script(uint32_t block);

constexpr int32_t kAircraftMapX = 1288, kAircraftMapY = 144;
constexpr int32_t kDoorMapX = 1222, kDoorMapY = 125;
constexpr int32_t kTailMapX = 1200, kTailMapY = 128;
constexpr int32_t kAircraftPoses = 3;
// The nine parts' offsets from the aircraft, by pose.
extern const StartPoint aircraft_poses[kAircraftPoses][kPartCount];
extern const StartPoint piece_places[kPieceCount];
extern const ScriptPos figure_drop_scripts[10];
constexpr uint16_t kGlowPaletteOdd = 6, kGlowPaletteEven = 7;

// The quake's end: the fixed map point it moves to, the stamp's offset.
constexpr int32_t kQuakeEndMapX = 2724, kQuakeEndMapY = 224;
constexpr int32_t kQuakeStampOffset = 224 << 16;  // (224, 0)
constexpr int32_t kQuakeStartX = 336;             // it shakes once left of this

}  // namespace mira2
