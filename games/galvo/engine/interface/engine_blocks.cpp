/*
 * Builds the reset option block at compile time. Only the low byte of each 16-bit mask is written
 * and the high byte stays zero, so player 1's slot 2 reads as 16.
 */
#include "games/galvo/engine/interface/engine_blocks.h"

namespace galvo {

namespace {

constexpr EngineOptionBlock reset_template() {
    EngineOptionBlock b{};
    const uint8_t player1[8] = {128, 4, 16, 2, 64, 8, 32, 1};
    const uint8_t player2[8] = {128, 4, 16, 4, 64, 8, 32, 1};
    for (int i = 0; i < 8; ++i) {
        b.bytes[2 * i] = player1[i];
        b.bytes[16 + 2 * i] = player2[i];
    }
    b.bytes[32] = 3;  // difficulty
    b.bytes[35] = 1;  // time limit on
    b.bytes[36] = 4;
    b.bytes[39] = 2;
    b.bytes[48] = 8;
    b.bytes[49] = 8;
    return b;
}

}  // namespace

const EngineOptionBlock kOptionResetTemplate = reset_template();

}  // namespace galvo
