// Choosing the computer's scripts and moving between its levels: the main
// script and a drawn sub-script for `cpu_aggression`, the threat and
// opportunity scripts by kind, the reaction enables saved and put back.
#pragma once

namespace galvo {

// Copies the side's script tables into the fighter, then ai_choose_scripts.
void ai_select_scripts();
// Main script of `cpu_aggression` from its first command, and one sub-script
// drawn from the aggression's choice list (its second half with
// `ai_alt_choices`): one draw.
void ai_choose_scripts();
// The script of the threat kind `ai_threat_kind` (level 2) and of the
// opportunity kind `ai_opp_kind` (level 3).
void ai_pick_threat_script();
void ai_pick_opp_script();
// Into a sub-script (level 1) with new scripts; back to the main script.
void ai_enter_sub();
void ai_to_main();
void ai_save_enables();
// The saved enables back; a kind put back disabled loses its cool-down.
void ai_restore_enables();

}  // namespace galvo
