/*
 * Reads the current fighter's script through a bounded position kept on the fighter for each
 * level. Bytes, commands and skips all act on the position of `ai_level`, and a failure goes
 * through ai_data_error, which rewinds that script and latches read_failed. While latched, reads
 * return a substitute command for the level and skips do nothing, so callers need no error checks
 * of their own. ai_fetch_begin must open each fetch, or the latch and byte count of the previous
 * one still apply.
 */
#include "games/galvo/engine/cpu/script_reader.h"

#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/cpu/script_commands.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "shell/platform/debug_print.h"

namespace galvo {

uint32_t ai_data_error_count = 0;
AiDataError ai_last_data_error = AiDataError::none;

namespace {

// Interpreter globals: valid while one fighter's fetch runs.
bool read_failed = false;
// Counts bytes handed out by ai_next_byte; skipped bytes are not counted.
int fetch_bytes = 0;

const char* error_text(AiDataError what) {
    switch (what) {
        case AiDataError::none: return "none";
        case AiDataError::level: return "script level outside 0..3";
        case AiDataError::no_script: return "no script at the level";
        case AiDataError::position: return "read outside the script";
        case AiDataError::command: return "no command at the position";
        case AiDataError::skip_flow: return "forward skip met a flow command";
        case AiDataError::fetch_loop: return "fetch reached no action";
        case AiDataError::threat_kind: return "threat kind without a table entry";
    }
    return "?";
}

// What a read gives once the script in use has ended on an error.
uint8_t end_byte(const FighterRecord& f) {
    // The level is looked up at each read, so the substitute follows a level change. After an
    // error at level 1, 0x84 goes back to the main script, and the next read at level 0 gives
    // 0x00, an action.
    switch (f.ai_level) {
        case 1: return 0x84;  // back to the main script
        case 2:
        case 3: return 0x80;  // the reaction ends
        default: return 0x00;  // a wait, its operands 0 too
    }
}

FighterRecord& current() { return *hot_state().current_fighter; }

}  // namespace

void ai_data_error(AiDataError what) {
    FighterRecord& f = current();
    ++ai_data_error_count;
    ai_last_data_error = what;
    debug_printf("! error : computer script data of character %d side %d level %d: %s\n", f.character, f.side,
                 f.ai_level, error_text(what));
    // Done after the message, which therefore shows the bad level, and before the rewind, which
    // needs a valid one.
    if (f.ai_level < 0 || f.ai_level > 3) f.ai_level = 0;
    // The script starts again from its first command when it is next read.
    if (int16_t* pos = ai_position_of(f, f.ai_level)) *pos = 1;
    read_failed = true;
}

void ai_fetch_begin() {
    read_failed = false;
    fetch_bytes = 0;
}

const uint8_t* ai_script_of(const FighterRecord& f, int level) {
    switch (level) {
        case 0: return f.ai_script0.get();
        case 1: return f.ai_script1.get();
        case 2: return f.ai_script2.get();
        case 3: return f.ai_script3.get();
        default: return nullptr;
    }
}

int16_t* ai_position_of(FighterRecord& f, int level) {
    switch (level) {
        case 0: return &f.ai_pos0;
        case 1: return &f.ai_pos1;
        case 2: return &f.ai_pos2;
        case 3: return &f.ai_pos3;
        default: return nullptr;
    }
}

uint8_t ai_next_byte() {
    FighterRecord& f = current();
    // The level is checked before the script because a bad level makes both pointers null. The
    // byte limit stops scripts that loop without an action, such as one whose first command is
    // 0x80: read 1024 passes, read 1025 is an error.
    if (!read_failed) {
        const uint8_t* script = ai_script_of(f, f.ai_level);
        int16_t* pos = ai_position_of(f, f.ai_level);
        if (!pos) {
            ai_data_error(AiDataError::level);
        } else if (!script) {
            ai_data_error(AiDataError::no_script);
        } else if (*pos < 0 || *pos >= kAiScriptLimit) {
            ai_data_error(AiDataError::position);
        } else if (++fetch_bytes > kAiFetchByteLimit) {
            ai_data_error(AiDataError::fetch_loop);
        } else {
            return script[(*pos)++];
        }
    }
    return end_byte(f);
}

uint8_t ai_next_command() {
    const uint8_t b = ai_next_byte();
    // The substitutes 0x00, 0x80 and 0x84 are commands themselves, so an error already latched is
    // not reported a second time here.
    if (ai_is_action(b) || ai_is_control(b)) return b;
    ai_data_error(AiDataError::command);
    return end_byte(current());
}

void ai_skip_to(uint8_t end) {
    // After an error the position is already back at 1 and must stay there.
    if (read_failed) return;
    FighterRecord& f = current();
    const uint8_t* script = ai_script_of(f, f.ai_level);
    int16_t* pos = ai_position_of(f, f.ai_level);
    if (!pos) return ai_data_error(AiDataError::level);
    if (!script) return ai_data_error(AiDataError::no_script);
    int p = *pos;
    // Moves by whole commands, so an operand that happens to equal `end` is not taken for the end
    // command.
    while (p >= 0 && p < kAiScriptLimit) {
        const uint8_t b = script[p];
        if (b == end) {
            *pos = int16_t((p + 1) % kAiScriptLimit);
            return;
        }
        if (ai_is_script_flow(b)) return ai_data_error(AiDataError::skip_flow);
        const size_t length = ai_command_length(script + p, size_t(kAiScriptLimit - p));
        // A length of 0 has two causes: a real command cut off by the 256-byte limit, or a byte
        // that is no command.
        if (length == 0) return ai_data_error(ai_is_action(b) || ai_is_control(b) ? AiDataError::position
                                                                                  : AiDataError::command);
        p += int(length);
    }
    ai_data_error(AiDataError::position);
}

void ai_skip_bytes(int count) {
    if (read_failed) return;
    FighterRecord& f = current();
    int16_t* pos = ai_position_of(f, f.ai_level);
    if (!pos) return ai_data_error(AiDataError::level);
    // A negative count steps back. Position 256 is accepted here, and the next read reports it.
    if (*pos + count < 0 || *pos + count > kAiScriptLimit) return ai_data_error(AiDataError::position);
    *pos = int16_t(*pos + count);
}

}  // namespace galvo
