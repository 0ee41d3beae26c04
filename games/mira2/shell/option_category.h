// The module's option categories: the game level (option 1, eight values)
// and the music variant (option 32, two values), on the shell's base of
// option categories with levels; the category is the play mode. A commit puts
// the values into the module's option record, where the game takes them at
// its next LoadSettings.
#pragma once
#include <cstdint>

#include "shell/graphics/option_category.h"

namespace mira2 {

constexpr int32_t kCategoryMask = kOptionDifficulty | kOptionSoundRemix;  // 33

class ModuleOptionCategory : public LevelOptionCategory {
public:
    ModuleOptionCategory();
    // Nothing when the flag's low byte is 0.
    void Store(int32_t flag) override;

protected:
    // The play mode, the game level option byte and the music bit.
    void CommitToGame() override;
};

}  // namespace mira2
