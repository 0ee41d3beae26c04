// The computer opponent's script commands: which byte is an action and which a
// control command, how many operand bytes each takes, which control commands
// change the flow, and which end byte a forward test skips to. Both the
// interpreter's reader and the data check walk scripts with these rules.
#pragma once
#include <cstddef>
#include <cstdint>

namespace galvo {

// Action commands are 0x00-0x0F (index opcode >> 1, 0..7), control commands
// 0x80-0xC7 (index (opcode AND 0x7F) >> 1, 0..35); the low bit of an opcode
// is ignored. Every other byte is no command.
constexpr int kAiActionCount = 8;
constexpr int kAiControlCount = 36;

bool ai_is_action(uint8_t opcode);
bool ai_is_control(uint8_t opcode);
// The control commands 0x80 to 0x86: restart, enter or leave a script. A
// forward skip must not meet one, and every script ends on one.
bool ai_is_script_flow(uint8_t opcode);
// The flow flag of a control command (0x80, 0x82, 0x84, 0x86, 0x8A, 0x8C,
// 0x8E, 0x98, 0x9A, 0x9C): at reaction levels it ends the reaction script.
bool ai_flow_flag(uint8_t opcode);
// The end command a forward test skips to (0x92 -> 0x94, 0x9E -> 0xA0, 0xA2
// -> 0xA4, 0xA6 -> 0xA8, 0xAA -> 0xAC, 0xAE -> 0xB0, 0xB0 -> 0xB2, 0xB6 ->
// 0xB8, 0xBA -> 0xBC), 0 for a command that skips nowhere.
uint8_t ai_skip_end(uint8_t opcode);

// The byte length of the command at `at` (opcode and operands) as a forward
// skip steps over it: a 0x0E guard counts 2 bytes, 3 when its first operand
// has the high nibble 0xC; a 0xAE test counts 3, 4 when its first operand is
// 8. 0x90, 0xC4 and 0xC6 count 1: what follows them is the next command. 0
// when `at` holds no command or the command does not fit in `available` bytes.
size_t ai_command_length(const uint8_t* at, size_t available);

}  // namespace galvo
