// The control commands: tests that skip or run their body, the commands that
// set the fighter's computer fields, the flow commands at each level, the
// next-command and throw commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "games/galvo/engine/cpu/chance.h"
#include "games/galvo/engine/cpu/script_controls.h"
#include "games/galvo/engine/pending_f-cpu.h"
#include "games/galvo/tests/cpu/cpu_guard.h"

namespace galvo {
namespace {

class Controls : public CpuGuard {
protected:
    void SetUp() override {
        CpuGuard::SetUp();
        pending::cpu_call_count = 0;
        pending::throw_answer = 0;
        ai_continue = false;
    }
    void TearDown() override {
        pending::cpu_call_count = 0;
        pending::throw_answer = 0;
        ai_continue = false;
        CpuGuard::TearDown();
    }
    // Puts `bytes` as the script of `level` at position 1 and runs its first
    // command; gives the position after it.
    int16_t run(int level, std::vector<uint8_t> bytes) {
        std::fill(std::begin(script_), std::end(script_), uint8_t(0x80));
        std::copy(bytes.begin(), bytes.end(), script_ + 1);
        script_[0] = level < 2 ? 0x62 : 0x02;
        FighterRecord& f = fighters[0];
        f.ai_level = int8_t(level);
        const uint8_t* s = script_;
        (level == 0 ? f.ai_script0 : level == 1 ? f.ai_script1 : level == 2 ? f.ai_script2 : f.ai_script3) = s;
        int16_t* pos = ai_position_of(f, level);
        *pos = 2;
        ai_fetch_begin();
        ai_continue = false;
        ai_control(script_[1]);
        return *pos;
    }
    std::vector<int> calls() const {
        return std::vector<int>(pending::cpu_calls, pending::cpu_calls + std::min(pending::cpu_call_count, 16));
    }

private:
    // In the program's data: a script's address is kept in 32 bits.
    static inline uint8_t script_[256];
};

TEST_F(Controls, TestsRunTheirBodyOrSkipPastTheirEnd) {
    FighterRecord& f = fighters[0];
    FighterRecord& o = fighters[1];
    const struct {
        const char* name;
        void (*scene)(FighterRecord& f, FighterRecord& o);
        std::vector<uint8_t> bytes;
        int16_t after;
    } cases[] = {
        {"0x9E gap below: holds", [](FighterRecord& f, FighterRecord&) { f.gap = 0x37; },
         {0x9E, 0x38, 0x06, 0x00, 0xA0, 0x80}, 3},
        {"0x9E gap below: skips", [](FighterRecord& f, FighterRecord&) { f.gap = 0x38; },
         {0x9E, 0x38, 0x06, 0x00, 0xA0, 0x80}, 6},
        {"0xA6 gap above: skips", [](FighterRecord& f, FighterRecord&) { f.gap = 0x38; },
         {0xA6, 0x38, 0x06, 0x00, 0xA8, 0x80}, 6},
        {"0x92 stunned: holds", [](FighterRecord&, FighterRecord& o) { o.dizzy = 1; },
         {0x92, 0x06, 0x00, 0x94, 0x80}, 2},
        {"0x92 about to be stunned: holds", [](FighterRecord&, FighterRecord& o) { o.dizzy_pending = 1; },
         {0x92, 0x06, 0x00, 0x94, 0x80}, 2},
        {"0x92 not stunned: skips", [](FighterRecord&, FighterRecord&) {}, {0x92, 0x06, 0x00, 0x94, 0x80}, 5},
        {"0xB6 idle pulse: holds", [](FighterRecord&, FighterRecord& o) { o.idle_pulse = 1; },
         {0xB6, 0x06, 0x00, 0xB8, 0x80}, 2},
        {"0xB6 no pulse: skips", [](FighterRecord&, FighterRecord&) {}, {0xB6, 0x06, 0x00, 0xB8, 0x80}, 5},
        {"0xBA near: holds", [](FighterRecord& f, FighterRecord&) { f.gap = 0x25; },
         {0xBA, 0x26, 0x00, 0x06, 0x00, 0xBC, 0x80}, 4},
        {"0xBA far: skips", [](FighterRecord& f, FighterRecord&) { f.gap = 0x26; },
         {0xBA, 0x26, 0x00, 0x06, 0x00, 0xBC, 0x80}, 7},
        // 0xAE with condition 8 reads a third operand; 0xB0 skips to 0xB2.
        {"0xAE 8 holds", [](FighterRecord& f, FighterRecord&) { f.gap = 0x10; },
         {0xAE, 0x08, 0x20, 0x10, 0x06, 0x00, 0xB0, 0x06, 0x01, 0xB2, 0x80}, 5},
        {"0xAE 8 fails: the else part", [](FighterRecord& f, FighterRecord&) { f.gap = 0x20; },
         {0xAE, 0x08, 0x20, 0x10, 0x06, 0x00, 0xB0, 0x06, 0x01, 0xB2, 0x80}, 8},
        {"0xAE 0 fails", [](FighterRecord& f, FighterRecord&) { f.gap = 0x20; },
         {0xAE, 0x00, 0x20, 0x06, 0x00, 0xB0, 0x06, 0x01, 0xB2, 0x80}, 7},
        {"0xB0 always skips", [](FighterRecord&, FighterRecord&) {}, {0xB0, 0x06, 0x01, 0xB2, 0x80}, 5},
    };
    for (const auto& c : cases) {
        f.gap = 0, o.dizzy = o.dizzy_pending = 0, o.idle_pulse = 0, o.airborne = 0, f.opp_vmotion = 0;
        c.scene(f, o);
        EXPECT_EQ(run(0, c.bytes), c.after) << c.name;
        EXPECT_TRUE(ai_continue) << c.name;
    }
    EXPECT_EQ(new_errors(), 0u);
}

TEST_F(Controls, CommandsThatSetTheFightersFields) {
    FighterRecord& f = fighters[0];
    f.ai_react_cool[4] = 9;
    f.ai_react_cool[5] = 9;
    EXPECT_EQ(run(0, {0x88}), 2);
    EXPECT_EQ(f.ai_throw_shield, 1);
    const struct {
        uint8_t opcode;
        uint8_t mode;
    } modes[] = {{0x8A, 1}, {0x8C, 0}, {0x8E, 2}, {0x8B, 1}};
    for (const auto& m : modes) {
        EXPECT_EQ(run(0, {m.opcode, 0x00}), 3) << int(m.opcode);  // the operand is read
        EXPECT_EQ(f.ai_threat_mode, m.mode) << int(m.opcode);
    }
    EXPECT_EQ(run(0, {0x96}), 2);
    EXPECT_EQ(f.ai_watch_low, 1);
    EXPECT_EQ(run(0, {0xB4, 0x01}), 3);
    EXPECT_EQ(f.hit_immune, 1);
    // 0xBE: one kind (k AND 15); a value of 0 clears its cool-down.
    EXPECT_EQ(run(0, {0xBE, 0x15, 0x01}), 4);
    EXPECT_EQ(f.ai_react_enable[5], 1);
    EXPECT_EQ(f.ai_react_cool[5], 9);
    EXPECT_EQ(run(0, {0xBE, 0x05, 0x00}), 4);
    EXPECT_EQ(f.ai_react_enable[5], 0);
    EXPECT_EQ(f.ai_react_cool[5], 0);
    // 0xC0: kinds 0..4 by bit 0.
    EXPECT_EQ(run(0, {0xC0, 0x03}), 3);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(f.ai_react_enable[k], 1) << k;
    EXPECT_EQ(f.ai_react_cool[4], 9);
    EXPECT_EQ(run(0, {0xC0, 0x02}), 3);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(f.ai_react_enable[k], 0) << k;
    EXPECT_EQ(f.ai_react_cool[4], 0);
    EXPECT_EQ(f.ai_react_enable[5], 0);
    // 0xC2: the hold flag of the reaction levels; nothing read at 0 and 1.
    const struct {
        int level;
        int16_t after;
        uint8_t threat_hold, opp_hold;
    } holds[] = {{0, 2, 0, 0}, {1, 2, 0, 0}, {2, 3, 1, 0}, {3, 3, 0, 1}};
    for (const auto& h : holds) {
        f.ai_threat_hold = f.ai_opp_hold = 0;
        EXPECT_EQ(run(h.level, {0xC2, 0x01}), h.after) << h.level;
        EXPECT_EQ(f.ai_threat_hold, h.threat_hold) << h.level;
        EXPECT_EQ(f.ai_opp_hold, h.opp_hold) << h.level;
    }
    EXPECT_EQ(new_errors(), 0u);
}

TEST_F(Controls, FlowCommandsByLevel) {
    static uint32_t always[32], never[32];
    for (uint32_t& m : always) m = 0xFFFFFFFFu;
    FighterRecord& f = fighters[0];
    const struct {
        const char* name;
        int level;
        uint8_t opcode;
        const uint32_t* chance;
        std::vector<int> calls;
        int16_t pos0, pos1;  // -1: as it was
        bool goes_on;
        int8_t flow;
    } cases[] = {
        {"0x80 restarts the main script", 0, 0x80, never, {}, 1, -1, true, 0},
        {"0x80 restarts the sub-script", 1, 0x80, never, {}, -1, 1, true, 0},
        {"0x82 enters a sub-script", 0, 0x82, never, {1}, -1, -1, true, 0},
        {"0x82 draws another sub-script", 1, 0x82, never, {4, 3}, -1, -1, true, 0},
        {"0x84 restarts the main script", 0, 0x84, never, {}, 1, -1, true, 0},
        {"0x84 goes back to the main script", 1, 0x84, never, {2}, -1, -1, true, 0},
        {"0x86 by chance another sub-script", 1, 0x86, always, {4, 3}, -1, -1, true, 0},
        {"0x86 else back to the main script", 1, 0x86, never, {2}, -1, -1, true, 0},
        {"0x98 by chance a sub-script", 0, 0x98, always, {1}, -1, -1, true, 0},
        {"0x9C failed chance", 0, 0x9C, never, {}, -1, -1, true, 0},
        {"0x9C at level 1", 1, 0x9C, always, {}, -1, -1, true, 0},
        {"0x9A a sub-script", 0, 0x9A, never, {1}, -1, -1, true, 0},
        {"0x9A at level 1", 1, 0x9A, never, {}, -1, -1, true, 0},
        // At the reaction levels every flow-flagged command ends the script.
        {"0x80 ends a threat reaction", 2, 0x80, never, {}, -1, -1, false, -1},
        {"0x8E ends a threat reaction", 2, 0x8E, never, {}, -1, -1, false, -1},
        {"0x9C ends an opportunity reaction", 3, 0x9C, always, {}, -1, -1, false, -1},
        {"0x86 ends an opportunity reaction", 3, 0x86, always, {}, -1, -1, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hot_state().fighter_table[0].words[kCpuChanceScriptWord] = console::Ref32<const uint32_t>(c.chance).raw();
        pending::cpu_call_count = 0;
        f.ai_flow = 0, f.ai_opp_started = 1, f.ai_opp_blocked = 0, f.ai_threat_mode = 7;
        f.ai_pos0 = f.ai_pos1 = 9;
        f.ai_script0 = f.ai_script1 = nullptr;
        const uint16_t state = random_state;
        run(c.level, {c.opcode, 0x00});
        EXPECT_EQ(calls(), c.calls);
        if (c.pos0 >= 0) {
            EXPECT_EQ(f.ai_pos0, c.pos0);
        }
        if (c.pos1 >= 0) {
            EXPECT_EQ(f.ai_pos1, c.pos1);
        }
        EXPECT_EQ(ai_continue, c.goes_on);
        EXPECT_EQ(f.ai_flow, c.flow);
        if (c.level == 3) {
            EXPECT_EQ(f.ai_opp_started, 0);
            EXPECT_EQ(f.ai_opp_blocked, 1);
        }
        if (c.level >= 2) {  // nothing else happens
            EXPECT_EQ(f.ai_threat_mode, 7);
        }
        // Only the chance commands at levels 0 and 1 draw.
        const bool draws = c.level < 2 && (c.opcode == 0x86 || (c.level == 0 && (c.opcode == 0x98 || c.opcode == 0x9C)));
        EXPECT_EQ(random_state != state, draws);
    }
}

TEST_F(Controls, TheNextCommandAndTheThrowCommands) {
    FighterRecord& f = fighters[0];
    // 0x90 before a jump: the wall jump, then the jump read as the action;
    // the fetch's continue is the action's (none).
    EXPECT_EQ(run(0, {0x90, 0x08}), 3);
    EXPECT_EQ(f.cpu_wall_jump, 1);
    EXPECT_EQ(calls(), (std::vector<int>{5}));
    EXPECT_FALSE(ai_continue);
    f.cpu_wall_jump = 0;
    pending::cpu_call_count = 0;
    EXPECT_EQ(run(0, {0x90, 0x0A}), 3);
    EXPECT_EQ(f.cpu_wall_jump, 0);
    EXPECT_EQ(run(0, {0x90, 0x88}), 3);  // a control command runs as such
    EXPECT_EQ(f.ai_throw_shield, 1);
    EXPECT_TRUE(ai_continue);
    // 0xC4: the throw check of box 11; a refusal steps over five bytes.
    const struct {
        std::vector<uint8_t> bytes;
        uint8_t answer;
        int16_t after;
    } throws[] = {
        {{0xC4, 0x0A, 0x84, 0, 0, 0, 0x80}, 1, 2},
        {{0xC4, 0x0A, 0x84, 0, 0, 0, 0x80}, 0, 7},
        // 0xC6 a, b: back to a; refused: over a, b, x (a = 12) or five bytes.
        {{0xC6, 0x0A, 0x82, 0, 0, 0, 0x80}, 1, 2},
        {{0xC6, 0x0A, 0x82, 0, 0, 0, 0x80}, 0, 7},
        {{0xC6, 0x0C, 0x84, 0, 0x80}, 0, 5},
        {{0xC6, 0x0C, 0x84, 0, 0x80}, 1, 2},
    };
    for (const auto& t : throws) {
        pending::throw_answer = t.answer;
        pending::cpu_call_count = 0;
        EXPECT_EQ(run(2, t.bytes), t.after) << int(t.bytes[0]) << " " << int(t.answer);
        EXPECT_EQ(calls(), (std::vector<int>{t.bytes[0] == 0xC4 ? 6 : 7}));
        EXPECT_TRUE(ai_continue);
    }
    EXPECT_EQ(new_errors(), 0u);
}

TEST_F(Controls, EndsDoNothingAndBytesPastTheTableAreErrors) {
    for (uint8_t end : {0x94, 0xA0, 0xA4, 0xA8, 0xAC, 0xB2, 0xB8, 0xBC}) {
        EXPECT_EQ(run(0, {end, 0x06}), 2) << int(end);
        EXPECT_TRUE(ai_continue);
    }
    EXPECT_EQ(new_errors(), 0u);
    run(0, {0xC8});
    EXPECT_EQ(new_errors(), 1u);
    EXPECT_EQ(ai_last_data_error, AiDataError::command);
}

}  // namespace
}  // namespace galvo
