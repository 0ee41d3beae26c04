#include "games/galvo/engine/cpu/script_data.h"

#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/cpu/interpreter_tables.h"
#include "games/galvo/engine/cpu/script_commands.h"

namespace galvo {
namespace {

constexpr uint8_t kWaitKinds = 7;
constexpr uint8_t kConditions = 6;

// The forward skip from `p` to `end`, as the reader makes it. Outside a
// reaction script a 0xC2 is read alone while the skip steps over it as two
// bytes: a skip across one would land where no reading goes, so it is refused.
bool skip_finds(const uint8_t* s, int p, uint8_t end, bool reaction) {
    while (p < kAiScriptLimit) {
        if (s[p] == end) return true;
        if (ai_is_script_flow(s[p])) return false;
        if ((s[p] & 0xFE) == 0xC2 && !reaction) return false;
        const size_t n = ai_command_length(s + p, size_t(kAiScriptLimit - p));
        if (n == 0) return false;
        p += int(n);
    }
    return false;
}

template <typename T>
const T* at(uint32_t address) {
    return console::Ref32<const T>::from_raw(address).get();
}

// The scripts named by a choice list of `count` bytes.
AiDataError check_list(const uint8_t* choices, int count, const uint32_t* scripts, AiScriptRole role) {
    if (!choices || !scripts) return AiDataError::no_script;
    int largest = 0;
    for (int i = 0; i < count; ++i) largest = choices[i] > largest ? choices[i] : largest;
    for (int i = 0; i <= largest; ++i) {
        const uint8_t* script = at<uint8_t>(scripts[i]);
        if (!script) return AiDataError::no_script;
        if (AiDataError e = ai_script_check(script, role); e != AiDataError::none) return e;
    }
    return AiDataError::none;
}

}  // namespace

AiDataError ai_script_check(const uint8_t* s, AiScriptRole role, int* length) {
    if (!s) return AiDataError::no_script;
    const bool reaction = role == AiScriptRole::reaction;
    // A header's resume policy 1 goes on to policy 3 + (header >> 5), 3 to 7.
    if (!reaction && (s[0] >> 5) > 4) return AiDataError::command;
    int p = reaction && (s[1] & 1) ? 2 : 1;
    while (p < kAiScriptLimit) {
        const uint8_t op = s[p];
        if (ai_is_script_flow(op)) {
            if (length) *length = p + 1;
            return AiDataError::none;
        }
        size_t n = ai_command_length(s + p, size_t(kAiScriptLimit - p));
        if (n == 0) return ai_is_action(op) || ai_is_control(op) ? AiDataError::position : AiDataError::command;
        // 0xC2 reads its operand only in a reaction script.
        if ((op & 0xFE) == 0xC2 && !reaction) n = 1;
        if ((op & 0xFE) == 0x00 && (s[p + 1] >> 1) >= kWaitKinds) return AiDataError::command;
        if ((op & 0xFE) == 0xAE && (s[p + 1] >> 1) >= kConditions) return AiDataError::command;
        if (const uint8_t end = ai_skip_end(op); end && !skip_finds(s, p + int(n), end, reaction)) return AiDataError::skip_flow;
        const int next = p + int(n);
        if (next >= kAiScriptLimit) break;
        const uint8_t follow = s[next];
        const size_t follow_length = ai_command_length(s + next, size_t(kAiScriptLimit - next));
        switch (op & 0xFE) {
            case 0x90:
                if (follow_length == 0) return AiDataError::command;
                break;
            case 0xC4:  // a jump or a long attack of five bytes
                if (follow_length != 5 || ((follow & 0xFE) != 0x08 && (follow & 0xFE) != 0x0A))
                    return AiDataError::command;
                break;
            case 0xC6:  // the attack it permits: a refusal steps over 3 bytes
                        // when the byte is 0x0C, over 5 for any other
                if (follow_length != (follow == 0x0C ? 3u : 5u) || !ai_is_action(follow))
                    return AiDataError::command;
                break;
            default: break;
        }
        p = next;
    }
    return AiDataError::position;
}

AiDataError cpu_script_data_check(const FighterTable& table, int character) {
    const uint32_t* w = table.words;
    for (int word = 21; word <= 32; ++word)
        if (w[word] == 0) return AiDataError::no_script;
    const AiChoicePair* threats = at<AiChoicePair>(w[kCpuChoicesAWord]);
    for (int kind = 0; kind < ai_threat_kind_count(character); ++kind) {
        const int count = ai_low_vitality_kinds[kind] ? 2 * kAiChoices : kAiChoices;
        const AiDataError e = check_list(at<uint8_t>(threats[kind].choices), count,
                                         at<uint32_t>(threats[kind].scripts), AiScriptRole::reaction);
        if (e != AiDataError::none) return e;
    }
    const AiChoicePair* openings = at<AiChoicePair>(w[kCpuChoicesBWord]);
    for (int kind = 0; kind < 5; ++kind) {
        const AiDataError e = check_list(at<uint8_t>(openings[kind].choices), kAiChoices,
                                         at<uint32_t>(openings[kind].scripts), AiScriptRole::reaction);
        if (e != AiDataError::none) return e;
    }
    const uint32_t* mains = at<uint32_t>(w[kCpuScriptsWord]);
    const uint32_t* sets = at<uint32_t>(w[kCpuScriptChoicesWord]);
    for (int a = 0; a < kCpuAggressions; ++a) {
        if (AiDataError e = ai_script_check(at<uint8_t>(mains[a]), AiScriptRole::main); e != AiDataError::none)
            return e;
        const uint32_t* set = at<uint32_t>(sets[a]);
        if (!set) return AiDataError::no_script;
        const AiDataError e = check_list(at<uint8_t>(set[0]), 2 * kAiChoices, set + 1, AiScriptRole::sub);
        if (e != AiDataError::none) return e;
    }
    return AiDataError::none;
}

}  // namespace galvo
