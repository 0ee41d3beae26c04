// The save list's icon of both slots: a 144 x 80 PNG picture of 16824 bytes
// (8-bit RGB), part of the module's data.
#pragma once
#include <cstdint>

constexpr uint32_t kSaveIconSize = 16824;

// The icon's bytes (kSaveIconSize of them), built on first use.
uint8_t* save_icon();
