// The computer opponent's control commands (0x80-0xC7): each runs at once
// during a fetch and, except 0x90, sets the fetch's continue flag. At the
// reaction levels a flow-flagged command ends the reaction script instead.
#pragma once
#include <cstdint>

namespace galvo {

// The fetch's continue flag (an interpreter global): set by the control
// commands, so the fetch reads on until an action command.
extern bool ai_continue;

// Runs control command `opcode` on the current fighter, reading its operands
// from the script of its level.
void ai_control(uint8_t opcode);

}  // namespace galvo
