#pragma once

#include "fuzz/support/require.h"
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/interface/engine_blocks.h"

// The option bytes of a backup copy that index the engine's tables, each
// inside its table: what every GALVO target that takes options from outside
// checks of the copies it leaves.
inline void require_in_range(const galvo::EngineOptionBlock& b) {
    require(b.bytes[galvo::kOptionDifficulty] <= 7, "difficulty past 7");
    require(b.bytes[galvo::kOptionScreenStyle] <= 1, "screen style past 1");
    require(b.bytes[galvo::kOptionRemix] <= 1, "sound remix past 1");
    require(b.bytes[48] <= 8 && b.bytes[49] <= 8, "level past 8");
}
