// PELLAM's option categories: DIFFICULTY, PLAYER and SOUND REMIX, on the
// shell's base of option categories with game levels. A commit puts the
// values into the game settings area, where the game takes them at its next
// LoadSettings.
#pragma once
#include <cstdint>

#include "shell/graphics/option_category.h"

namespace pellam {

constexpr int32_t kCategoryMask = kOptionDifficulty | kOptionPlayer | kOptionSoundRemix;  // 35

class CPellamOptionCategory : public LevelOptionCategory {
public:
    CPellamOptionCategory();
    // 1 when the sound remix (disc music) is chosen.
    int32_t IsSoundRemix() { return IsOption32Set(); }

protected:
    // The low byte of the game level word, as the game reads it.
    int32_t GameLevel() override;
    // Game level, DIFFICULTY, PLAYER and SOUND REMIX into the settings area.
    void CommitToGame() override;
};

}  // namespace pellam
