// TALLOWMERE's option categories on the shell's base with game levels:
// difficulty (8 values), option 1 (8), bonus lives (3) and the music option
// (2); category mask 43. A commit writes the level and the four values into
// the settings block, where LoadSettings takes them.
#pragma once
#include <cstdint>

#include "shell/graphics/option_category.h"

namespace tallowmere {

constexpr int32_t kCategoryMask = kOptionDifficulty | kOptionPlayer | kOptionExtend | kOptionSoundRemix;  // 43

class COptionCategoryImpl : public LevelOptionCategory {
public:
    COptionCategoryImpl();
    // The three texts of the chosen bonus-life value.
    void GetExtend(const char* const** texts, int32_t* count) override;

protected:
    void CommitToGame() override;
};

}  // namespace tallowmere
