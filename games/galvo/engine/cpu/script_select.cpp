/*
 * Picks the scripts a fighter runs and moves it between main script and sub-script. Table
 * addresses come from the side's fighter table; a random draw picks an entry of a choice list, and
 * that entry indexes a list of script addresses. The result goes into the fighter as script,
 * header and start position, which the reader then uses. ai_select_scripts must run before
 * ai_choose_scripts, which works from the tables stored on the fighter. A missing table or unknown
 * kind gives a null script with header 0.
 */
#include "games/galvo/engine/cpu/script_select.h"

#include <algorithm>

#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/cpu/chance.h"
#include "games/galvo/engine/cpu/interpreter_tables.h"
#include "games/galvo/engine/cpu/reactions.h"
#include "games/galvo/engine/cpu/script_data.h"
#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {
namespace {

FighterRecord& me() { return *hot_state().current_fighter; }

template <typename T>
const T* at(uint32_t address) {
    return console::Ref32<const T>::from_raw(address).get();
}

uint32_t side_word(int word) { return hot_state().fighter_table[me().side & 1].words[word]; }

// Keeps the table index in 0 to 7: an aggression of 9 uses entry 7.
int aggression() { return std::clamp<int>(me().cpu_aggression, 0, kCpuAggressions - 1); }

// Script `choice` of a list of script addresses, null when there is none.
const uint8_t* script_at(const uint32_t* scripts, int choice) {
    return scripts ? at<uint8_t>(scripts[choice]) : nullptr;
}

// The reaction script of a pair: choice by one draw from `choices` (offset
// by `half` entries), its header, and the hold flag of byte 1.
void pick_reaction(const AiChoicePair* pair, int half, console::Ref32<const uint8_t>& script, uint8_t& header,
                   int16_t& pos, uint8_t& hold) {
    // Drawn before the null checks, so missing data does not change how many random numbers are
    // used. A draw of 0x47 takes entry 7, or entry 39 when `half` is 32.
    const uint8_t r = random_byte();
    const uint8_t* choices = pair ? at<uint8_t>(pair->choices) : nullptr;
    const uint8_t* s = choices ? script_at(at<uint32_t>(pair->scripts), choices[half + (r & 31)]) : nullptr;
    script = s;
    header = s ? s[0] : 0;
    // An odd byte 1 is the flag byte and the commands start at 2. An even one is already the first
    // command, so the position stays 1.
    hold = s && (s[1] & 1) ? 1 : 0;
    pos = hold ? 2 : 1;
}

}  // namespace

void ai_select_scripts() {
    FighterRecord& f = me();
    f.ai_aggression_used = f.cpu_aggression;
    f.ai_main_table = at<uint32_t>(side_word(kCpuScriptsWord));
    f.ai_sub_table = at<uint32_t>(side_word(kCpuScriptChoicesWord));
    ai_choose_scripts();
}

void ai_choose_scripts() {
    FighterRecord& f = me();
    f.ai_watch_low = 0;
    const int a = aggression();
    const uint8_t* main = script_at(f.ai_main_table.get(), a);
    f.ai_script0 = main;
    f.ai_header0 = main ? main[0] : 0;
    f.ai_pos0 = 1;
    // A set holds the address of its choice list in word 0 and its script addresses from word 1
    // on.
    const uint32_t* set = f.ai_sub_table ? at<uint32_t>(f.ai_sub_table.get()[a]) : nullptr;
    const uint8_t r = random_byte();
    const uint8_t* choices = set ? at<uint8_t>(set[0]) : nullptr;
    // The choice is kept as a signed byte and cast back for indexing: 200 is stored as -56 and
    // read as 200 again.
    f.ai_sub_choice = choices ? int8_t(choices[(f.ai_alt_choices ? kAiChoices : 0) + (r & 31)]) : 0;
    const uint8_t* sub = choices ? script_at(set + 1, uint8_t(f.ai_sub_choice)) : nullptr;
    f.ai_script1 = sub;
    f.ai_pos1 = 1;
    f.ai_header1 = sub ? sub[0] : 0;
}

void ai_pick_threat_script() {
    FighterRecord& f = me();
    f.ai_watch_low = 0;
    const int k = f.ai_threat_kind;
    const AiChoicePair* pairs = at<AiChoicePair>(side_word(kCpuChoicesAWord));
    const bool known = k >= 0 && k < ai_threat_kind_count(f.character);
    int half = 0;
    if (known && ai_low_vitality_kinds[k]) {
        const uint8_t r = random_byte();
        // One of 16 thresholds is drawn, and a vitality equal to it counts as low. These kinds use
        // two draws, the others one.
        if (ai_low_vitality_thresholds[r & 15] >= f.vitality) half = kAiChoices;
    }
    pick_reaction(known && pairs ? pairs + k : nullptr, half, f.ai_script2, f.ai_header2, f.ai_pos2,
                  f.ai_threat_hold);
}

void ai_pick_opp_script() {
    FighterRecord& f = me();
    f.ai_watch_low = 0;
    const int k = f.ai_opp_kind;
    const AiChoicePair* pairs = at<AiChoicePair>(side_word(kCpuChoicesBWord));
    const bool known = k >= 0 && k < kAiOpportunityKinds;
    pick_reaction(known && pairs ? pairs + k : nullptr, 0, f.ai_script3, f.ai_header3, f.ai_pos3, f.ai_opp_hold);
}

void ai_enter_sub() {
    FighterRecord& f = me();
    f.ai_level = 1, f.ai_phase = 0, f.ai_step = 0;
    // Saves the enables as the main script left them. ai_control comes here from level 0 only;
    // saving again inside a sub-script would overwrite them with that sub-script's changes.
    ai_save_enables();
    f.ai_flow = 1;
    f.ai_watch_low = 0;
    ai_choose_scripts();
}

// The main script is not chosen again: the one already on the fighter restarts at its first
// command.
void ai_to_main() {
    FighterRecord& f = me();
    f.ai_sub_trigger = 0, f.ai_sub_timer = 0, f.ai_sub_cool = 0;
    f.ai_level = 0, f.ai_phase = 0, f.ai_step = 0;
    f.ai_flow = 1;
    f.ai_pos0 = 1;
    ai_sub_timer_tick();
    ai_restore_enables();
}

void ai_save_enables() { std::copy_n(me().ai_react_enable, 16, me().ai_react_enable_saved); }

void ai_restore_enables() {
    FighterRecord& f = me();
    // The saved copy stays intact, so several sub-scripts in a row can each start from it.
    std::copy_n(f.ai_react_enable_saved, 16, f.ai_react_enable);
    for (int k = 0; k < 16; ++k)
        if (f.ai_react_enable[k] == 0) f.ai_react_cool[k] = 0;
}

}  // namespace galvo
