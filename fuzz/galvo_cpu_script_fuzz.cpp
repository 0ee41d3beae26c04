// GALVO's computer-opponent scripts from the input: the first byte picks the
// role (main script, sub-script, threat or opportunity reaction) and the
// outcomes of the forward tests, the rest is the script (a script's 256 bytes,
// zero after the input). The script is checked, then read as the fetches read
// it: commands, their operands, skips for the tests that fail, restarts for
// the flow commands. What must hold: the check and the reads stay within the
// 256 bytes; a position stays within them; a script the check accepts reads
// without a data error (one with no action at all may only meet the fetch's
// byte limit); a data error ends the reading of a reaction script.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/cpu/script_commands.h"
#include "games/galvo/engine/cpu/script_data.h"
#include "games/galvo/engine/cpu/script_reader.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/objects/pools.h"

namespace {

using namespace galvo;

void require(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "galvo_cpu_script_fuzz: %s\n", what);
        std::abort();
    }
}

uint8_t script[kAiScriptLimit];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const uint8_t mode = data[0];
    std::memset(script, 0, sizeof script);
    std::memcpy(script, data + 1, size - 1 < sizeof script ? size - 1 : sizeof script);
    const int level = mode & 3;
    const AiScriptRole role = level == 0 ? AiScriptRole::main : level == 1 ? AiScriptRole::sub : AiScriptRole::reaction;
    int length = 0;
    const AiDataError check = ai_script_check(script, role, &length);
    if (check == AiDataError::none) {
        require(length >= 2 && length <= kAiScriptLimit, "accepted length outside the script");
        require(ai_is_script_flow(script[length - 1]), "accepted script does not end on a flow command");
    }

    FighterRecord& f = fighters[0];
    f = FighterRecord{};
    f.ai_level = int8_t(level);
    const uint8_t* base = script;
    (level == 0 ? f.ai_script0 : level == 1 ? f.ai_script1 : level == 2 ? f.ai_script2 : f.ai_script3) = base;
    int16_t* pos = ai_position_of(f, level);
    *pos = int16_t(role == AiScriptRole::reaction && (script[1] & 1) ? 2 : 1);
    hot_state().cur_fighter = &f;
    bool others = false;  // an error other than the fetch's byte limit
    ai_fetch_begin();
    uint32_t outcomes = uint32_t(mode) * 0x9E3779B1u;
    bool ended = false;
    for (int step = 0; step < 4 * kAiFetchByteLimit && !ended; ++step) {
        const uint32_t before = ai_data_error_count;
        const uint8_t b = ai_next_command();
        const uint8_t alone[8] = {b};  // the command's operand count, read with operands 0
        const int operands = int(ai_command_length(alone, sizeof alone)) - 1;
        if (ai_is_action(b)) {
            const size_t n = size_t(operands);
            uint8_t first = 0;
            for (size_t i = 0; i < n; ++i) {
                const uint8_t operand = ai_next_byte();
                if (i == 0) first = operand;
            }
            if ((b >> 1) == 7 && (first & 0xF0) == 0xC0) ai_next_byte();
            ai_fetch_begin();  // the action ends this fetch
        } else if (ai_flow_flag(b) && level >= 2) {
            ended = true;  // the reaction script ends
        } else if (ai_is_script_flow(b)) {
            *pos = 1;
        } else {
            if ((b & 0xFE) == 0xAE) {  // c, v, and u for c 8
                const uint8_t c = ai_next_byte();
                ai_next_byte();
                if (c == 8) ai_next_byte();
            } else if ((b & 0xFE) == 0xC2) {
                if (level >= 2) ai_next_byte();
            } else if ((b & 0xFE) == 0xC6) {
                ai_next_byte(), ai_next_byte();
                if (*pos >= 2) *pos = int16_t(*pos - 2);
                if (outcomes & 1) {  // a refused throw: over the attack
                    const size_t over = ai_command_length(script + *pos, size_t(kAiScriptLimit - *pos));
                    *pos = int16_t(*pos + (over ? over : 1));
                }
            } else if ((b & 0xFE) == 0xC4) {
                if (outcomes & 1) *pos = int16_t(*pos + 5);
            } else {
                for (int i = 0; i < operands; ++i) ai_next_byte();
            }
            if (const uint8_t end = ai_skip_end(b); end && (outcomes & 2)) ai_skip_to(end);
            outcomes = outcomes >> 2 | outcomes << 30;
        }
        require(*pos >= 0 && *pos <= kAiScriptLimit + 5, "position outside the script");
        if (ai_data_error_count != before) {
            others |= ai_last_data_error != AiDataError::fetch_loop;
            if (level >= 2) ended = true;
            if (ai_last_data_error == AiDataError::fetch_loop) ai_fetch_begin();
        }
    }
    if (check == AiDataError::none) require(!others, "an accepted script read with a data error");
    ai_fetch_begin();
    return 0;
}
