/*
 * Runs one script control command for the current fighter. ai_control takes the opcode, pulls
 * operands from the script of the fighter's level through the reader, and then sets fighter
 * fields, moves the read position or changes level through the script selection calls. Tests read
 * all their operands first and then either fall through or skip forward to their end command.
 * Flow-flagged commands at levels 2 and 3 are caught before the switch, so the helpers for
 * restarting and changing scripts deal with levels 0 and 1.
 */
#include "games/galvo/engine/cpu/script_controls.h"

#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/cpu/chance.h"
#include "games/galvo/engine/cpu/distance_tests.h"
#include "games/galvo/engine/cpu/script_commands.h"
#include "games/galvo/engine/cpu/script_reader.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/cpu/fetch.h"
#include "games/galvo/engine/cpu/script_select.h"
#include "games/galvo/engine/cpu/script_throws.h"

namespace galvo {

// Only raised in ai_control: its early returns leave the flag as it was.
bool ai_continue = false;

namespace {

FighterRecord& me() { return *hot_state().current_fighter; }

// Position 1 is the first command, because byte 0 of a script is its header.
void restart_level() {
    FighterRecord& f = me();
    if (f.ai_level == 0) f.ai_pos0 = 1;
    if (f.ai_level == 1) f.ai_pos1 = 1;
}

// 0x82 at level 0 and 1.
void next_script() {
    FighterRecord& f = me();
    if (f.ai_level == 0) {
        ai_enter_sub();
    } else if (f.ai_level == 1) {
        // The level stays 1. Enables saved on entry go back first, so what the old sub-script
        // changed with 0xBE or 0xC0 does not carry over into the new one.
        ai_restore_enables();
        f.ai_watch_low = 0;
        ai_choose_scripts();
    }
}

// 0x84 at level 0 and 1.
void back_to_main() {
    if (me().ai_level == 1) {
        ai_to_main();
    } else {
        restart_level();
    }
}

// Call it after the operands are read, since the skip starts at the current position. When the
// test holds, the commands up to the end command simply run.
void test(bool holds, uint8_t end) {
    if (!holds) ai_skip_to(end);
}

}  // namespace

void ai_control(uint8_t opcode) {
    FighterRecord& f = me();
    // Returns before any operand is read and without raising ai_continue.
    if (ai_flow_flag(opcode) && f.ai_level == 2) {
        f.ai_flow = -1;
        return;
    }
    if (ai_flow_flag(opcode) && f.ai_level == 3) {
        f.ai_opp_started = 0;
        f.ai_opp_blocked = 1;
        f.ai_flow = -1;
        return;
    }
    const FighterRecord& o = *f.opponent;
    switch (opcode & 0xFE) {
        case 0x80: restart_level(); break;
        case 0x82: next_script(); break;
        case 0x84: back_to_main(); break;
        case 0x86:
            if (ai_chance_word(kCpuChanceScriptWord)) {
                next_script();
            } else {
                back_to_main();
            }
            break;
        case 0x88: f.ai_throw_shield = 1; break;
        // The operand is dropped but must be read, or it would run as the next command.
        case 0x8A: ai_next_byte(), f.ai_threat_mode = 1; break;
        case 0x8C: ai_next_byte(), f.ai_threat_mode = 0; break;
        case 0x8E: ai_next_byte(), f.ai_threat_mode = 2; break;
        case 0x90: {
            // The next command runs as such; its continue is the fetch's.
            const uint8_t next = ai_next_command();
            // A control command after 0x90 raises ai_continue in the nested call; an action leaves
            // it alone.
            if (ai_is_control(next)) return ai_control(next);
            if (next == 0x08) f.cpu_wall_jump = 1;
            return ai_read_action(next);
        }
        case 0x92: test(o.dizzy || o.dizzy_pending, 0x94); break;
        case 0x96: f.ai_watch_low = 1; break;
        case 0x98:
        case 0x9C:
            // The level is tested first, so the chance is taken at level 0 only.
            if (f.ai_level == 0 && ai_chance_word(kCpuChanceScriptWord)) ai_enter_sub();
            break;
        case 0x9A:
            if (f.ai_level == 0) ai_enter_sub();
            break;
        case 0x9E:
        case 0xA2:
        case 0xA6:
        case 0xAA: {
            const uint8_t n = ai_next_byte();
            test(ai_test_holds(opcode, n), ai_skip_end(opcode));
            break;
        }
        case 0xAE: {
            const uint8_t c = ai_next_byte();
            const uint8_t v = ai_next_byte();
            // Only condition 8 has a third operand, which matches the 4 bytes ai_command_length
            // counts for it.
            const uint8_t u = c == 8 ? ai_next_byte() : 0;
            test(ai_condition(c, v, u), 0xB0);
            break;
        }
        // Reached by running on from a 0xAE test that held, so the alternative up to 0xB2 is
        // stepped over. A failed 0xAE lands just after this command and runs that alternative.
        case 0xB0: ai_skip_to(0xB2); break;
        case 0xB4: f.hit_immune = int8_t(ai_next_byte()); break;
        case 0xB6: test(o.idle_pulse != 0, 0xB8); break;
        case 0xBA: {
            const uint8_t a = ai_next_byte();
            const uint8_t b = ai_next_byte();
            test(ai_test_holds(0xBA, a, b), 0xBC);
            break;
        }
        case 0xBE: {
            const uint8_t k = ai_next_byte() & 15;
            const uint8_t v = ai_next_byte();
            f.ai_react_enable[k] = v;
            if (v == 0) f.ai_react_cool[k] = 0;
            break;
        }
        case 0xC0: {
            const uint8_t on = ai_next_byte() & 1;
            for (int k = 0; k < 5; ++k) {
                f.ai_react_enable[k] = on;
                if (!on) f.ai_react_cool[k] = 0;
            }
            break;
        }
        case 0xC2:
            if (f.ai_level == 2) f.ai_threat_hold = ai_next_byte();
            if (f.ai_level == 3) f.ai_opp_hold = ai_next_byte();
            break;
        case 0xC4:
            if (!ai_throw_check(11)) ai_skip_bytes(5);
            break;
        case 0xC6: {
            const uint8_t a = ai_next_byte();
            const uint8_t b = ai_next_byte();
            // Both operands belong to the action that follows, so the position goes back to its
            // opcode. If permitted, the fetch reads that action whole; if refused, it steps 3
            // bytes on for action 12 and 5 otherwise.
            ai_skip_bytes(-2);
            if (!ai_throw_allowed(b, a)) ai_skip_bytes(a == 12 ? 3 : 5);
            break;
        }
        default:
            // 0x94, 0xA0, 0xA4, 0xA8, 0xAC, 0xB2, 0xB8, 0xBC: the ends of the
            // tests, and spare ends. Bytes past 0xC7 are no command.
            if (!ai_is_control(opcode)) ai_data_error(AiDataError::command);
            break;
    }
    // Also reached after a data error. The next read then gives the level's end byte, at level 0
    // the action 0x00.
    ai_continue = true;
}

}  // namespace galvo
