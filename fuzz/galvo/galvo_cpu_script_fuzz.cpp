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

#include "games/galvo/engine/characters/fighter_table.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/cpu/script_commands.h"
#include "games/galvo/engine/cpu/script_controls.h"
#include "games/galvo/engine/cpu/script_data.h"
#include "games/galvo/engine/cpu/script_reader.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "fuzz/support/require.h"

namespace {

using namespace galvo;

uint8_t script[kAiScriptLimit];

// The throw command's scene: both sides settled and standing in play with a
// body frame, the fighter (character 6, twelve throw boxes) facing right at
// x 100; box n reaches 24 pixels ahead with half width 24 + n, so box 11
// takes an opponent at x 140 and misses one at x 200.
const uint8_t body_frame[24] = {0, 0, 0, 0, 0, 0, 0, 0, 1};
int8_t throw_boxes[12][4];

void throw_scene() {
    for (int n = 0; n < 12; ++n) {
        throw_boxes[n][0] = -24, throw_boxes[n][1] = 53, throw_boxes[n][2] = int8_t(24 + n), throw_boxes[n][3] = 16;
    }
    for (FighterRecord& r : fighters) {
        r.in_use = 1, r.vitality = r.vitality_seen = 60, r.anim = body_frame;
        r.body_height = 53, r.set_y_px(40);
    }
    fighters[0].set_x_px(100), fighters[0].facing = 1, fighters[0].character = 6;
    hot_state().fighter_table[0].words[fighter_table_word::throw_boxes] =
        console::Ref32<const int8_t>(throw_boxes[0]).raw();
}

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
    fighters[1] = FighterRecord{};
    f.opponent = &fighters[1];
    fighters[1].opponent = &f;
    throw_scene();
    f.ai_level = int8_t(level);
    const uint8_t* base = script;
    (level == 0 ? f.ai_script0 : level == 1 ? f.ai_script1 : level == 2 ? f.ai_script2 : f.ai_script3) = base;
    int16_t* pos = ai_position_of(f, level);
    *pos = int16_t(role == AiScriptRole::reaction && (script[1] & 1) ? 2 : 1);
    hot_state().current_fighter = &f;
    bool others = false;  // an error other than the fetch's byte limit
    ai_fetch_begin();
    uint32_t outcomes = uint32_t(mode) * 0x9E3779B1u + uint32_t(size);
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
        } else if ((b & 0xFE) >= 0x98 && (b & 0xFE) <= 0x9C) {
            // Into a sub-script: the script read here goes on as it stands.
        } else if ((b & 0xFE) == 0x90) {
            // The command after it is read as the next one.
        } else {
            // The control command itself, on a scene drawn from the outcomes:
            // gaps, the opponent in the air or stunned, in or out of throw reach.
            FighterRecord& o = fighters[1];
            f.gap = int16_t(outcomes & 0xFF);
            f.height_gap = int16_t((outcomes >> 8) & 0x7F);
            f.opp_vmotion = int8_t(int((outcomes >> 16) % 3) - 1);
            o.airborne = int8_t((outcomes >> 18) & 1);
            o.dizzy = uint8_t((outcomes >> 19) & 1);
            o.idle_pulse = uint8_t((outcomes >> 20) & 1);
            o.set_x_px(int16_t((outcomes >> 21) & 1 ? 200 : 140));
            ai_control(b);
            if (f.ai_flow < 0) ended = true;
            outcomes = outcomes * 1664525u + 1013904223u;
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
