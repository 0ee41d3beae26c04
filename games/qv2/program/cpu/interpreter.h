// The first edition's script interpreter core for one side: the three script
// levels (main, sub and reaction), the action readers of the eight command
// machines, the 29 commands, and the reactions to the opponent's moves.
#pragma once
#include <cstdint>

#include "games/qv2/program/cpu/script_state.h"

namespace qv2 {

constexpr int kCommands = 29;  // 0x80 to 0xB8
// Bytes one ai_run may read: a script that loops without reaching an action
// (a data error) stops there instead of holding the frame.
constexpr int kBytesPerRun = 256;

// The bytes a script element takes from its first byte on (its first byte
// and its parameters), given the bytes that follow it; 0 for a byte no table
// has or parameters past the script's end.
int script_element_length(const uint8_t* at, int left);

class ScriptInterpreter {
public:
    ScriptInterpreter(ScriptState& state, const ScriptTables& tables, ScriptWorld& world)
        : s_(state), t_(tables), w_(world) {}

    void start();          // ai_start: the main script of ai_index, then a sub-script
    void sub_pick();       // ai_sub_pick
    // ai_fetch: the next byte of the active script; false (a data error) past
    // its end.
    bool fetch(uint8_t& byte);
    // ai_skip_to: past the next element that is `marker`; false (a data
    // error) when the script has none.
    bool skip_to(uint8_t marker);
    void run();     // ai_run
    void resume();  // ai_resume

    // Reactions.
    void react_gate();   // the frame's arming step
    int react_check();   // 0, 1 (start a reaction) or 2 (switch to another)
    void react_start(int kind);
    void react_end();
    // A reaction of type 16 lasts only while reactions may start: with the
    // ready flag clear or a throw pending it ends at once.
    void react_drop();
    void react_pick();

    // The start of the current command's machine (its first tick): the
    // requests of the jump, punch and kick, the watch's flag and end.
    void machine_start();

    bool continuing() const { return continue_; }

private:
    Script& active_script();
    uint16_t& active_pos();
    void data_error();
    // Makes script `pick` of the `count` in `scripts` a level's script, read
    // from past its head byte; a pick past them leaves the level without a
    // script and is a data error.
    void enter_pick(const Script* scripts, uint8_t count, uint8_t pick, Script& into, uint16_t& pos, uint8_t& head);
    void action(uint8_t byte);
    void command(uint8_t byte);
    void reaction_command(uint8_t byte);
    void fetch_param();
    void level_switch(uint8_t level);
    void enter_sub();
    void back_to_main();
    void sub_call();
    void loop();
    void skip_unless(bool holds, uint8_t marker);
    bool read_params(int count);

    ScriptState& s_;
    const ScriptTables& t_;
    ScriptWorld& w_;
    bool continue_ = false;
};

}  // namespace qv2
