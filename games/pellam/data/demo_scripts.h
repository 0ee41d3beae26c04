// The recorded inputs of the attract cycle: entries {input byte, hold count}
// (an entry lasts count + 1 frames; input bits 0x01 fire, 0x04 left, 0x08
// right, 0x10 up, 0x20 down). Player 1's demonstration-game script from byte
// 0 (83 entries, 1339 frames), player 2's from byte 166 (81 entries, 1307
// frames), then the title crafts' scripts from bytes 328 (player 1) and 342
// (player 2). The stream has no end mark: each player reads on into what
// follows its own part.
//
// The title crafts' scripts are the game's; the two demonstration-game
// scripts are our own, a fixed pseudo-random walk of moves and holds with the
// game's entry counts and lengths.
#pragma once
#include <array>
#include <cstdint>

namespace pellam {

constexpr int kDemoScriptBytes = 356;
constexpr int kDemoScriptP1 = 0;
constexpr int kDemoScriptP2 = 166;
constexpr int kTitleScriptP1 = 328;
constexpr int kTitleScriptP2 = 342;

extern const std::array<uint8_t, kDemoScriptBytes> demo_input_scripts;

}  // namespace pellam
