// QV2's start-up: every boot plays the first edition (QZ3, edition byte 2),
// and the reset and restarts load that edition's game program.
#pragma once
#include <cstdint>

namespace qv2 {

constexpr uint8_t kQz3Edition = 2;
// Overlay rows: the test file, the QZ3 game program and its second part.
constexpr int32_t kTestFileRow = 9;
constexpr int32_t kGameFileRow = 5;
constexpr int32_t kSecondGameFileRow = 15;

}  // namespace qv2
