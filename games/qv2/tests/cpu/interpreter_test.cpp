// The first edition's script interpreter core on small scripts and a fight of
// given answers: the action readers of the eight machines, every command byte
// 0x80 to 0xB8 on the main, sub and reaction levels, the reactions' arming,
// interruption and end, and scripts that would read outside themselves.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "games/qv2/program/cpu/interpreter.h"

namespace qv2 {
namespace {

class FakeWorld : public ScriptWorld {
public:
    uint8_t random() override { return random_value; }
    bool chance(Chance table) override {
        asked.push_back(table);
        return table == Chance::Reaction ? reaction_chance : passes;
    }
    uint16_t distance() override { return distance_value; }
    uint16_t metric() override { return metric_value; }
    uint16_t test_distance(uint8_t) override { return test_distance_value; }
    bool opponent_airborne() override { return airborne; }
    bool opponent_reached_height_limit() override { return reached; }
    bool opponent_flagged_or_recovering() override { return flagged; }
    bool opponent_air_mark() override { return air_mark; }
    bool throw_pending() override { return throw_waiting; }
    uint8_t reaction_detect() override { return detected; }

    uint8_t random_value = 0;
    bool passes = true, reaction_chance = true;
    uint16_t distance_value = 100, metric_value = 100, test_distance_value = 100;
    bool airborne = false, reached = false, flagged = false, air_mark = false, throw_waiting = false;
    uint8_t detected = kNoReaction;
    std::vector<Chance> asked;
};

// One behaviour (0) with a main script and a set of two sub-scripts, and one
// reaction type with two scripts. Each script's first byte is its head.
struct Fixture {
    explicit Fixture(std::vector<uint8_t> main_bytes, std::vector<uint8_t> sub0 = {0xFF, 0x0E, 0x20},
                     std::vector<uint8_t> sub1 = {0xFF, 0x0E, 0x21}, std::vector<uint8_t> react0 = {0xFF, 0x0E, 0x30},
                     std::vector<uint8_t> react1 = {0xFF, 0x0E, 0x31})
        : main_(std::move(main_bytes)), sub_{std::move(sub0), std::move(sub1)},
          react_{std::move(react0), std::move(react1)} {
        main_script = {main_.data(), static_cast<uint16_t>(main_.size())};
        for (int i = 0; i < 2; ++i) {
            sub_scripts[i] = {sub_[i].data(), static_cast<uint16_t>(sub_[i].size())};
            react_scripts[i] = {react_[i].data(), static_cast<uint16_t>(react_[i].size())};
        }
        for (int i = 0; i < 32; ++i) sub_picks[i] = i == 1 ? 1 : 0;  // random & 31 = 1 picks sub-script 1
        for (int i = 0; i < 64; ++i) react_picks[i] = i >= 32 ? 1 : 0;  // the strong half picks script 1
        set = {sub_picks, sub_scripts, 2};
        reaction = {react_picks, react_scripts, 2};
        tables = {&main_script, &set, 1, &reaction, 1};
    }
    std::vector<uint8_t> main_;
    std::vector<uint8_t> sub_[2], react_[2];
    Script main_script, sub_scripts[2], react_scripts[2];
    uint8_t sub_picks[32], react_picks[64];
    SubScriptSet set;
    ReactionEntry reaction;
    ScriptTables tables;
    ScriptState state;
    FakeWorld world;
    ScriptInterpreter ai{state, tables, world};
};

// An action byte's half picks the machine; its reader takes the machine's
// parameters (the wait a second one after 0x81 or 0xC0).
TEST(ScriptActions, EachMachineReadsItsParameters) {
    struct Case {
        std::vector<uint8_t> bytes;  // after the head
        uint8_t machine;
        std::vector<uint8_t> params;
    } cases[] = {
        {{0x00, 0x05}, kWait, {0x05}},
        {{0x01, 0x81, 0x09}, kWait, {0x81, 0x09}},
        {{0x00, 0xC0, 0x0A}, kWait, {0xC0, 0x0A}},
        {{0x02, 0x47}, kWalk, {0x47}},
        {{0x04, 0x41, 0x10}, kApproach, {0x41, 0x10}},
        {{0x06, 0x00}, kWatch, {0x00}},
        {{0x08, 0x31, 0x92, 0x03, 0x04}, kJump, {0x31, 0x92, 0x03, 0x04}},
        {{0x0B, 0x50, 0x04, 0x20}, kPunch, {0x50, 0x04, 0x20}},
        {{0x0C, 0x44, 0x02}, kKick, {0x44, 0x02}},
        {{0x0E, 0x07}, kHold, {0x07}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> script = {0xFF};
        script.insert(script.end(), c.bytes.begin(), c.bytes.end());
        Fixture f(script);
        f.ai.start();
        f.ai.run();
        EXPECT_EQ(f.state.data_error, 0) << int(c.bytes[0]);
        EXPECT_EQ(f.state.ai_cmd[0], c.machine) << int(c.bytes[0]);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(f.state.ai_cmd[i + 1], i < c.params.size() ? c.params[i] : 0) << int(c.bytes[0]) << " p" << i + 1;
        EXPECT_EQ(f.state.ai_main_pos, script.size()) << int(c.bytes[0]);
    }
}

// Byte / 2 of 8 and up names no machine; command index 29 and up (0xBA to
// 0xFF) no command; a parameter past the script's end is not there: each a
// data error that stops the reading, on the main script and in a reaction.
TEST(ScriptActions, BytesNoTableHasAndReadsPastTheEndAreDataErrors) {
    for (const std::vector<uint8_t>& bytes : std::vector<std::vector<uint8_t>>{
             {0x10, 0x00}, {0x7F, 0x00}, {0x3C}, {0xBA}, {0xBB}, {0xFE}, {0xFF}, {0x08, 0x10, 0x00}, {0x9E}}) {
        std::vector<uint8_t> script = {0xFF};
        script.insert(script.end(), bytes.begin(), bytes.end());
        Fixture f(script);
        f.ai.start();
        f.ai.run();
        EXPECT_EQ(f.state.data_error, 1) << int(bytes[0]);
        EXPECT_EQ(f.state.data_errors, 1) << int(bytes[0]);
        EXPECT_FALSE(f.ai.continuing()) << int(bytes[0]);
        EXPECT_LE(f.state.ai_main_pos, script.size()) << int(bytes[0]);
        // The same bytes in a reaction script (through the reactions' own
        // command table).
        Fixture r({0xFF, 0x0E, 1}, {0xFF, 0x0E, 0x20}, {0xFF, 0x0E, 0x21}, script, script);
        r.ai.start();
        r.state.ai_react_next = 0;
        r.ai.react_start(1);
        r.ai.run();
        EXPECT_EQ(r.state.data_error, 1) << "in a reaction " << int(bytes[0]);
        EXPECT_LE(r.state.ai_react_pos, script.size()) << int(bytes[0]);
    }
}

// Every command byte on the main script, each followed by what shows whether
// it went on: a hold action (machine 7) whose parameter says which one was
// read.
TEST(ScriptCommands, EveryCommandOnTheMainScript) {
    const uint8_t H = 0x0E;  // hold action
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        std::function<void(FakeWorld&)> world;
        std::function<void(const ScriptState&)> check;
    } cases[] = {
        {"continue commands", {0x94, 0xA0, 0xA4, 0xA8, 0xAC, 0xB2, 0xB8, H, 1}, nullptr,
         [](const ScriptState& s) { EXPECT_EQ(s.ai_cmd[1], 1); }},
        {"0x88 hold", {0x88, H, 1}, nullptr, [](const ScriptState& s) { EXPECT_EQ(s.ai_hold, 1); }},
        {"0x89 reads as 0x88", {0x89, H, 1}, nullptr, [](const ScriptState& s) { EXPECT_EQ(s.ai_hold, 1); }},
        {"0x96 watch", {0x96, H, 1}, nullptr, [](const ScriptState& s) { EXPECT_EQ(s.ai_watch, 1); }},
        {"0x8A arms", {0x8A, 0x33, H, 1}, nullptr,
         [](const ScriptState& s) {
             EXPECT_EQ(s.ai_react_armed, 1);
             EXPECT_EQ(s.ai_param, 0x33);
             EXPECT_EQ(s.ai_wait, 0);
             EXPECT_EQ(s.ai_cmd[1], 1);
         }},
        {"0x8C disarms", {0x8C, 0x34, H, 1}, nullptr,
         [](const ScriptState& s) {
             EXPECT_EQ(s.ai_react_armed, 0);
             EXPECT_EQ(s.ai_param, 0x34);
         }},
        {"0x8E arms with a chance", {0x8E, 0x35, H, 1}, nullptr,
         [](const ScriptState& s) { EXPECT_EQ(s.ai_react_armed, 2); }},
        {"0xB4 value", {0xB4, 0x44, H, 1}, nullptr, [](const ScriptState& s) { EXPECT_EQ(s.ai_value, 0x44); }},
        {"0x9E skips when the distance reaches b", {0x9E, 40, H, 1, 0xA0, H, 2},
         [](FakeWorld& w) { w.distance_value = 40; }, [](const ScriptState& s) { EXPECT_EQ(s.ai_cmd[1], 2); }},
        {"0x9E goes on below b", {0x9E, 40, H, 1, 0xA0, H, 2}, [](FakeWorld& w) { w.distance_value = 39; },
         [](const ScriptState& s) { EXPECT_EQ(s.ai_cmd[1], 1); }},
        {"0xA6 skips when b reaches the distance", {0xA6, 40, H, 1, 0xA8, H, 2},
         [](FakeWorld& w) { w.distance_value = 40; }, [](const ScriptState& s) { EXPECT_EQ(s.ai_cmd[1], 2); }},
        {"0xA6 goes on beyond b", {0xA6, 40, H, 1, 0xA8, H, 2}, [](FakeWorld& w) { w.distance_value = 41; },
         [](const ScriptState& s) { EXPECT_EQ(s.ai_cmd[1], 1); }},
        {"0xA2 goes on: airborne, below the limit, nearer", {0xA2, 40, H, 1, 0xA4, H, 2},
         [](FakeWorld& w) {
             w.airborne = true;
             w.metric_value = 39;
         },
         [](const ScriptState& s) { EXPECT_EQ(s.ai_cmd[1], 1); }},
        {"0xA2 skips: on the ground", {0xA2, 40, H, 1, 0xA4, H, 2}, [](FakeWorld& w) { w.metric_value = 39; },
         [](const ScriptState& s) { EXPECT_EQ(s.ai_cmd[1], 2); }},
        {"0xA2 skips: at its limit", {0xA2, 40, H, 1, 0xA4, H, 2},
         [](FakeWorld& w) {
             w.airborne = w.reached = true;
             w.metric_value = 39;
         },
         [](const ScriptState& s) { EXPECT_EQ(s.ai_cmd[1], 2); }},
        {"0xA2 skips: the metric reaches b", {0xA2, 40, H, 1, 0xA4, H, 2},
         [](FakeWorld& w) {
             w.airborne = true;
             w.metric_value = 40;
         },
         [](const ScriptState& s) { EXPECT_EQ(s.ai_cmd[1], 2); }},
        {"0xAA goes on: airborne at its limit, metric beyond b", {0xAA, 40, H, 1, 0xAC, H, 2},
         [](FakeWorld& w) {
             w.airborne = w.reached = true;
             w.metric_value = 41;
         },
         [](const ScriptState& s) { EXPECT_EQ(s.ai_cmd[1], 1); }},
        {"0xAA skips: below its limit", {0xAA, 40, H, 1, 0xAC, H, 2},
         [](FakeWorld& w) {
             w.airborne = true;
             w.metric_value = 41;
         },
         [](const ScriptState& s) { EXPECT_EQ(s.ai_cmd[1], 2); }},
        {"0xAA skips: b reaches the metric", {0xAA, 40, H, 1, 0xAC, H, 2},
         [](FakeWorld& w) {
             w.airborne = w.reached = true;
             w.metric_value = 40;
         },
         [](const ScriptState& s) { EXPECT_EQ(s.ai_cmd[1], 2); }},
        {"0xAE test 0 holds", {0xAE, 0, 30, H, 1, 0xB0, H, 2}, [](FakeWorld& w) { w.test_distance_value = 29; },
         [](const ScriptState& s) { EXPECT_EQ(s.ai_cmd[1], 1); }},
        {"0xAE test 0 fails", {0xAE, 1, 30, H, 1, 0xB0, H, 2}, [](FakeWorld& w) { w.test_distance_value = 30; },
         [](const ScriptState& s) { EXPECT_EQ(s.ai_cmd[1], 2); }},
        {"0xAE test 1 holds", {0xAE, 2, 30, H, 1, 0xB0, H, 2}, [](FakeWorld& w) { w.distance_value = 31; },
         [](const ScriptState& s) { EXPECT_EQ(s.ai_cmd[1], 1); }},
        {"0xAE test 2 holds", {0xAE, 4, 30, H, 1, 0xB0, H, 2},
         [](FakeWorld& w) {
             w.airborne = true;
             w.metric_value = 29;
         },
         [](const ScriptState& s) { EXPECT_EQ(s.ai_cmd[1], 1); }},
        {"0xAE test 3 holds", {0xAE, 6, 30, H, 1, 0xB0, H, 2},
         [](FakeWorld& w) {
             w.airborne = w.reached = true;
             w.metric_value = 31;
         },
         [](const ScriptState& s) { EXPECT_EQ(s.ai_cmd[1], 1); }},
        {"0xAE test 3 fails below the limit", {0xAE, 6, 30, H, 1, 0xB0, H, 2},
         [](FakeWorld& w) {
             w.airborne = true;
             w.metric_value = 31;
         },
         [](const ScriptState& s) { EXPECT_EQ(s.ai_cmd[1], 2); }},
        {"0xAE a test no table has fails", {0xAE, 8, 30, H, 1, 0xB0, H, 2}, nullptr,
         [](const ScriptState& s) { EXPECT_EQ(s.ai_cmd[1], 2); }},
        {"0xB0 always skips", {0xB0, H, 1, 0xB2, H, 2}, nullptr, [](const ScriptState& s) { EXPECT_EQ(s.ai_cmd[1], 2); }},
        {"0xB6 goes on with the air mark", {0xB6, H, 1, 0xB8, H, 2}, [](FakeWorld& w) { w.air_mark = true; },
         [](const ScriptState& s) { EXPECT_EQ(s.ai_cmd[1], 1); }},
        {"0xB6 skips without", {0xB6, H, 1, 0xB8, H, 2}, nullptr, [](const ScriptState& s) { EXPECT_EQ(s.ai_cmd[1], 2); }},
        {"0x92 goes on with the opponent flagged", {0x92, H, 1, 0x94, H, 2}, [](FakeWorld& w) { w.flagged = true; },
         [](const ScriptState& s) { EXPECT_EQ(s.ai_cmd[1], 1); }},
        {"0x92 skips without", {0x92, H, 1, 0x94, H, 2}, nullptr, [](const ScriptState& s) { EXPECT_EQ(s.ai_cmd[1], 2); }},
        {"a skip steps over parameters equal to its marker", {0xB0, 0x9E, 0xB2, H, 1, 0xB2, H, 2}, nullptr,
         [](const ScriptState& s) { EXPECT_EQ(s.ai_cmd[1], 2); }},
        {"0x82 enters the sub-script", {0x82, H, 1}, [](FakeWorld& w) { w.random_value = 1; },
         [](const ScriptState& s) {
             EXPECT_EQ(s.ai_level, 1);
             EXPECT_EQ(s.ai_status, kStatusRestarted);
             EXPECT_EQ(s.ai_sub_pick, 1);
             EXPECT_EQ(s.ai_cmd[1], 0x21) << "read from sub-script 1";
         }},
        {"0x84 on the main script loops", {H, 1, 0x84}, nullptr,
         [](const ScriptState& s) { EXPECT_EQ(s.ai_main_pos, 3); }},
        {"0x86 passed enters the sub-script", {0x86, H, 1}, [](FakeWorld& w) { w.passes = true; },
         [](const ScriptState& s) {
             EXPECT_EQ(s.ai_level, 1);
             EXPECT_EQ(s.ai_cmd[1], 0x20);
         }},
        {"0x98 passed calls a sub-script", {0x98, H, 1}, [](FakeWorld& w) { w.random_value = 1; },
         [](const ScriptState& s) {
             EXPECT_EQ(s.ai_level, 1);
             EXPECT_EQ(s.ai_restart, 0);
             EXPECT_EQ(s.ai_cmd[1], 0x21);
         }},
        {"0x98 failed goes on", {0x98, H, 1}, [](FakeWorld& w) { w.passes = false; },
         [](const ScriptState& s) {
             EXPECT_EQ(s.ai_level, 0);
             EXPECT_EQ(s.ai_cmd[1], 1);
         }},
        {"0x9A calls with the restart mark", {0x9A, H, 1}, nullptr,
         [](const ScriptState& s) {
             EXPECT_EQ(s.ai_level, 1);
             EXPECT_EQ(s.ai_restart, 1);
             EXPECT_EQ(s.ai_cmd[1], 0x20);
         }},
        {"0x9C passed calls with the restart mark", {0x9C, H, 1}, nullptr,
         [](const ScriptState& s) {
             EXPECT_EQ(s.ai_level, 1);
             EXPECT_EQ(s.ai_restart, 1);
         }},
        {"0x9C failed goes on", {0x9C, H, 1}, [](FakeWorld& w) { w.passes = false; },
         [](const ScriptState& s) {
             EXPECT_EQ(s.ai_restart, 0);
             EXPECT_EQ(s.ai_cmd[1], 1);
         }},
        {"0x90 8 reads a jump", {0x90, 8, 0x31, 0x92, 3, 4}, nullptr,
         [](const ScriptState& s) {
             EXPECT_EQ(s.ai_jump_in, 1);
             EXPECT_EQ(s.ai_cmd[0], kJump);
             EXPECT_EQ(s.ai_cmd[1], 0x31);
             EXPECT_EQ(s.ai_cmd[4], 4);
         }},
        {"0x90 below 8 runs that command", {0x90, 4, H, 1}, nullptr,
         [](const ScriptState& s) {
             EXPECT_EQ(s.ai_hold, 1) << "command 4 is 0x88";
             EXPECT_EQ(s.ai_cmd[1], 1);
         }},
        {"0x90 above 8 is 0x92", {0x90, 9, H, 1, 0x94, H, 2}, nullptr,
         [](const ScriptState& s) { EXPECT_EQ(s.ai_cmd[1], 2); }},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> script = {0xFF};
        script.insert(script.end(), c.bytes.begin(), c.bytes.end());
        Fixture f(script);
        if (c.world) c.world(f.world);
        f.ai.start();
        f.ai.run();
        SCOPED_TRACE(c.what);
        EXPECT_EQ(f.state.data_error, 0);
        c.check(f.state);
    }
}

// 0x80 loops the script being read; 0x84 from the sub-script goes back to
// position 1 of the main script unless the call marked a restart; 0x82 from
// the sub-script restarts the behaviour.
TEST(ScriptCommands, LoopsAndReturnsBetweenTheLevels) {
    {
        Fixture f({0xFF, 0x0E, 1, 0x80});
        f.ai.start();
        f.ai.run();
        EXPECT_EQ(f.state.ai_main_pos, 3);
        f.ai.resume();
        EXPECT_EQ(f.state.ai_main_pos, 3) << "0x80, then the hold at position 1 again";
        EXPECT_EQ(f.state.ai_cmd[1], 1);
    }
    for (const bool restart : {false, true}) {
        Fixture f({0xFF, 0x0E, 1, restart ? uint8_t(0x9A) : uint8_t(0x82), 0x0E, 3}, {0xFF, 0x84});
        f.ai.start();
        f.ai.run();  // the hold
        f.ai.resume();  // into the sub-script and straight back
        EXPECT_EQ(f.state.ai_level, 0);
        EXPECT_EQ(f.state.ai_restart, 0);
        EXPECT_EQ(f.state.ai_cmd[1], restart ? 3 : 1) << "main resumes " << (restart ? "after the call" : "at 1");
    }
    {
        Fixture f({0xFF, 0x82, 0x0E, 1}, {0xFF, 0x0E, 5, 0x82}, {0xFF, 0x0E, 6});
        f.ai.start();
        f.ai.run();
        EXPECT_EQ(f.state.ai_cmd[1], 5);
        f.state.ai_watch = 1;
        f.ai.resume();
        EXPECT_EQ(f.state.ai_watch, 0);
        EXPECT_EQ(f.state.ai_main_pos, 1) << "the behaviour started again";
        EXPECT_EQ(f.state.ai_cmd[1], 5) << "and the sub-script it picked read from its start";
    }
    for (const bool passes : {false, true}) {
        // 0x86: a failed chance loops the main script, a passed one enters
        // the sub-script.
        Fixture f({0xFF, 0x0E, 1, 0x86, 0x0E, 2});
        f.world.passes = passes;
        f.ai.start();
        f.ai.run();
        f.ai.resume();
        EXPECT_EQ(f.state.ai_level, passes ? 1 : 0);
        EXPECT_EQ(f.state.ai_cmd[1], passes ? 0x20 : 1);
        EXPECT_EQ(f.state.data_error, 0);
    }
    {
        // A behaviour changed by the character's routines starts over.
        Fixture f({0xFF, 0x0E, 1, 0x0E, 2});
        f.ai.start();
        f.ai.run();
        f.state.ai_prev_index = 3;
        f.state.ai_restart = 1;
        f.ai.resume();
        EXPECT_EQ(f.state.ai_cmd[1], 1);
        EXPECT_EQ(f.state.ai_restart, 0);
    }
}

// In a reaction script 128 and the flow and arming commands end the
// reaction; the others act as on the main script.
TEST(ScriptCommands, ReactionScriptsEndOnFlowCommands) {
    struct Case {
        std::vector<uint8_t> bytes;
        bool ends;
    } cases[] = {
        {{0x80}, true}, {{0x82}, true}, {{0x84}, true}, {{0x86}, true}, {{0x8A, 1}, true}, {{0x8C, 1}, true},
        {{0x8E, 1}, true}, {{0x98}, true}, {{0x9A}, true}, {{0x9C}, true}, {{0x88, 0x0E, 1}, false},
        {{0x96, 0x0E, 1}, false}, {{0xB4, 9, 0x0E, 1}, false}, {{0xB8, 0x0E, 1}, false},
        {{0xB0, 0x0E, 2, 0xB2, 0x0E, 1}, false},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> react = {0xFF};
        react.insert(react.end(), c.bytes.begin(), c.bytes.end());
        Fixture f({0xFF, 0x0E, 9}, {0xFF, 0x0E, 0x20}, {0xFF, 0x0E, 0x21}, react, react);
        f.ai.start();
        f.ai.run();
        f.state.ai_react_next = 0;
        f.ai.react_start(1);
        f.ai.run();
        EXPECT_EQ(f.state.ai_status == kStatusReactionEnded, c.ends) << int(c.bytes[0]);
        if (!c.ends) {
            EXPECT_EQ(f.state.ai_cmd[1], 1) << int(c.bytes[0]);
        }
    }
}

// A reaction interrupted by another type starts the new one without saving
// the command again: the end gives back the command the first one saved.
TEST(ScriptReactions, AnInterruptedReactionDoesNotSaveTheCommandAgain) {
    Fixture f({0xFF, 0x0B, 0x06, 0, 0}, {0xFF, 0x0E, 0x20}, {0xFF, 0x0E, 0x21}, {0xFF, 0x0C, 0x04, 0}, {0xFF, 0x0C, 0x04, 0});
    std::vector<ReactionEntry> two(2, f.reaction);
    f.tables.reactions = two.data();
    f.tables.reaction_types = 2;
    f.ai.start();
    f.ai.run();
    ASSERT_EQ(f.state.ai_cmd[0], kPunch);
    f.state.ai_level = 0;
    f.state.ai_step = 3;
    f.state.ai_react_armed = 1;
    f.world.detected = 0;
    f.ai.react_gate();
    ASSERT_EQ(f.ai.react_check(), 1);
    f.ai.react_start(1);
    f.ai.run();
    EXPECT_EQ(f.state.ai_cmd[0], kKick) << "the reaction's command";
    f.world.detected = 1;
    f.ai.react_gate();
    EXPECT_EQ(f.ai.react_check(), 2) << "another type while reacting";
    f.ai.react_start(2);
    EXPECT_EQ(f.state.ai_react_type, 1);
    EXPECT_EQ(f.state.ai_saved_cmd[0], kPunch) << "kept from the first reaction";
    EXPECT_EQ(f.state.ai_saved_step, 3);
    f.ai.react_end();
    EXPECT_EQ(f.state.ai_cmd[0], kPunch);
    EXPECT_EQ(f.state.ai_cmd[1], 0x06);
    EXPECT_EQ(f.state.ai_step, 3);
    EXPECT_EQ(f.state.ai_reacting, 0);
    EXPECT_EQ(f.state.ai_react_type, kNoReaction);
    f.world.detected = 1;
    EXPECT_EQ(f.ai.react_check(), 1) << "outside a reaction a ready flag starts one";
    f.world.throw_waiting = true;
    EXPECT_EQ(f.ai.react_check(), 0) << "not while a throw is pending";
}

// A reaction of type 16 ends at once when reactions may not start (the
// ready flag clear or a throw pending); another type runs on.
TEST(ScriptReactions, TypeSixteenEndsOnceReactionsMayNotStart) {
    for (const bool by_throw : {false, true}) {
        for (const uint8_t type : {uint8_t(16), uint8_t(15)}) {
            SCOPED_TRACE(testing::Message() << "type " << int(type) << (by_throw ? " throw pending" : " not ready"));
            Fixture f({0xFF, 0x0B, 0x06, 0, 0});
            std::vector<ReactionEntry> types(17, f.reaction);
            f.tables.reactions = types.data();
            f.tables.reaction_types = 17;
            f.ai.start();
            f.ai.run();
            f.state.ai_react_armed = 1;
            f.world.detected = type;
            f.ai.react_gate();
            ASSERT_EQ(f.ai.react_check(), 1);
            f.ai.react_start(1);
            ASSERT_EQ(f.state.ai_reacting, 1);
            f.ai.react_drop();
            EXPECT_EQ(f.state.ai_reacting, 1) << "reactions may start: it runs on";
            if (by_throw) {
                f.world.throw_waiting = true;
            } else {
                f.world.detected = kNoReaction;
                f.ai.react_gate();
            }
            f.ai.react_drop();
            EXPECT_EQ(f.state.ai_reacting, type == 16 ? 0 : 1);
            if (type == 16) { EXPECT_EQ(f.state.ai_cmd[0], kPunch) << "the saved command is back"; }
        }
    }
}

// Armed with a chance (2), a failed chance test waits 30 frames before the
// next; armed plainly (1) the reaction is ready at once; nothing seen or
// disarmed clears the delay and the flag.
TEST(ScriptReactions, AFailedArmingTwoChanceWaitsThirtyFrames) {
    Fixture f({0xFF, 0x0E, 1});
    f.world.detected = 4;
    f.state.ai_react_armed = 2;
    f.world.reaction_chance = false;
    std::vector<int> asked_at;
    for (int frame = 0; frame < 61; ++frame) {
        const size_t before = f.world.asked.size();
        if (frame == 45) f.world.reaction_chance = true;
        f.ai.react_gate();
        if (f.world.asked.size() > before) asked_at.push_back(frame);
        if (f.state.ai_react_ready) break;
    }
    EXPECT_EQ(asked_at, (std::vector<int>{0, 30, 60}));
    EXPECT_EQ(f.state.ai_react_ready, 1);
    EXPECT_EQ(f.state.ai_react_next, 4);

    Fixture g({0xFF, 0x0E, 1});
    g.world.detected = 4;
    g.state.ai_react_armed = 1;
    g.world.reaction_chance = false;
    g.ai.react_gate();
    EXPECT_EQ(g.state.ai_react_ready, 1);
    EXPECT_TRUE(g.world.asked.empty());
    g.world.detected = kNoReaction;
    g.state.ai_wait = 9;
    g.ai.react_gate();
    EXPECT_EQ(g.state.ai_react_ready, 0);
    EXPECT_EQ(g.state.ai_wait, 0);
}

// The strong half of a type's pick list, for types of 0xFF07, when the grade
// table's entry reaches the fighter's grade.
TEST(ScriptReactions, TheStrongChoiceByTypeAndGrade) {
    struct Case {
        uint8_t type, random, grade;
        uint8_t script_value;  // the hold parameter of the script picked
    } cases[] = {
        {0, 1, 2, 0x31},  // grade table[1] = 2 reaches 2
        {0, 0, 2, 0x30},  // grade table[0] = 1 falls short
        {3, 1, 0, 0x30},  // type 3 is not in 0xFF07
        {8, 3, 0, 0x31},
    };
    for (const Case& c : cases) {
        Fixture f({0xFF, 0x0E, 1});
        std::vector<ReactionEntry> types(16, f.reaction);
        f.tables.reactions = types.data();
        f.tables.reaction_types = 16;
        f.world.random_value = c.random;
        f.state.ai_reaction_grade = c.grade;
        f.state.ai_react_next = c.type;
        f.ai.react_start(1);
        f.ai.run();
        EXPECT_EQ(f.state.ai_cmd[1], c.script_value) << int(c.type) << " " << int(c.random);
    }
}

// Scripts that would read outside themselves: a marker the script lacks, a
// pick past the set's scripts, a behaviour or reaction type past the tables,
// a loop that never reaches an action.
TEST(ScriptReactions, ReadsOutsideTheScriptsAreDataErrors) {
    {
        Fixture f({0xFF, 0x9E, 10, 0x0E, 1});
        f.world.distance_value = 50;
        f.ai.start();
        f.ai.run();
        EXPECT_EQ(f.state.data_error, 1) << "no 160 to skip to";
        EXPECT_EQ(f.state.ai_main_pos, 5);
    }
    {
        Fixture f({0xFF, 0x80});
        f.ai.start();
        f.ai.run();
        EXPECT_EQ(f.state.data_error, 1) << "a loop without an action";
    }
    {
        Fixture f({0xFF, 0x0E, 1});
        f.sub_picks[0] = 7;
        f.ai.start();
        EXPECT_EQ(f.state.data_error, 1) << "a pick past the set";
        f.sub_picks[0] = 0;
        f.state.ai_index = 1;
        f.ai.start();
        EXPECT_EQ(f.state.data_error, 1) << "a behaviour past the table";
        EXPECT_EQ(f.state.ai_main.bytes, nullptr);
        f.ai.resume();
        EXPECT_EQ(f.state.data_errors, 2) << "the reading stays stopped: nothing more is read";
    }
    {
        Fixture f({0xFF, 0x0E, 1});
        f.state.ai_react_next = 1;  // one type in the table
        f.ai.react_start(1);
        EXPECT_EQ(f.state.data_error, 1);
        EXPECT_EQ(f.state.ai_react.bytes, nullptr);
    }
}

// The machines' first tick makes the jump, punch and kick requests; each
// asks for its own move, so what an earlier command asked for (a special, a
// throw, a jumping attack, extra hits) is not carried into it.
TEST(ScriptMachines, JumpsPunchesAndKicksMakeTheirRequests) {
    struct Case {
        std::vector<uint8_t> bytes;
        uint8_t action, kind, strength, special, throw_request, extra_hits;
    } cases[] = {
        {{0x08, 0x31, 0x8A, 0, 0}, 2, 1, 5, 0, 1, 0},   // a jumping kick, air throw, strength 5
        {{0x08, 0x05, 0x8A, 0, 0}, 0, 0, 0, 0, 0, 0},   // a plain jump plans no attack
        {{0x0A, 0x86, 0, 0}, 0, 0, 3, 0, 1, 0},         // punch: throw, strength bits 1-6
        {{0x0A, 0x44, 3, 0}, 0, 0, 2, 0, 0, 2},         // punch 64-79: strength bits 1-3, p2 - 1 hits
        {{0x0A, 0x54, 5, 9}, 0, 2, 2, 2, 0, 0},         // punch 80 and up: special, kind bits 1-3
        {{0x0A, 0x0A, 0, 0}, 0, 0, 5, 0, 0, 0},         // punch below 64: p1 / 2
        {{0x0C, 0xC4, 2}, 0, 1, 2, 0, 1, 2},            // kick: throw, bit 6: bits 1-3 and p2 hits
        {{0x0C, 0x0A, 0}, 0, 1, 5, 0, 0, 0},            // kick: bits 1-6
    };
    for (const Case& c : cases) {
      for (const bool after_a_special : {false, true}) {
        std::vector<uint8_t> script = {0xFF};
        script.insert(script.end(), c.bytes.begin(), c.bytes.end());
        Fixture f(script);
        if (after_a_special) {
            // What a jumping air throw and a held special left in the state.
            f.state.action = 2, f.state.special_request = 2, f.state.throw_request = 1;
            f.state.extra_hits = 9, f.state.hold_time = 9;
        }
        f.ai.start();
        f.ai.run();
        f.ai.machine_start();
        const ScriptState& s = f.state;
        SCOPED_TRACE(testing::Message() << int(c.bytes[1]) << (after_a_special ? " after a special" : ""));
        EXPECT_EQ(s.action, c.action);
        EXPECT_EQ(s.attack_kind, c.kind);
        EXPECT_EQ(s.attack_strength, c.strength);
        EXPECT_EQ(s.special_request, c.special);
        EXPECT_EQ(s.throw_request, c.throw_request);
        EXPECT_EQ(s.extra_hits, c.extra_hits);
        if (c.special == 0) {
            EXPECT_EQ(s.hold_time, 0);
        }
      }
    }
    Fixture w({0xFF, 0x06, 0x00});
    w.ai.start();
    w.ai.run();
    w.ai.machine_start();
    EXPECT_EQ(w.state.ai_watch_off, 1);
    EXPECT_NE(w.state.ai_command_done & 2, 0) << "the watch ends at once";
}

}  // namespace
}  // namespace qv2
