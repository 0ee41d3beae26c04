/*
 * Reads one side's scripts element by element until an action has filled ai_cmd for a machine to
 * carry out, a reaction ends or a data error stops it. resume enters through run, which hands
 * elements to action, command or reaction_command; continue_ tells run whether to read on. The
 * main, sub and reaction scripts each keep a position of their own in ScriptState, and
 * active_script and active_pos choose between them. For reactions, react_gate sets the ready flag
 * that react_check reads, and react_start saves the running command that react_end later puts
 * back.
 */
#include "games/qv2/program/cpu/interpreter.h"

#include <cstring>

namespace qv2 {

namespace {

// Parameters each machine's reader takes (the wait's second one only after
// 0x81 or 0xC0).
constexpr int kMachineParams[kMachines] = {1, 1, 2, 1, 4, 3, 2, 1};

// Both action and script_element_length ask this, so that reading and skipping agree on how long a
// wait is.
bool wait_takes_second(uint8_t p1) { return p1 == 0x81 || p1 == 0xC0; }

// Parameters of command byte 0x80 + 2 x index (0x90 apart).
int command_params(int index) {
    // These counts must match the fetches in command: with a different count skip_to would take a
    // parameter for an element.
    switch (0x80 + 2 * index) {
        case 0x8A: case 0x8C: case 0x8E: case 0x9E: case 0xA2: case 0xA6: case 0xAA: case 0xB4:
            return 1;
        case 0xAE:
            return 2;
        default:
            return 0;
    }
}

// The reaction-grade table of the strong reaction choice.
constexpr uint8_t kReactionGrades[16] = {1, 2, 1, 0, 1, 2, 1, 0, 2, 1, 2, 1, 1, 1, 2, 1};
// Reaction types whose strong choice may be taken.
constexpr uint16_t kStrongTypes = 0xFF07;
constexpr uint8_t kLastingReaction = 16;  // lasts only while reactions may start

// Makes `from` a level's script, read from past its head byte.
void enter_script(const Script& from, Script& into, uint16_t& pos, uint8_t& head) {
    // An empty script gets head 0 and position 1, already past its end, so the first fetch from it
    // is a data error.
    into = from;
    pos = 1;
    head = into.size > 0 ? into.bytes[0] : 0;
}

}  // namespace

// A jump byte 0x08 is machine 4 with four parameters, so 5 bytes. 0x90 takes its length from its
// second byte: 8 carries a jump's parameters (2 + 4 = 6), 5 stands for 0x8A with its one (2 + 1 =
// 3), and a value above 8 adds none (2).
int script_element_length(const uint8_t* at, int left) {
    if (left < 1) return 0;
    const uint8_t b = at[0];
    int length = 1;
    if ((b & 0x80) == 0) {
        const int m = b / 2;
        if (m >= kMachines) return 0;
        length += kMachineParams[m];
        // With a single byte left the length is already 2, so the final check returns 0 without
        // at[1] being read.
        if (m == kWait && left >= 2 && wait_takes_second(at[1])) ++length;
    } else {
        const int index = (b >> 1) & 0x3F;
        if (index >= kCommands) return 0;
        if (0x80 + 2 * index == 0x90) {
            if (left < 2) return 0;
            const uint8_t v = at[1];
            length = 2;
            if (v == 8) {
                length += kMachineParams[kJump];
            } else if (v < 8) {
                length += command_params(v);
            }
        } else {
            length += command_params(index);
        }
    }
    return length <= left ? length : 0;
}

// A running reaction comes before the level, so ai_level can keep its value meanwhile. active_pos
// must choose in the same order, or a position would be applied to another script.
Script& ScriptInterpreter::active_script() {
    if (s_.ai_reacting) return s_.ai_react;
    return s_.ai_level == 1 ? s_.ai_sub : s_.ai_main;
}

uint16_t& ScriptInterpreter::active_pos() {
    if (s_.ai_reacting) return s_.ai_react_pos;
    return s_.ai_level == 1 ? s_.ai_sub_pos : s_.ai_main_pos;
}

// The data_error flag stays set until start clears it, and resume reads nothing in the meantime;
// data_errors counts on across starts.
void ScriptInterpreter::data_error() {
    s_.data_error = 1;
    ++s_.data_errors;
    continue_ = false;
}

void ScriptInterpreter::start() {
    // Noted before the checks, so a behaviour number past the tables fails once: resume then sees
    // no change of index and does not start it again.
    s_.ai_prev_index = s_.ai_index;
    s_.data_error = 0;
    if (t_.main == nullptr || s_.ai_index >= t_.behaviours) {
        s_.ai_main = Script{};
        data_error();
        return;
    }
    enter_script(t_.main[s_.ai_index], s_.ai_main, s_.ai_main_pos, s_.ai_main_head);
    // Drawn in advance, because enter_sub reads whichever sub-script was picked last.
    sub_pick();
}

void ScriptInterpreter::enter_pick(const Script* scripts, uint8_t count, uint8_t pick, Script& into, uint16_t& pos,
                                   uint8_t& head) {
    if (pick >= count) {
        into = Script{};
        data_error();
        return;
    }
    enter_script(scripts[pick], into, pos, head);
}

void ScriptInterpreter::sub_pick() {
    const SubScriptSet* set = t_.sub != nullptr && s_.ai_index < t_.behaviours ? &t_.sub[s_.ai_index] : nullptr;
    // A behaviour without sub-scripts is no error yet; it becomes one when fetch has to read the
    // empty script at level 1.
    if (set == nullptr || set->picks == nullptr) {
        s_.ai_sub = Script{};
        return;
    }
    // The mask keeps the draw within the 32 entries. Repeats act as weights: a script listed 8
    // times answers to a quarter of the draw values.
    const uint8_t pick = set->picks[w_.random() & 31];
    s_.ai_sub_pick = pick;
    enter_pick(set->scripts, set->count, pick, s_.ai_sub, s_.ai_sub_pos, s_.ai_sub_head);
}

bool ScriptInterpreter::fetch(uint8_t& byte) {
    const Script& script = active_script();
    uint16_t& pos = active_pos();
    if (script.bytes == nullptr || pos >= script.size) {
        data_error();
        return false;
    }
    byte = script.bytes[pos++];
    return true;
}

// Steps by whole elements, so a parameter that happens to equal the marker is not taken for it.
// The full byte is compared, bit 0 included, and the position ends just past the marker.
bool ScriptInterpreter::skip_to(uint8_t marker) {
    const Script& script = active_script();
    uint16_t& pos = active_pos();
    while (script.bytes != nullptr && pos < script.size) {
        const uint8_t* at = script.bytes + pos;
        const int length = script_element_length(at, script.size - pos);
        if (length == 0) break;
        pos = static_cast<uint16_t>(pos + length);
        if (at[0] == marker) return true;
    }
    data_error();
    return false;
}

// Parameters start at index 1, as index 0 holds the machine; the largest count, four, just fills
// ai_cmd.
bool ScriptInterpreter::read_params(int count) {
    for (int i = 1; i <= count; ++i)
        if (!fetch(s_.ai_cmd[i])) return false;
    return true;
}

// Leaves continue_ false, so a loaded action ends the run. Halving drops bit 0: 0x0A and 0x0B both
// give machine 5, the punch, while 0x10 to 0x7F are data errors.
void ScriptInterpreter::action(uint8_t byte) {
    const int m = byte / 2;
    if (m >= kMachines) {
        data_error();
        return;
    }
    std::memset(s_.ai_cmd, 0, sizeof s_.ai_cmd);
    s_.ai_cmd[0] = static_cast<uint8_t>(m);
    // Step 0 is what makes ScriptMachines::step run the machine's beginning.
    s_.ai_step = 0;
    s_.ai_phase = 0;
    s_.ai_command_done = 0;
    if (!read_params(kMachineParams[m])) return;
    if (m == kWait && wait_takes_second(s_.ai_cmd[1])) fetch(s_.ai_cmd[2]);
}

void ScriptInterpreter::fetch_param() {
    // Drops a retry pause left by react_gate, so a new arming can be tested at the gate's next
    // call.
    s_.ai_wait = 0;
    if (fetch(s_.ai_param)) continue_ = true;
}

void ScriptInterpreter::loop() {
    // Byte 0 is the head byte, which enter_script has already taken.
    active_pos() = 1;
    continue_ = true;
}

// What every change of level clears and sets: the timers, the step and
// phase, the restarted status.
void ScriptInterpreter::level_switch(uint8_t level) {
    std::memset(s_.ai_timer, 0, sizeof s_.ai_timer);
    s_.ai_level = level;
    s_.ai_step = 0;
    s_.ai_phase = 0;
    s_.ai_status = kStatusRestarted;
}

// Reads the sub-script already picked from its first element, without a new draw; sub_call is the
// entry that draws.
void ScriptInterpreter::enter_sub() {
    level_switch(1);
    s_.ai_sub_pos = 1;
    continue_ = true;
}

void ScriptInterpreter::back_to_main() {
    level_switch(0);
    // With ai_restart set (0x9A, 0x9C) the main script goes on after the call; with it clear
    // (0x82, 0x98) it begins again. The flag serves one return.
    if (!s_.ai_restart) s_.ai_main_pos = 1;
    s_.ai_restart = 0;
    continue_ = true;
}

void ScriptInterpreter::sub_call() {
    level_switch(1);
    sub_pick();
    if (!s_.data_error) continue_ = true;
}

void ScriptInterpreter::skip_unless(bool holds, uint8_t marker) {
    // A failed skip has already raised the data error, so continue_ must stay false.
    if (!holds && !skip_to(marker)) return;
    continue_ = true;
}

void ScriptInterpreter::command(uint8_t byte) {
    const int index = (byte >> 1) & 0x3F;
    if (index >= kCommands) {
        data_error();
        return;
    }
    const bool in_main = s_.ai_level != 1;
    uint8_t b = 0, t = 0;
    // Rebuilding the byte from its index drops bit 0, so 0x9F runs as 0x9E. Index 28 is 0xB8, the
    // last command; 0xBA gives 29 and was refused above.
    switch (0x80 + 2 * index) {
        case 0x80: loop(); break;
        case 0x82:
            if (in_main) {
                enter_sub();
            } else {
                s_.ai_watch = 0;
                // Starts the whole behaviour afresh with a new draw. start leaves ai_level at 1,
                // so the next byte comes from the new sub-script.
                start();
                if (!s_.data_error) continue_ = true;
            }
            break;
        case 0x84:
            if (in_main) {
                loop();
            } else {
                back_to_main();
            }
            break;
        case 0x86:
            if (w_.chance(ScriptWorld::Chance::Branch)) {
                command(0x82);
            } else {
                command(0x84);
            }
            break;
        case 0x88: s_.ai_hold = 1; continue_ = true; break;
        case 0x8A: s_.ai_react_armed = 1; fetch_param(); break;
        case 0x8C: s_.ai_react_armed = 0; fetch_param(); break;
        case 0x8E: s_.ai_react_armed = 2; fetch_param(); break;
        case 0x90:
            if (!fetch(b)) return;
            // With 8 this is a jump in command form: it loads ai_cmd as action does and ends the
            // run. Below 8 it names a command from 0x80 to 0x8E, above 8 it acts as 0x92; neither
            // leads back to 0x90, so the recursion ends.
            if (b == 8) {
                s_.ai_jump_in = 1;
                std::memset(s_.ai_cmd, 0, sizeof s_.ai_cmd);
                s_.ai_cmd[0] = kJump;
                s_.ai_step = s_.ai_phase = s_.ai_command_done = 0;
                read_params(kMachineParams[kJump]);
            } else if (b < 8) {
                command(static_cast<uint8_t>(0x80 + 2 * b));
            } else {
                command(0x92);
            }
            break;
        // Marker 148 is 0x94, which does nothing when reading simply arrives at it.
        case 0x92: skip_unless(w_.opponent_flagged_or_recovering(), 148); break;
        case 0x96: s_.ai_watch = 1; continue_ = true; break;
        case 0x98:
            if (in_main && w_.chance(ScriptWorld::Chance::Sub)) {
                sub_call();
            } else {
                continue_ = true;
            }
            break;
        case 0x9A:
            if (in_main) {
                s_.ai_restart = 1;
                sub_call();
            } else {
                continue_ = true;
            }
            break;
        case 0x9C:
            if (in_main && w_.chance(ScriptWorld::Chance::Sub)) {
                s_.ai_restart = 1;
                sub_call();
            } else {
                continue_ = true;
            }
            break;
        case 0x9E:
            // Holds below b, while 0xA6 holds above it: with b = 60, a distance of 59 passes this
            // test, 61 passes the other, and 60 passes neither.
            if (fetch(b)) skip_unless(!(w_.distance() >= b), 160);
            break;
        case 0xA2:
            // The negated form of 0xAE's test 2: airborne, height limit not reached, metric below
            // b. 0xAA matches test 3 in the same way.
            if (fetch(b))
                skip_unless(!(w_.metric() >= b || !w_.opponent_airborne() || w_.opponent_reached_height_limit()), 164);
            break;
        case 0xA6:
            if (fetch(b)) skip_unless(!(b >= w_.distance()), 168);
            break;
        case 0xAA:
            if (fetch(b))
                skip_unless(!(b >= w_.metric() || !w_.opponent_airborne() || !w_.opponent_reached_height_limit()), 172);
            break;
        case 0xAE: {
            if (!fetch(t) || !fetch(b)) return;
            bool holds = false;
            switch (t / 2) {
                case 0: holds = w_.test_distance(s_.ai_react_type) < b; break;
                case 1: holds = b < w_.distance(); break;
                case 2:
                    holds = w_.opponent_airborne() && !w_.opponent_reached_height_limit() && w_.metric() < b;
                    break;
                case 3:
                    holds = w_.opponent_airborne() && w_.opponent_reached_height_limit() && b < w_.metric();
                    break;
                default: holds = false; break;  // a test no table has
            }
            skip_unless(holds, 176);
            break;
        }
        // Reached when the part after a passed 0xAE has been read: it jumps past 0xB2 and so over
        // the alternative. A failed 0xAE lands just behind this byte and reads that alternative up
        // to 0xB2, which does nothing.
        case 0xB0: skip_unless(false, 178); break;
        case 0xB4:
            if (fetch(b)) {
                s_.ai_value = b;
                continue_ = true;
            }
            break;
        case 0xB6: skip_unless(w_.opponent_air_mark(), 184); break;
        default: continue_ = true; break;  // 0x94, 0xA0, 0xA4, 0xA8, 0xAC, 0xB2, 0xB8
    }
}

void ScriptInterpreter::reaction_command(uint8_t byte) {
    const int index = (byte >> 1) & 0x3F;
    if (index >= kCommands) {
        data_error();
        return;
    }
    const int c = 0x80 + 2 * index;
    // These loop, change level, call sub-scripts or change the arming, which would disturb the
    // interrupted script's state, so they end the reaction instead. continue_ stays false and run
    // returns.
    if (c <= 0x86 || (c >= 0x8A && c <= 0x8E) || (c >= 0x98 && c <= 0x9C)) {
        s_.ai_status = kStatusReactionEnded;
        return;
    }
    command(byte);
}

void ScriptInterpreter::run() {
    int budget = kBytesPerRun;
    continue_ = true;
    while (continue_ && !s_.data_error) {
        continue_ = false;
        // Spent once per element, parameters not counted: 256 elements may be read and a 257th is
        // a data error. A script holding just 0x80 after its head would otherwise never leave this
        // loop.
        if (--budget < 0) {
            data_error();
            return;
        }
        uint8_t byte = 0;
        if (!fetch(byte)) return;
        if (s_.ai_reacting) {
            if (byte == 0x80) {
                s_.ai_status = kStatusReactionEnded;
                return;
            }
            if (byte & 0x80) {
                reaction_command(byte);
            } else {
                action(byte);
            }
        } else if (byte & 0x80) {
            command(byte);
        } else {
            action(byte);
        }
    }
}

void ScriptInterpreter::resume() {
    s_.ai_status = kStatusRunning;
    s_.ai_hold = 0;
    // A new behaviour number waits while a reaction runs. ai_restart is cleared because the
    // position it would return to belongs to the old behaviour.
    if (s_.ai_reacting == 0 && s_.ai_prev_index != s_.ai_index) {
        s_.ai_restart = 0;
        start();
    }
    if (s_.data_error) return;
    run();
}

void ScriptInterpreter::react_gate() {
    // While disarmed the detection is not asked at all, and the result counts as no reaction,
    // which clears the ready flag and the wait.
    const uint8_t type = s_.ai_react_armed != 0 ? w_.reaction_detect() : kNoReaction;
    if (type == kNoReaction) {
        s_.ai_wait = 0;
        s_.ai_react_ready = 0;
        return;
    }
    s_.ai_react_next = type;
    // A wait of 30 makes 29 calls return here; the 30th brings it to 0 and goes on to a new chance
    // test.
    if (s_.ai_wait > 0 && --s_.ai_wait > 0) return;
    // Arming 1 needs no chance. With 2, one passed test is enough: the ready flag then spares
    // further ones until no reaction is detected.
    if (s_.ai_react_armed == 2 && s_.ai_react_ready == 0 && !w_.chance(ScriptWorld::Chance::Reaction)) {
        s_.ai_wait = kReactionRetryFrames;
        return;
    }
    s_.ai_react_ready = 1;
}

int ScriptInterpreter::react_check() {
    if (s_.ai_react_ready == 0 || w_.throw_pending()) return 0;
    // The same type is not started over, so a move that stays detected does not keep resetting its
    // own reaction.
    if (s_.ai_reacting) return s_.ai_react_next != s_.ai_react_type ? 2 : 0;
    return 1;
}

void ScriptInterpreter::react_pick() {
    const uint8_t type = s_.ai_react_type;
    const ReactionEntry* e = t_.reactions != nullptr && type < t_.reaction_types ? &t_.reactions[type] : nullptr;
    if (e == nullptr || e->picks == nullptr) {
        s_.ai_react = Script{};
        data_error();
        return;
    }
    bool strong = false;
    // 0xFF07 admits types 0 to 2 and 8 to 15. The table holds five 2s, nine 1s and two 0s, so a
    // fighter's grade of 0 always gets the strong half, 1 gets it for 14 of 16 draws, 2 for 5 and
    // 3 or more for none.
    if (type < 16 && ((kStrongTypes >> type) & 1) != 0)
        strong = kReactionGrades[w_.random() & 15] >= s_.ai_reaction_grade;
    const uint8_t pick = e->picks[(strong ? 32 : 0) + (w_.random() & 31)];
    enter_pick(e->scripts, e->count, pick, s_.ai_react, s_.ai_react_pos, s_.ai_react_head);
}

void ScriptInterpreter::react_start(int kind) {
    s_.ai_react_type = s_.ai_react_next;
    // Kind 2 switches within a reaction and keeps the first save; saving again would store the
    // reaction's own command as the one to return to.
    if (kind == 1) {
        std::memcpy(s_.ai_saved_cmd, s_.ai_cmd, sizeof s_.ai_cmd);
        s_.ai_saved_level = s_.ai_level;
        s_.ai_saved_step = s_.ai_step;
        s_.ai_reacting = 1;
    }
    react_pick();
    std::memset(s_.ai_timer, 0, sizeof s_.ai_timer);
    std::memset(s_.ai_cmd, 0, sizeof s_.ai_cmd);
    s_.ai_step = 0;
    s_.ai_phase = 0;
    // The zeroed command would read as machine 0, a wait; marked finished, it makes the next tick
    // read the reaction's first element instead.
    s_.ai_command_done |= 2;
}

void ScriptInterpreter::react_end() {
    std::memcpy(s_.ai_cmd, s_.ai_saved_cmd, sizeof s_.ai_cmd);
    s_.ai_level = s_.ai_saved_level;
    s_.ai_step = s_.ai_saved_step;
    s_.ai_status = kStatusRunning;
    s_.ai_phase = 0;
    s_.ai_reacting = 0;
    s_.ai_hold = 0;
    s_.ai_react_type = kNoReaction;
    // The interrupted command is put back but counts as finished, so reading goes on with the
    // element after it.
    s_.ai_command_done |= 2;
}

void ScriptInterpreter::react_drop() {
    if (s_.ai_reacting && s_.ai_react_type == kLastingReaction && (s_.ai_react_ready == 0 || w_.throw_pending()))
        react_end();
}

void ScriptInterpreter::machine_start() {
    const uint8_t p1 = s_.ai_cmd[1], p2 = s_.ai_cmd[2], p3 = s_.ai_cmd[3];
    // Each jump, punch or kick asks for its own move: what an earlier one
    // asked for (a special, a throw, a jumping attack, extra hits) is not
    // carried into it.
    if (s_.ai_cmd[0] == kJump || s_.ai_cmd[0] == kPunch || s_.ai_cmd[0] == kKick) {
        s_.action = s_.special_request = s_.throw_request = 0;
        s_.extra_hits = s_.hold_time = 0;
    }
    switch (s_.ai_cmd[0]) {
        case kWatch:
            s_.ai_watch_off = p1 == 0 ? 1 : 0;
            s_.ai_command_done |= 2;
            break;
        case kJump:
            s_.jumping = 1;
            s_.jump_kind = p1 & 15;
            s_.jump_flags = p2;
            s_.jump_p3 = p3;
            s_.jump_p4 = s_.ai_cmd[4];
            // From 16 on the jump carries an attack; bit 0x10 of p2 makes that depend on a chance.
            // With p1 = 0x21 and p2 = 0x04 it is jump kind 1 with a certain attack of kind 1,
            // strength 2, and no throw.
            if (p1 >= 16 && ((p2 & 0x10) == 0 || w_.chance(ScriptWorld::Chance::Jump))) {
                s_.action = 2;
                s_.throw_request = (p2 & 0x80) != 0 ? 1 : 0;
                s_.attack_strength = (p2 >> 1) & 7;
                s_.attack_kind = (p1 & 0x20) != 0 ? 1 : 0;
            }
            break;
        case kPunch:
            s_.attacking = 1;
            s_.attack_kind = 0;
            // Tested from the highest range down, as a throw byte is also above 80. 0x84 is a
            // throw of strength 2, 82 is special 1, 66 with p2 = 3 is strength 1 with 2 extra
            // hits, and 4 is a plain strength 2.
            if (p1 & 0x80) {
                s_.throw_request = 1;
                s_.attack_strength = (p1 >> 1) & 0x3F;
            } else if (p1 >= 80) {
                s_.special_request = 2;
                s_.attack_kind = (p1 >> 1) & 7;
                s_.attack_strength = p2 / 2;
                s_.hold_time = p3;
            } else if (p1 >= 64) {
                s_.attack_strength = (p1 >> 1) & 7;
                s_.extra_hits = p2 > 0 ? static_cast<uint8_t>(p2 - 1) : 0;
            } else {
                s_.attack_strength = p1 / 2;
            }
            break;
        case kKick:
            s_.attacking = 1;
            s_.attack_kind = 1;
            if (p1 & 0x80) s_.throw_request = 1;
            // Bit 0x40 can go together with the throw bit, and p2 is then the extra hits as it
            // stands: 0x44 with p2 = 2 is strength 2 with 2 extra hits.
            if (p1 & 0x40) {
                s_.attack_strength = (p1 >> 1) & 7;
                s_.extra_hits = p2;
            } else {
                s_.attack_strength = (p1 >> 1) & 0x3F;
            }
            break;
        default:
            break;
    }
}

}  // namespace qv2
