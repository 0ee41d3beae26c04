// The two action masks ($027D shot, $027F jump; low byte against pad 1's
// low byte, high byte against its high byte): from the key configuration of
// the module's game record, or from one of twelve fixed presets.
#pragma once
#include <cstdint>

namespace morevant {

// The pad-mask bit of each of the eight key-configuration positions.
constexpr uint16_t kKeyPositionMasks[8] = {0x0080, 0x8000, 0x4000, 0x0040, 0x0010, 0x0002, 0x0020, 0x0001};
// The presets' (shot, jump) masks.
constexpr uint16_t kActionPresets[12][2] = {
    {0x8080, 0x4000}, {0x4080, 0x8000}, {0x8080, 0x0040}, {0x4080, 0x0040}, {0x00C0, 0x8000}, {0x00C0, 0x4000},
    {0xC000, 0x0080}, {0xC000, 0x0040}, {0x8040, 0x0080}, {0x8040, 0x4000}, {0x4040, 0x0080}, {0x4040, 0x8000},
};

// The four mask bytes from the game record's eight key-configuration bytes
// (1 shot, 2 jump, any other value no action). Host code of the port.
void apply_key_config_masks();
// A = 2 x preset (0..22): the four mask bytes from the preset tables.
void xr_set_action_masks_preset();
// The same with the index given (the menus' key assignment uses it).
void set_action_masks_preset(uint32_t a);

}  // namespace morevant
