// GALVO's start-up: every boot plays edition 0 (GALVO), and the reset and
// restarts load that edition's game program.
#pragma once
#include <cstdint>

namespace galvo::program {

constexpr uint8_t kGalvoEdition = 0;
// Overlay rows: the GALVO game program and its second part.
constexpr int32_t kGameFileRow = 3;
constexpr int32_t kSecondGameFileRow = 13;

}  // namespace galvo::program
