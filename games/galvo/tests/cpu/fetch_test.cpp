// The fetch: control commands until an action, the operands of each action,
// a change of aggression taken at the next fetch; the level runner at the
// reaction levels.
#include <gtest/gtest.h>

#include "games/galvo/engine/cpu/reactions.h"
#include "games/galvo/engine/cpu/script_data.h"
#include "games/galvo/engine/cpu/script_select.h"
#include "games/galvo/tests/cpu/ai_guard.h"

namespace galvo {
namespace {

using FetchTest = AiGuard;

template <typename T>
const T* at(uint32_t address) {
    return console::Ref32<const T>::from_raw(address).get();
}

TEST_F(FetchTest, ControlCommandsRunUntilAnActionWhoseOperandsAreKept) {
    FighterRecord& f = fighters[0];
    f.ai_throw_shield = 1;
    put(0, {0x62, 0x88, 0xB4, 5, 0x0E, 0xC1, 7, 0x80});
    ai_fetch();
    EXPECT_EQ(f.ai_throw_shield, 1);  // cleared by the fetch, set by 0x88
    EXPECT_EQ(f.hit_immune, 5);
    EXPECT_EQ(f.ai_action, 7);
    EXPECT_EQ(f.ai_args[0], 0xC1);
    EXPECT_EQ(f.ai_args[1], 7);
    EXPECT_EQ(f.ai_pos0, 7);
    // Operand counts by action; a guard reads a second one only after a
    // code with the high nibble 0xC.
    const struct {
        std::vector<uint8_t> bytes;
        int8_t action;
        int16_t pos;
    } cases[] = {
        {{0x62, 0x00, 1, 2, 3}, 0, 5},        {{0x62, 0x03, 1}, 1, 3},          {{0x62, 0x04, 1, 2}, 2, 4},
        {{0x62, 0x06, 1}, 3, 3},              {{0x62, 0x08, 1, 2, 3, 4}, 4, 6}, {{0x62, 0x0A, 1, 2, 3, 4}, 5, 6},
        {{0x62, 0x0C, 1, 2}, 6, 4},           {{0x62, 0x0E, 0x05, 0x80}, 7, 3}, {{0x62, 0x0E, 0xC2, 9}, 7, 4},
    };
    for (const auto& c : cases) {
        put(0, c.bytes);
        f.ai_throw_shield = 1;
        ai_fetch();
        EXPECT_EQ(f.ai_action, c.action) << int(c.bytes[1]);
        EXPECT_EQ(f.ai_pos0, c.pos) << int(c.bytes[1]);
        EXPECT_EQ(f.ai_throw_shield, 0);
    }
    EXPECT_EQ(new_errors(), 0u);
}

TEST_F(FetchTest, AChangeOfAggressionIsTakenAtTheNextFetchAlsoInAReaction) {
    FighterRecord& f = fighters[0];
    const uint32_t* mains = at<uint32_t>(hot_state().fighter_table[0].words[kCpuScriptsWord]);
    const uint32_t* sets = at<uint32_t>(hot_state().fighter_table[0].words[kCpuScriptChoicesWord]);
    f.cpu_aggression = 2;
    ai_select_scripts();
    EXPECT_EQ(f.ai_script0.raw(), mains[2]);
    EXPECT_EQ(f.ai_aggression_used, 2);
    // The running action is not interrupted: a wait on its counter.
    f.ai_phase = 1, f.ai_step = 1, f.ai_action = 0, f.ai_args[0] = 0, f.ai_wait_count = 5;
    f.cpu_aggression = 5;
    ai_run_level();
    EXPECT_EQ(f.ai_wait_count, 4);
    EXPECT_EQ(f.ai_script0.raw(), mains[2]);
    // A threat reaction runs: its script goes on; level 0 and 1 are new.
    put(2, {0x02, 0x06, 0x00, 0x80});
    f.ai_level = 2, f.ai_phase = 0;
    const uint16_t state = random_state;
    ai_fetch();
    EXPECT_EQ(draws_since(state), 1);
    EXPECT_EQ(f.ai_aggression_used, 5);
    EXPECT_EQ(f.ai_script0.raw(), mains[5]);
    EXPECT_EQ(f.ai_pos0, 1);
    const uint32_t* set = at<uint32_t>(sets[5]);
    const uint8_t choice = at<uint8_t>(set[0])[draw_from(state) & 31];
    EXPECT_EQ(f.ai_sub_choice, int8_t(choice));
    EXPECT_EQ(f.ai_script1.raw(), set[1 + choice]);
    EXPECT_EQ(f.ai_action, 3);
    EXPECT_EQ(f.ai_pos2, 3);
    EXPECT_EQ(new_errors(), 0u);
}

TEST_F(FetchTest, AReactionEndsOnAFlowCommandOrAVanishedThreatOfKind8Or25) {
    FighterRecord& f = fighters[0];
    const struct {
        const char* what;
        int level;
        int8_t kind;
        uint8_t threat;
        int16_t pos_after;  // of the reaction script
    } cases[] = {
        {"threat script reads 0x80", 2, 3, 1, 2},
        {"opportunity script reads 0x86", 3, 3, 0, 2},
        {"kind 8 without a threat: no fetch", 2, 8, 0, 1},
        {"kind 25 without a threat: no fetch", 2, 25, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        put(c.level, {0x02, uint8_t(c.level == 2 ? 0x80 : 0x86), 0x06, 0x00});
        f.ai_level = int8_t(c.level), f.ai_phase = 0, f.ai_return_level = 1;
        f.ai_threat_kind = c.kind, f.ai_threat = c.threat;
        f.cpu_guard_request = 1;
        ai_rerun = false, cpu_step_again = 0;
        ai_run_level();
        EXPECT_EQ(*ai_position_of(f, c.level), c.pos_after);
        EXPECT_EQ(f.ai_level, 1);  // back where the reaction came from
        EXPECT_EQ(f.ai_phase, 0);
        EXPECT_EQ(f.cpu_guard_request, 0);
        EXPECT_TRUE(ai_rerun);
        EXPECT_EQ(cpu_step_again, 0);
    }
    // With the threat still armed, kind 8 fetches and runs its crouch.
    put(2, {0x02, 0x06, 0x00, 0x80});
    f.ai_level = 2, f.ai_phase = 0, f.ai_threat_kind = 8, f.ai_threat = 1;
    ai_run_level();
    EXPECT_EQ(f.ai_level, 2);
    EXPECT_EQ(f.cpu_crouch_request, 1);
    EXPECT_EQ(new_errors(), 0u);
}

}  // namespace
}  // namespace galvo
