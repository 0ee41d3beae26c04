#include "games/galvo/engine/cpu/script_commands.h"

namespace galvo {
namespace {

// Operand bytes of actions 0..7 (0x00 wait, 0x02 walk, 0x04 walk relative,
// 0x06 crouch, 0x08 jump, 0x0A long attack, 0x0C short attack, 0x0E guard).
constexpr uint8_t kActionOperands[kAiActionCount] = {3, 1, 2, 1, 4, 4, 2, 1};

struct Control {
    uint8_t operands;
    bool flow;
    uint8_t skip_end;
};

// By control index (opcode AND 0x7F) >> 1, from 0x80 to 0xC6.
constexpr Control kControls[kAiControlCount] = {
    {0, true, 0},      // 0x80 restart, or end a reaction
    {0, true, 0},      // 0x82 into a sub-script
    {0, true, 0},      // 0x84 back to the main script
    {0, true, 0},      // 0x86 by chance 0x82 or 0x84
    {0, false, 0},     // 0x88 throw shield
    {1, true, 0},      // 0x8A threat reactions always
    {1, true, 0},      // 0x8C threat reactions off
    {1, true, 0},      // 0x8E threat reactions by chance
    {0, false, 0},     // 0x90 the next command, with the wall jump
    {0, false, 0x94},  // 0x92 opponent stunned
    {0, false, 0},     // 0x94
    {0, false, 0},     // 0x96 watch the opponent's crouch
    {0, true, 0},      // 0x98 by chance into a sub-script
    {0, true, 0},      // 0x9A into a sub-script
    {0, true, 0},      // 0x9C by chance into a sub-script
    {1, false, 0xA0},  // 0x9E gap below
    {0, false, 0},     // 0xA0
    {1, false, 0xA4},  // 0xA2 opponent falling near
    {0, false, 0},     // 0xA4
    {1, false, 0xA8},  // 0xA6 gap above
    {0, false, 0},     // 0xA8
    {1, false, 0xAC},  // 0xAA opponent rising far
    {0, false, 0},     // 0xAC
    {2, false, 0xB0},  // 0xAE condition (a third operand for condition 8)
    {0, false, 0xB2},  // 0xB0 else
    {0, false, 0},     // 0xB2
    {1, false, 0},     // 0xB4 hit immunity
    {0, false, 0xB8},  // 0xB6 opponent's idle pulse
    {0, false, 0},     // 0xB8
    {2, false, 0xBC},  // 0xBA not near, or opponent low and on the ground
    {0, false, 0},     // 0xBC
    {2, false, 0},     // 0xBE one reaction kind
    {1, false, 0},     // 0xC0 reaction kinds 0..4
    {1, false, 0},     // 0xC2 reaction hold flag
    {0, false, 0},     // 0xC4 throw check, then the next command
    {0, false, 0},     // 0xC6 throw permission of the next command
};

int control_index(uint8_t opcode) { return (opcode & 0x7F) >> 1; }

}  // namespace

bool ai_is_action(uint8_t opcode) { return opcode < 0x10; }
bool ai_is_control(uint8_t opcode) { return opcode >= 0x80 && opcode < 0xC8; }
bool ai_is_script_flow(uint8_t opcode) { return opcode >= 0x80 && opcode < 0x88; }

bool ai_flow_flag(uint8_t opcode) { return ai_is_control(opcode) && kControls[control_index(opcode)].flow; }

uint8_t ai_skip_end(uint8_t opcode) { return ai_is_control(opcode) ? kControls[control_index(opcode)].skip_end : 0; }

size_t ai_command_length(const uint8_t* at, size_t available) {
    if (available == 0) return 0;
    const uint8_t op = at[0];
    size_t length;
    if (ai_is_action(op)) {
        length = 1 + kActionOperands[op >> 1];
        if ((op >> 1) == 7) {
            if (available < 2) return 0;
            if ((at[1] & 0xF0) == 0xC0) ++length;
        }
    } else if (ai_is_control(op)) {
        length = 1 + kControls[control_index(op)].operands;
        if (control_index(op) == control_index(0xAE)) {
            if (available < 2) return 0;
            if (at[1] == 8) ++length;
        }
    } else {
        return 0;
    }
    return length <= available ? length : 0;
}

}  // namespace galvo
