// The first edition's command machines over a fight of given answers: the
// walk and approach targets and their end within 5 pixels, the waits by
// their flags, the moves that wait for their course, and the next command
// read in the same frame a machine ends.
#include <gtest/gtest.h>

#include <vector>

#include "games/qv2/program/cpu/interpreter.h"
#include "games/qv2/program/cpu/machines.h"

namespace qv2 {
namespace {

class Fight : public ScriptWorld, public MachineWorld {
public:
    uint8_t random() override { return random_value; }
    bool chance(Chance) override { return true; }
    uint16_t distance() override { return gap; }
    uint16_t metric() override { return 0; }
    uint16_t test_distance(uint8_t) override { return gap; }
    bool opponent_airborne() override { return false; }
    bool opponent_reached_height_limit() override { return false; }
    bool opponent_flagged_or_recovering() override { return false; }
    bool opponent_air_mark() override { return false; }
    bool throw_pending() override { return false; }
    uint8_t reaction_detect() override { return kNoReaction; }
    int16_t x() override { return fighter_x; }
    bool faces_left() override { return left; }
    int16_t opponent_x() override { return other_x; }
    int16_t opponent_half_width() override { return half_width; }
    bool stop_pending() override { return stop; }
    bool projectile_out() override { return projectile; }
    bool opponent_attacking() override { return attacking; }
    bool opponent_move_past_limit(uint8_t) override { return past_limit; }
    bool opponent_below(int16_t) override { return below; }
    bool opponent_move_flags_clear() override { return flags_clear; }
    uint8_t character_wait(uint8_t index) override { return uint8_t(10 + index); }
    bool move_done() override { return done; }

