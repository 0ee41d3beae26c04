// The game interface's block: the shell's GameSettings, then the engine's
// option block, the high-score tables of the three game levels and the
// wireless record, as the shell saves them with its settings store (a
// stored format, 580 bytes).
#pragma once
#include <cstddef>
#include <cstdint>

#include "games/galvo/engine/interface/engine_blocks.h"
#include "shell/platform/settings_store.h"

namespace galvo {

constexpr int kGameLevels = 3;
constexpr int kScoreEntries = 6;

struct GameInterfaceBlock {
    GameSettings settings;
    EngineOptionBlock options;
    EngineScoreEntry high_scores[kGameLevels][kScoreEntries];
    WirelessRecordBlock wireless;
};
static_assert(offsetof(GameInterfaceBlock, options) == 280);
static_assert(offsetof(GameInterfaceBlock, high_scores) == 332);
static_assert(offsetof(GameInterfaceBlock, wireless) == 476);
static_assert(sizeof(GameInterfaceBlock) == 580);

// The block's place in the shell's settings store: clear of the regions the
// other titles keep there and of the shell's words at its end.
constexpr size_t kInterfaceBlockOffset = 8192;
static_assert(kInterfaceBlockOffset + sizeof(GameInterfaceBlock) <= kSettingsBgmVolumeOffset);

GameInterfaceBlock& interface_block();

// The game level of settings word 68 (its low byte) as a table index, or -1
// for a value no table has.
int interface_level(const GameInterfaceBlock& block);

}  // namespace galvo
