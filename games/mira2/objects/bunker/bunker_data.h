// The bunker's, the decorations', the hint signs' and the shared script
// calls' kinds and scripts (our own data: the pictures, scripts and offset
// tables are the game's to choose), laid out in the world segment's script
// blocks (segments/world_ids.h).
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/engine/routines.h"

namespace mira2 {

// Where the scripts start in their blocks (byte offsets).
constexpr uint32_t kBunkerPictureScript[2] = {0, 16};
constexpr uint32_t kBunkerEndScript = 32;
constexpr uint32_t kBunkerDestructionScript = 34;
constexpr int kGunSectorScripts = 10;     // idle scripts from the sector's first direction
constexpr uint32_t kGunScriptBytes = 16;  // entry i at i * 16; the firing ones 10 entries further
constexpr uint32_t kGunBurntScript = 2 * kGunSectorScripts * kGunScriptBytes;
constexpr uint32_t kDecorationScript[2] = {0, 26};
constexpr uint32_t kHintScriptBytes = 32;  // sign n's script at (n - 1) * 32
constexpr uint32_t kWadingScript = 0;
constexpr uint32_t kSound39Script[2] = {26, 48};
constexpr int kWalkDirections = 8;        // a table's script for direction / 4
constexpr uint32_t kWalkScriptBytes = 26;  // table t, entry k at (8 t + k) * 26

extern const ObjectDescriptor bunker_kinds[2];
extern const ObjectDescriptor gun_kinds[2];
extern const ObjectDescriptor burst_kind;
extern const ObjectDescriptor decoration_kinds[2];
extern const ObjectDescriptor hint_sign_kinds[5];

// The world segment's script blocks, by WorldScriptBlock.
extern const ScriptBlock world_script_blocks[];
extern const uint32_t world_script_block_count;

// A unit step of direction d (0-31), 16 pixels long, rounded.
void direction_step16(int d, int& dx, int& dy);

}  // namespace mira2
