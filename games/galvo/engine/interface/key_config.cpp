#include "games/galvo/engine/interface/key_config.h"

namespace galvo {

namespace {

// The pad bit of each of the shell's button positions.
constexpr int16_t kButtonMask[8] = {0x08, 0x04, 0x02, 0x01, 0x80, 0x10, 0x20, 0x40};
// The engine's action slot of each settings value 1-8.
constexpr int kSlotOfValue[9] = {-1, 0, 1, 2, 4, 5, 6, 3, 7};

}  // namespace

const int32_t kResetButtonWords[8] = {5, 2, 0, 0, 1, 3, 6, 4};

void key_masks_from_words(EngineOptionBlock& block, int player, const int32_t words[8]) {
    int16_t masks[8] = {};
    for (int i = 0; i < 8; ++i) {
        const int32_t v = words[i];
        if (v < 1 || v > 8) continue;  // none, or a value no action has
        masks[kSlotOfValue[v]] = static_cast<int16_t>(masks[kSlotOfValue[v]] | kButtonMask[i]);
    }
    for (int slot = 0; slot < 8; ++slot) block.SetMask(player, slot, masks[slot]);
}

}  // namespace galvo
