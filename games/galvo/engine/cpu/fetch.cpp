/*
 * Steps the current fighter's script. In phase 0 it obeys control commands until an action is read
 * or a command stops the loop, then runs the action in the same call; in later phases it just
 * continues the action. Levels 0 and 1 run ordinary scripts, while levels 2 and 3 run reactions,
 * which a negative ai_flow ends at once. The hot state must already name the current fighter.
 */
#include "games/galvo/engine/cpu/fetch.h"

#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/cpu/actions.h"
#include "games/galvo/engine/cpu/reactions.h"
#include "games/galvo/engine/cpu/script_commands.h"
#include "games/galvo/engine/cpu/script_controls.h"
#include "games/galvo/engine/cpu/script_reader.h"
#include "games/galvo/engine/cpu/script_select.h"
#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

bool ai_rerun = false;
uint8_t cpu_step_again = 0;

namespace {

FighterRecord& me() { return *hot_state().current_fighter; }

// Operand bytes of each action (0x0E: one more when the first has 0xC in its
// high nibble).
constexpr uint8_t kActionOperands[kAiActionCount] = {3, 1, 2, 1, 4, 4, 2, 1};

}  // namespace

void ai_read_action(uint8_t opcode) {
    FighterRecord& f = me();
    // Bit 0 and the bits above bit 3 are dropped, so the index stays inside the table: 0x0A gives
    // action 5 with four operands.
    const int a = (opcode >> 1) & 7;
    f.ai_action = int8_t(a);
    int n = kActionOperands[a];
    for (int i = 0; i < n; ++i) {
        f.ai_args[i] = ai_next_byte();
        if (a == 7 && i == 0 && (f.ai_args[0] & 0xF0) == 0xC0) n = 2;
    }
}

void ai_fetch() {
    FighterRecord& f = me();
    f.ai_flow = 0;
    f.ai_throw_shield = 0;
    if (f.ai_aggression_used != f.cpu_aggression) {
        f.ai_aggression_used = f.cpu_aggression;
        ai_choose_scripts();
    }
    ai_fetch_begin();
    do {
        // Cleared before the command, so that an action, or a control that leaves it alone, ends
        // the loop.
        ai_continue = false;
        const uint8_t b = ai_next_command();
        if (b < 0x80) {
            ai_read_action(b);
        } else {
            ai_control(b);
        }
    } while (ai_continue);
}

void ai_run_level() {
    FighterRecord& f = me();
    if (f.ai_phase != 0) return ai_run_action();
    switch (f.ai_level) {
        case 0:
        case 1:
            f.cpu_attack_started = 0;
            f.ai_phase = 1;
            ai_fetch();
            if (f.ai_flow != 0) {
                f.ai_flow = 0;
                ++f.ai_phase;
            }
            return ai_run_action();
        case 2:
            ++f.ai_phase;
            // Kinds 8 and 25 need the threat still present, else the reaction ends before a
            // command is read. The abort sets the phase back to 0, undoing the increment above.
            if ((f.ai_threat_kind == 8 || f.ai_threat_kind == 25) && f.ai_threat == 0) return ai_reaction_abort();
            ai_fetch();
            if (f.ai_flow < 0) return ai_reaction_abort();
            return ai_run_action();
        case 3:
            ++f.ai_phase;
            ai_fetch();
            if (f.ai_flow < 0) return ai_reaction_abort();
            return ai_run_action();
        default:
            // The reader reports the level and sets it back to 0.
            ai_data_error(AiDataError::level);
            return;
    }
}

}  // namespace galvo
