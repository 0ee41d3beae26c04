/*
 * Lays the block's type over the shell's settings bytes, so callers change them in place; a level
 * word of 0x0102 reads as level 2.
 */
#include "games/galvo/engine/interface/interface_block.h"

#include "shell/platform/static_areas.h"

namespace galvo {

GameInterfaceBlock& interface_block() {
    return *reinterpret_cast<GameInterfaceBlock*>(&SettingsStoreBlock[kInterfaceBlockOffset]);
}

int interface_level(const GameInterfaceBlock& block) {
    const int level = block.settings.words[GameSettings::kGameLevel] & 0xFF;
    return level < kGameLevels ? level : -1;
}

}  // namespace galvo
