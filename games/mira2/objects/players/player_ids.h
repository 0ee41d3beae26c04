// The ids of the players group's routines and scripts in its segment of the
// routine tables (segments/players.cpp).
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/routines.h"

namespace mira2 {

// Script call routines.
enum PlayerCallIndex : uint32_t {
    kCallPickGroundFrames,
    kCallPlayerOut,
    kCallSceneSlotRelease,
    kCallShadowStep,
    kPlayerCallCount,
};
// Script blocks.
enum PlayerBlockIndex : uint32_t {
    kBlockPlayerScripts,
    kBlockShadowScripts,
    kPlayerBlockCount,
};

constexpr uint32_t player_call_id(uint32_t index) { return routine_id(kSegmentPlayers, index); }
constexpr uint32_t player_block_id(uint32_t index) { return routine_id(kSegmentPlayers, index); }

}  // namespace mira2
