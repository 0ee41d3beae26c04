// The control commands: tests that skip or run their body, the commands that
// set the fighter's computer fields, the flow commands at each level, the
// next-command and throw commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "games/galvo/engine/characters/fighter_table.h"
#include "games/galvo/engine/cpu/chance.h"
#include "games/galvo/engine/cpu/script_controls.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/tests/core/random_draws.h"
#include "games/galvo/tests/cpu/cpu_guard.h"

namespace galvo {
namespace {

class Controls : public CpuGuard {
protected:
    void SetUp() override {
        CpuGuard::SetUp();
        ai_continue = false;
    }
    void TearDown() override {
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
    // The random draws made since the generator stood at `before`.
    static int draws_since(uint16_t before) { return random_draws_since(before, 64); }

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
    // Entering a sub-script or drawing another one chooses the scripts anew
    // (one draw, both positions 1); going back to the main script restarts
    // it. Chances draw once more.
    const struct {
        const char* name;
        int level;
        uint8_t opcode;
        const uint32_t* chance;
        int8_t level_after;
        int16_t pos0, pos1;
        int draws;
        bool goes_on;
        int8_t flow;
    } cases[] = {
        {"0x80 restarts the main script", 0, 0x80, never, 0, 1, 9, 0, true, 0},
        {"0x80 restarts the sub-script", 1, 0x80, never, 1, 9, 1, 0, true, 0},
        {"0x82 enters a sub-script", 0, 0x82, never, 1, 1, 1, 1, true, 1},
        {"0x82 draws another sub-script", 1, 0x82, never, 1, 1, 1, 1, true, 0},
        {"0x84 restarts the main script", 0, 0x84, never, 0, 1, 9, 0, true, 0},
        {"0x84 goes back to the main script", 1, 0x84, never, 0, 1, 2, 0, true, 1},
        {"0x86 by chance another sub-script", 1, 0x86, always, 1, 1, 1, 2, true, 0},
        {"0x86 else back to the main script", 1, 0x86, never, 0, 1, 2, 1, true, 1},
        {"0x98 by chance a sub-script", 0, 0x98, always, 1, 1, 1, 2, true, 1},
        {"0x9C failed chance", 0, 0x9C, never, 0, 2, 9, 1, true, 0},
        {"0x9C at level 1", 1, 0x9C, always, 1, 9, 2, 0, true, 0},
        {"0x9A a sub-script", 0, 0x9A, never, 1, 1, 1, 1, true, 1},
        {"0x9A at level 1", 1, 0x9A, never, 1, 9, 2, 0, true, 0},
        // At the reaction levels every flow-flagged command ends the script.
        {"0x80 ends a threat reaction", 2, 0x80, never, 2, 9, 9, 0, false, -1},
        {"0x8E ends a threat reaction", 2, 0x8E, never, 2, 9, 9, 0, false, -1},
        {"0x9C ends an opportunity reaction", 3, 0x9C, always, 3, 9, 9, 0, false, -1},
        {"0x86 ends an opportunity reaction", 3, 0x86, always, 3, 9, 9, 0, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hot_state().fighter_table[0].words[kCpuChanceScriptWord] = console::Ref32<const uint32_t>(c.chance).raw();
        f.ai_flow = 0, f.ai_opp_started = 1, f.ai_opp_blocked = 0, f.ai_threat_mode = 7;
        f.ai_main_table = nullptr, f.ai_sub_table = nullptr;
        const uint16_t state = random_state;
        // The level's script is the test's, read from position 2; the
        // other positions start at 9.
        f.ai_pos0 = f.ai_pos1 = 9;
        f.ai_script0 = f.ai_script1 = nullptr;
        run(c.level, {c.opcode, 0x00});
        EXPECT_EQ(f.ai_pos0, c.pos0);
        EXPECT_EQ(f.ai_pos1, c.pos1);
        EXPECT_EQ(f.ai_level, c.level_after);
        EXPECT_EQ(ai_continue, c.goes_on);
        EXPECT_EQ(f.ai_flow, c.flow);
        if (c.level == 3) {
            EXPECT_EQ(f.ai_opp_started, 0);
            EXPECT_EQ(f.ai_opp_blocked, 1);
        }
        if (c.level >= 2) {  // nothing else happens
            EXPECT_EQ(f.ai_threat_mode, 7);
        }
        EXPECT_EQ(draws_since(state), c.draws);
    }
    f.ai_level = 0;
}

TEST_F(Controls, TheNextCommandAndTheThrowCommands) {
    FighterRecord& f = fighters[0];
    // 0x90 before a jump: the wall jump, then the jump read as the action
    // with its four operands; the fetch's continue is the action's (none).
    EXPECT_EQ(run(0, {0x90, 0x08, 1, 2, 3, 4}), 7);
    EXPECT_EQ(f.cpu_wall_jump, 1);
    EXPECT_EQ(f.ai_action, 4);
    EXPECT_EQ(f.ai_args[3], 4);
    EXPECT_FALSE(ai_continue);
    f.cpu_wall_jump = 0;
    EXPECT_EQ(run(0, {0x90, 0x0C, 5, 6}), 5);
    EXPECT_EQ(f.cpu_wall_jump, 0);
    EXPECT_EQ(f.ai_action, 6);
    EXPECT_EQ(run(0, {0x90, 0x88}), 3);  // a control command runs as such
    EXPECT_EQ(f.ai_throw_shield, 1);
    EXPECT_TRUE(ai_continue);
    f.ai_throw_shield = 0;
    // A throwable opponent: in play, settled, its frame's byte 8 set; the
    // throw box test gives the answer: caught 40 pixels in front of the
    // fighter, missed 300 away. The fighter is character 6, whose table holds
    // twelve boxes; every throw box of side 0 reaches (-24, 53) with half
    // sizes (24, 16); a loaded box shows in the fighter's.
    static const uint8_t frame[24] = {0, 0, 0, 0, 0, 0, 0, 0, 1};
    static int8_t boxes[16][4];
    for (auto& b : boxes) b[0] = -24, b[1] = 53, b[2] = 24, b[3] = 16;
    hot_state().fighter_table[0].words[fighter_table_word::throw_boxes] = console::Ref32<const int8_t>(boxes[0]).raw();
    FighterRecord& o = fighters[1];
    o.in_use = 1, o.anim = frame, o.vitality = o.vitality_seen = 50;
    o.body_height = 53, o.set_y_px(40);
    f.vitality = f.vitality_seen = 50;
    f.set_x_px(100), f.set_y_px(40), f.facing = 1, f.character = 6;
    // 0xC4: the throw check of box 11; a refusal steps over five bytes.
    // 0xC6 a, b: back to a; refused: over a, b, x (a = 12) or five bytes.
    // Code 0x80 of a long attack has no throw for character 6: no box test.
    const struct {
        std::vector<uint8_t> bytes;
        uint8_t answer;
        int16_t after;
        bool box_loaded;
    } throws[] = {
        {{0xC4, 0x0A, 0x84, 0, 0, 0, 0x80}, 1, 2, true},
        {{0xC4, 0x0A, 0x84, 0, 0, 0, 0x80}, 0, 7, true},
        {{0xC6, 0x0A, 0x82, 0, 0, 0, 0x80}, 1, 2, true},
        {{0xC6, 0x0A, 0x82, 0, 0, 0, 0x80}, 0, 7, true},
        {{0xC6, 0x0A, 0x80, 0, 0, 0, 0x80}, 1, 7, false},
        {{0xC6, 0x0C, 0x84, 0, 0x80}, 0, 5, true},
        {{0xC6, 0x0C, 0x84, 0, 0x80}, 1, 2, true},
    };
    for (const auto& t : throws) {
        o.set_x_px(t.answer ? 140 : 400);
        f.throw_box[2] = 99;
        EXPECT_EQ(run(2, t.bytes), t.after) << int(t.bytes[0]) << " " << int(t.answer);
        EXPECT_EQ(f.throw_box[2] == 24, t.box_loaded);
        EXPECT_TRUE(ai_continue);
    }
    // Character 0's table holds two boxes: 0xC4's box 11 is none, refused
    // without a load, however near the opponent stands.
    f.character = 0;
    o.set_x_px(140);
    f.throw_box[2] = 99;
    EXPECT_EQ(run(2, {0xC4, 0x0A, 0x84, 0, 0, 0, 0x80}), 7);
    EXPECT_EQ(f.throw_box[2], 99);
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