    uint8_t random_value = 0;
    uint16_t gap = 100;
    int16_t fighter_x = 300, other_x = 400, half_width = 20;
    bool left = false, stop = false, projectile = false, attacking = false, past_limit = false, below = false;
    bool flags_clear = false, done = false;
};

// Behaviour 0's main script is the given bytes after a head byte; its last
// command is followed by a wait of the character's entry 4 so that the
// next read shows.
struct Machines {
    explicit Machines(std::vector<uint8_t> body) : bytes(std::move(body)) {
        bytes.insert(bytes.begin(), 0x00);
        for (uint8_t b : {0x00, 0x05}) bytes.push_back(b);
        script = {bytes.data(), uint16_t(bytes.size())};
        tables = {&script, nullptr, 1, nullptr, 0};
        ai.start();
        state.ai_command_done = 2;
    }
    std::vector<uint8_t> bytes;
    Script script;
    ScriptTables tables;
    ScriptState state;
    Fight fight;
    ScriptInterpreter ai{state, tables, fight};
    ScriptMachines m{state, ai, fight};
    // Frames until the first command ends (the wait after it has begun), at most `limit`.
    int frames_to_end(int limit) {
        for (int n = 1; n <= limit; ++n) {
            m.tick();
            if (state.ai_cmd[0] == kWait && state.ai_cmd[1] == 0x05) return n;
        }
        return -1;
    }
};

TEST(ScriptMachines, WalksAndApproachesAimAtTheirTargets) {
    const struct {
        std::vector<uint8_t> body;
        bool left;
        int16_t target;
        uint8_t away;
    } rows[] = {
        {{0x02, 0x02}, false, 332, 0},    // walk table entry 2 (32) toward the facing
        {{0x02, 0x82}, false, 268, 1},    // bit 7: away from the opponent
        {{0x02, 0x82}, true, 332, 0},     // facing left, bit 7 is inverted: toward +x
        {{0x02, 0x02}, true, 268, 1},     // facing left without bit 7: toward -x
        {{0x02, 0x04}, false, 363, 0},    // entry 4 (63)
        {{0x04, 0x02, 0x00}, false, 332, 0},  // approach entry 2 (48) + half width 20 before x 400
        {{0x04, 0x00, 0x10}, false, 364, 0},  // approach by p2 = 16
        {{0x04, 0x80, 0x10}, false, 396, 0},  // p1 bit 7 negates it
    };
    for (const auto& row : rows) {
        Machines t(row.body);
        SCOPED_TRACE(testing::Message() << int(row.body[0]) << " " << int(row.body[1]) << (row.left ? " left" : ""));
        t.fight.left = row.left;
        t.m.tick();
        EXPECT_EQ(t.state.ai_target_x, row.target);
        EXPECT_EQ(t.state.ai_dir_away, row.away);
        EXPECT_TRUE(t.m.walking());
        EXPECT_EQ(t.m.walk_right(), row.target > 300 ? 1 : 0);
    }
}

TEST(ScriptMachines, AWalkEndsWithinFivePixelsOrOnAStop) {
    Machines t({0x02, 0x02});  // target 332
    t.m.tick();
    for (int16_t x : {310, 320, 326}) {
        t.fight.fighter_x = x;
        t.m.tick();
        EXPECT_EQ(t.state.ai_cmd[0], kWalk) << x;
    }
    t.fight.fighter_x = 327;
    t.m.tick();
    EXPECT_EQ(t.state.ai_cmd[0], kWait) << "5 pixels short: the next command is read in the same frame";
    EXPECT_FALSE(t.m.walking());

    Machines s({0x02, 0x02});
    s.m.tick();
    s.fight.stop = true;
    s.m.tick();
    EXPECT_EQ(s.state.ai_cmd[0], kWait);
}

TEST(ScriptMachines, WaitsByTheirFlags) {
    const struct {
        std::vector<uint8_t> body;
        int frames;  // to the end, with nothing in the fight changing
    } rows[] = {
        {{0x00, 0x03}, 12},          // bit 7 clear: the character's wait entry 2 (12 frames)
        {{0x00, 0x81, 0x00}, 120},   // bit 0: a count from the first table (random 0: 120)
        {{0x00, 0x84}, 30},          // bit 2: the second table (random 0: 30)
        {{0x00, 0x82}, -1},          // bit 1: until the opponent's move flags clear
        {{0x00, 0x80}, 1},           // no projectile out: ends at once
    };
    for (const auto& row : rows) {
        Machines t(row.body);
        SCOPED_TRACE(testing::Message() << "wait " << int(row.body[1]));
        EXPECT_EQ(t.frames_to_end(200), row.frames);
    }
    Machines near({0x00, 0x81, 0x40});
    near.m.tick();
    near.fight.gap = 0x3F;
    EXPECT_EQ(near.frames_to_end(5), 1) << "bit 0 ends early once the opponent is nearer than p2";
    Machines flags({0x00, 0x82});
    flags.m.tick();
    flags.fight.flags_clear = true;
    EXPECT_EQ(flags.frames_to_end(5), 1);
    Machines shot({0x00, 0x80});
    shot.fight.projectile = true;
    EXPECT_EQ(shot.frames_to_end(50), -1) << "the fighter's projectile holds the wait";
}

TEST(ScriptMachines, MovesWaitForTheirCourseAndWatchEndsAtOnce) {
    for (std::vector<uint8_t> body : {std::vector<uint8_t>{0x0A, 0x02, 0x00, 0x00}, std::vector<uint8_t>{0x0C, 0x04, 0x00},
                                      std::vector<uint8_t>{0x08, 0x32, 0x04, 0x00, 0x00}}) {
        Machines t(body);
        SCOPED_TRACE(int(body[0]));
        t.m.tick();
        EXPECT_TRUE(t.state.attacking || t.state.jumping) << "the move is asked for";
        EXPECT_EQ(t.frames_to_end(20), -1);
        t.fight.done = true;
        EXPECT_EQ(t.frames_to_end(2), 1);
        EXPECT_FALSE(t.state.attacking || t.state.jumping);
    }
    Machines watch({0x06, 0x00});
    watch.m.tick();
    EXPECT_EQ(watch.state.ai_cmd[0], kWait);
    EXPECT_EQ(watch.state.ai_watch_off, 1);
}

}  // namespace
}  // namespace qv2
