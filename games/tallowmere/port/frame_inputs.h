// The play frame's inputs: each frame the rows of current and previous input
// bytes the game logic reads, from the vertical blank's input latch with the
// three arcade buttons laid over from the pad through each player's button
// table; without a game, the attract sequence's demonstration inputs.
#pragma once
#include <array>
#include <cstdint>

#include "games/tallowmere/program/machine/work_ram_cells.h"

namespace tallowmere {

// The input bytes (kLatchInputs, kFrameInputs of machine/work_ram_cells.h) are
// active high: bits 0-1 left and right, 2-3 the other directions, 4-6 buttons
// 1-3; one per player, then the system byte. The demonstration's playback
// keeps its place in the attract record (attract::kDemoNumber, kDemoStep,
// kDemoFramesLeft).

constexpr int kDemoSteps = 256;

// One step: word 0 = player 1's input byte (high) and player 2's (low); word 1
// = player 3's (high) and the step's frames (low).
struct DemoStep {
    uint16_t players12;
    uint16_t player3_frames;
};
using DemoScript = std::array<DemoStep, kDemoSteps>;

// Indexed by the low 2 bits of the demonstration word; entry 3 is no script.
extern const DemoScript* const kDemoScripts[4];

void frame_inputs_update();

}  // namespace tallowmere
