// Shot hits: the box of every group at its edges, what a hit does to each
// group (score index, squad bonus, aggression, owner), hit points under the
// double-damage cheat, the large enemies, their shots and the walls.
#include <gtest/gtest.h>

#include <vector>

#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/craft/shot_hits.h"
#include "games/pellam/program/craft/wall_scripts.h"
#include "games/pellam/tests/interfaces_fixture.h"
#include "games/pellam/tests/program_fixture.h"

namespace {

using namespace pellam;
using pellam_test::queue_entry;

// Indexes into sd->cheatSwitches: 50 raises the queued score indexes, 51 makes a hit take two
// points instead of one. A nonzero value turns a switch on.
constexpr int kCheatScore = 50, kCheatDamage = 51;

// Drives the scan routines, which take no arguments. A test places a shot and a target in mem,
// points cpu.y (cpu.x for the large shots) at the shot, calls the scan, then reads the result from
// the two records, the score queue and the aggression counter.
class ShotHits : public pellam_test::InterfacesTest {
protected:
    void SetUp() override {
        InterfacesTest::SetUp();
        fresh();
    }
    // The program from its reset, the cheats off (for each case of a table).
    void fresh() {
        pellam_test::machine_after_reset();
        // Clears the switches by hand so that one set for one row of a table cannot leak into the
        // next. A test that wants a cheat must therefore switch it on after calling fresh().
        for (int i : {50, 51, 52}) sd->cheatSwitches[i] = 0;
    }
    // A live shot of player 1 (or 2) at (x, y).
    uint8_t* shot_at(uint16_t x, uint8_t y, uint8_t player = 0) {
        // The player argument counts from 0 while the arrays are named from 1, so player 1 here
        // means shots_p2.
        uint8_t* s = player == 0 ? mem.shots_p1 : mem.shots_p2;
        s[obj::kState] = 1;
        set_be16(s + obj::kX, x);
        s[obj::kY] = y;
        // The second player's bit, 0x80, ends up in every score index queued for the hit: index 22
        // is expected as 22 | 0x80 = 150. The record and this bit must agree, so both are chosen
        // from the same argument.
        mem.pass_player_bit = player == 0 ? 0x00 : 0x80;
        return s;
    }
    // The add-score arguments queued so far.
    static std::vector<unsigned> scores() { return pellam_test::queued_scores(); }
};

uint8_t* live(uint8_t* rec, uint16_t x, uint8_t y) { return pellam_test::place_at(rec, x, y); }

// Every scan's box at its edges: the candidate's (+8, +8) point against the
// shot's reference point, one step inside and one step outside each end.
TEST_F(ShotHits, BoxEdgesOfEveryGroup) {
    // ref_dy is how far below the shot's y its reference point lies; in x that point is 8 to the
    // right, which cancels the candidate's own + 8. The four limits are inclusive.
    struct Group {
        const char* name;
        void (*scan)();
        uint8_t* records;
        int ref_dy;
        int y_lo, y_hi, x_lo, x_hi;
    };
    // Group A's box is one step narrower on every side than the others, and the reference height
    // differs between groups, so each row has to match its own scan.
    const Group groups[] = {
        {"A", tr_shot_scan_wave_a, mem.wave_a, 6, -7, 7, -7, 7},
        {"B", tr_shot_scan_wave_b, mem.wave_b, 6, -8, 8, -8, 8},
        {"C", tr_shot_scan_wave_c, mem.wave_c, 6, -8, 8, -8, 8},
        {"D", tr_shot_scan_wave_d, mem.wave_d, 7, -8, 8, -8, 8},
        {"E", tr_shot_scan_wave_e, mem.wave_e, 5, -8, 8, -8, 8},
        {"F", tr_shot_scan_wave_f, mem.wave_f, 5, -8, 8, -8, 8},
        {"G", tr_shot_scan_wave_g, mem.wave_g, 5, -8, 8, -8, 8},
        {"H", tr_shot_scan_wave_h, mem.wave_h, 5, -8, 8, -8, 8},
        {"I", tr_shot_scan_wave_i, mem.wave_i, 5, -8, 8, -8, 8},
    };
    constexpr uint16_t kX = 0x0180;
    constexpr uint8_t kY = 100;
    for (const Group& g : groups) {
        // Each probe moves along one axis and leaves the other at 0, so a failure names the exact
        // edge that moved.
        const int offsets[][3] = {
            // dy, dx, hit
            {g.y_lo - 1, 0, 0}, {g.y_lo, 0, 1}, {g.y_hi, 0, 1}, {g.y_hi + 1, 0, 0},
            {0, g.x_lo - 1, 0}, {0, g.x_lo, 1}, {0, g.x_hi, 1}, {0, g.x_hi + 1, 0},
        };
        for (const auto& o : offsets) {
            fresh();
            uint8_t* s = shot_at(kX, kY);
            // Group A with dy -7: the record's y is 100 + 6 - 8 - 7 = 91, its point is at 99, the
            // shot's reference is at 106, and the difference of -7 still hits. With dy -8 it
            // misses.
            uint8_t* rec = live(g.records, static_cast<uint16_t>(kX + o[1]),
                                static_cast<uint8_t>(kY + g.ref_dy - 8 + o[0]));
            // Five hit points let a group A member survive, which is why the check below reads the
            // shot's state and not the target's.
            rec[obj::kHits] = 5;
            cpu.y = s;
            g.scan();
            EXPECT_EQ(s[obj::kState], o[2] ? 2 : 1) << g.name << " dy " << o[0] << " dx " << o[1];
        }
    }
}

TEST_F(ShotHits, GroupGComparesOnlyTheLowByteOfX) {
    // The targets stand at x 0x0203, 0x0303 and 0x00F8 against a shot at 0x0200. Their low bytes
    // are 3, 3 and 0xF8, which is -8 as a signed byte and so just on the box's edge; all three hit
    // although two are a whole page away.
    for (int dx : {3, 256 + 3, -256 - 8}) {
        fresh();
        uint8_t* s = shot_at(0x0200, 90);
        live(mem.wave_g, static_cast<uint16_t>(0x0200 + dx), 90 + 5 - 8);
        cpu.y = s;
        tr_shot_scan_wave_g();
        EXPECT_EQ(s[obj::kState], 2) << dx;
    }
    // The counter-check: the same distance of 259 that hits in group G must miss here.
    fresh();
    uint8_t* s = shot_at(0x0200, 90);
    live(mem.wave_b, 0x0200 + 256 + 3, 90 + 6 - 8);
    cpu.y = s;
    tr_shot_scan_wave_b();
    EXPECT_EQ(s[obj::kState], 1) << "group B compares all 16 bits";
}

TEST_F(ShotHits, CandidatesMustBeLiveAndHittable) {
    struct Case {
        uint8_t shot_state, state, action;
        bool hit;
    };
    // Both states must be exactly 1, and the first byte of the action must have its top bit clear:
    // 0x7F is the last value that can be hit, 0x80 the first that cannot.
    const Case cases[] = {
        {1, 1, 0x00, true}, {1, 1, 0x7F, true}, {1, 1, 0x80, false}, {1, 1, 0xFF, false},
        {1, 2, 0x00, false}, {1, 0x80, 0x00, false}, {2, 1, 0x00, false}, {0, 1, 0x00, false},
    };
    for (const Case& c : cases) {
        fresh();
        uint8_t* s = shot_at(0x0100, 100);
        s[obj::kState] = c.shot_state;
        uint8_t* rec = live(mem.wave_c, 0x0100, 100 + 6 - 8);
        rec[obj::kState] = c.state;
        rec[obj::kAction] = c.action;
        cpu.y = s;
        tr_shot_scan_wave_c();
        // The score queue tells the hit, because the shot's state is itself an input here: a shot
        // that starts in state 2 would look like one that had hit. The squad counter is not set to
        // 1, so a hit queues one score and no bonus.
        EXPECT_EQ(scores().size(), c.hit ? 1u : 0u) << int(c.shot_state) << " " << int(c.state) << " " << int(c.action);
    }
}

// A hit on a member of groups B to I by the group's numbers; the member is
// the last of its squad (counter 1) where the group has squads.
TEST_F(ShotHits, WhatAHitDoesToEachGroup) {
    struct Case {
        const char* name;
        void (*scan)();
        uint8_t* records;
        int ref_dy;
        uint8_t* squad;
        uint16_t action;          // the target's action after the hit
        std::vector<unsigned> scores;
        uint16_t aggression;
        bool keeps_owner;
    };
    const Case cases[] = {
        {"B", tr_shot_scan_wave_b, mem.wave_b, 6, &mem.squad_left_b, 0x0204, {22 | 0x80, 20 | 0x80}, 102, false},
        {"C", tr_shot_scan_wave_c, mem.wave_c, 6, &mem.squad_left_c, 0x0404, {23 | 0x80, 19 | 0x80}, 128, false},
        {"D", tr_shot_scan_wave_d, mem.wave_d, 7, nullptr, 0x0300, {24 | 0x80}, 76, false},
        {"E", tr_shot_scan_wave_e, mem.wave_e, 5, &mem.squad_left_e, 0x0604, {34 | 0x80, 20 | 0x80}, 89, false},
        {"F", tr_shot_scan_wave_f, mem.wave_f, 5, &mem.squad_left_f, 0x0604, {33 | 0x80, 36 | 0x80}, 127, false},
        {"G", tr_shot_scan_wave_g, mem.wave_g, 5, &mem.squad_left_g, 0x0404, {35 | 0x80, 19 | 0x80}, 128, false},
        {"H", tr_shot_scan_wave_h, mem.wave_h, 5, &mem.squad_left_h, 0x0104, {25 | 0x80, 19 | 0x80}, 115, false},
        {"I", tr_shot_scan_wave_i, mem.wave_i, 5, nullptr, 0x0300, {26 | 0x80}, 51, true},
    };
    for (const Case& c : cases) {
        fresh();
        uint8_t* s = shot_at(0x0300, 120, 1);
        uint8_t* rec = live(c.records, 0x0300, static_cast<uint8_t>(120 + c.ref_dy - 8));
        // 0x33 is neither player's number, so a scan that writes the owner can be told from group
        // I, which leaves it alone.
        rec[obj::kOwner] = 0x33;
        if (c.squad != nullptr) *c.squad = 1;
        cpu.y = s;
        c.scan();
        EXPECT_EQ(rec[obj::kState], 2) << c.name;
        EXPECT_EQ(be16(rec + obj::kAction), c.action) << c.name;
        EXPECT_EQ(s[obj::kState], 2) << c.name;
        EXPECT_EQ(be16(s + obj::kAction), 0x0200) << c.name;
        EXPECT_EQ(scores(), c.scores) << c.name;
        EXPECT_EQ(be16(mem.aggression), c.aggression) << c.name;
        EXPECT_EQ(rec[obj::kOwner], c.keeps_owner ? 0x33 : 1) << c.name;
        if (c.squad != nullptr) {
            EXPECT_EQ(*c.squad, 0) << c.name;
        }
    }
}

TEST_F(ShotHits, SquadCounterAtZeroWrapsAndPaysNoBonus) {
    struct Case {
        uint8_t before, after;
        size_t scores;
    };
    // The bonus is paid only when the decrement lands on 0. From 1 the counter goes to 0 and two
    // scores are queued; from 0 it wraps to 255 and only the member's own score is queued.
    for (const Case& c : {Case{6, 5, 1}, Case{2, 1, 1}, Case{1, 0, 2}, Case{0, 255, 1}, Case{255, 254, 1}}) {
        fresh();
        uint8_t* s = shot_at(0x0100, 100);
        live(mem.wave_b, 0x0100, 100 + 6 - 8);
        mem.squad_left_b = c.before;
        cpu.y = s;
        tr_shot_scan_wave_b();
        EXPECT_EQ(mem.squad_left_b, c.after) << int(c.before);
        EXPECT_EQ(scores().size(), c.scores) << int(c.before);
    }
}

TEST_F(ShotHits, TheScoreCheatRaisesEveryIndexBy52) {
    sd->cheatSwitches[kCheatScore] = 1;
    uint8_t* s = shot_at(0x0100, 100);
    live(mem.wave_b, 0x0100, 100 + 6 - 8);
    mem.squad_left_b = 1;
    cpu.y = s;
    tr_shot_scan_wave_b();
    // The shot is player 0's, so no 0x80 is mixed in: the indexes are plain 74 and 72.
    EXPECT_EQ(scores(), (std::vector<unsigned>{22 + 52, 20 + 52}));
}

TEST_F(ShotHits, ScansStopAtTheFirstHitExceptGroupD) {
    uint8_t* s = shot_at(0x0100, 100);
    live(mem.wave_b, 0x0100, 98);
    // One step to the right of the first and still well inside the box, so only the early stop can
    // keep this member alive.
    live(mem.wave_b + kObjectRecordSize, 0x0101, 98);
    cpu.y = s;
    tr_shot_scan_wave_b();
    EXPECT_EQ(mem.wave_b[obj::kState], 2);
    EXPECT_EQ(mem.wave_b[kObjectRecordSize + obj::kState], 1);
    // The scan also reports the hit to its caller through the carry.
    EXPECT_NE(cpu.carry, 0);

    fresh();
    s = shot_at(0x0100, 100);
    live(mem.wave_d, 0x0100, 99);
    live(mem.wave_d + kObjectRecordSize, 0x0102, 99);
    cpu.y = s;
    tr_shot_scan_wave_d();
    EXPECT_EQ(mem.wave_d[obj::kState], 2);
    EXPECT_EQ(mem.wave_d[kObjectRecordSize + obj::kState], 2) << "one shot destroys both members of group D";
    // One score for each member destroyed.
    EXPECT_EQ(scores().size(), 2u);
}

// Wave A hit points, with and without the double-damage cheat.
TEST_F(ShotHits, WaveAHitPoints) {
    struct Case {
        bool cheat;
        uint8_t hits;
        uint8_t after;
        bool dies, last_look;
    };
    // The cheat takes 2 points, and 1 - 2 must end at 0 and not wrap to 255. The last look is set
    // when exactly 1 point is left, by whichever step it is reached: 3 under the cheat and 2
    // without it both set it, while a hit that kills does not.
    const Case cases[] = {
        {true, 3, 1, false, true}, {true, 2, 0, true, false}, {true, 1, 0, true, false},
        {true, 4, 2, false, false}, {false, 3, 2, false, false}, {false, 2, 1, false, true},
        {false, 1, 0, true, false},
    };
    for (const Case& c : cases) {
        fresh();
        sd->cheatSwitches[kCheatDamage] = c.cheat ? 1 : 0;
        uint8_t* s = shot_at(0x0100, 100, 1);
        uint8_t* rec = live(mem.wave_a, 0x0100, 98);
        rec[obj::kHits] = c.hits;
        cpu.y = s;
        tr_shot_scan_wave_a();
        const char* what = c.cheat ? "cheat" : "plain";
        EXPECT_EQ(rec[obj::kHits], c.after) << what << " " << int(c.hits);
        EXPECT_EQ(s[obj::kState], 2) << "a hit is reported in every case";
        EXPECT_EQ(rec[obj::kFlag3], c.last_look ? 1 : 0) << what << " " << int(c.hits);
        EXPECT_EQ(rec[obj::kState], c.dies ? 2 : 1) << what << " " << int(c.hits);
        EXPECT_EQ(scores(), c.dies ? std::vector<unsigned>{43 | 0x80} : std::vector<unsigned>{}) << what;
        if (c.dies) {
            EXPECT_EQ(be16(rec + obj::kAction), 0x0500);
            EXPECT_EQ(rec[obj::kOwner], 1);
            EXPECT_EQ(be16(mem.aggression), 51);
        }
    }
}

TEST_F(ShotHits, WaveAWithThreeHitPointsUnderTheCheatDiesOnTheSecondHit) {
    sd->cheatSwitches[kCheatDamage] = 1;
    uint8_t* rec = live(mem.wave_a, 0x0100, 98);
    rec[obj::kHits] = 3;
    // The target is placed once, outside the loop, so its hit points carry over: 3, then 1, then
    // dead. The shot has to be made live again each time, since the first hit leaves it in state 2
    // and such a shot hits nothing.
    for (int hit = 0; hit < 2; ++hit) {
        uint8_t* s = shot_at(0x0100, 100);
        cpu.y = s;
        tr_shot_scan_wave_a();
    }
    EXPECT_EQ(rec[obj::kState], 2);
    EXPECT_EQ(scores(), std::vector<unsigned>{43});
}

TEST_F(ShotHits, LargeEnemyBoxAndScore) {
    // Box: candidate + 8 against the shot itself, dy -20..19, dx -20..20.
    const int offsets[][3] = {{-21, 0, 0}, {-20, 0, 1}, {19, 0, 1}, {20, 0, 0},
                              {0, -21, 0}, {0, -20, 1}, {0, 20, 1}, {0, 21, 0}};
    for (const auto& o : offsets) {
        fresh();
        uint8_t* s = shot_at(0x0200, 120);
        uint8_t* rec = live(mem.large_enemies, static_cast<uint16_t>(0x0200 - 8 + o[1]),
                            static_cast<uint8_t>(120 - 8 + o[0]));
        // Enough points to survive, so the box is tested apart from the kill.
        rec[large::kHitPoints] = 5;
        cpu.y = s;
        tr_shot_scan_large();
        EXPECT_EQ(s[obj::kState], o[2] ? 2 : 1) << "dy " << o[0] << " dx " << o[1];
    }
    // The kill: the score by kind and column; the hit flash on every hit.
    struct Kill {
        uint8_t kind, column, hp;
        bool cheat;
        bool dies;
        unsigned score;
    };
    // Damage follows the same rule as for wave A: 2 points die in one hit with the cheat (third
    // row) and survive without it (fifth row), where the score of 0 is not looked at.
    const Kill kills[] = {{0, 0, 1, false, true, 27}, {1, 2, 1, false, true, 32}, {3, 1, 2, true, true, 31},
                          {2, 2, 1, true, true, 37},  {3, 2, 2, false, false, 0},
                          {9, 5, 1, false, true, 38}};  // past the table: its last row and column
    for (const Kill& k : kills) {
        fresh();
        sd->cheatSwitches[kCheatDamage] = k.cheat ? 1 : 0;
        uint8_t* s = shot_at(0x0200, 120, 1);
        // The second record, placed 8 up and 8 left of the shot so that its + 8 point falls on the
        // shot. It shows that the scan goes on past an empty first record.
        uint8_t* rec = live(mem.large_enemies + kLargeEnemyRecordSize, 0x01F8, 112);
        rec[large::kHitPoints] = k.hp;
        rec[large::kKind] = k.kind;
        rec[obj::kFlag3] = k.column;
        cpu.y = s;
        tr_shot_scan_large();
        EXPECT_EQ(rec[large::kHitFlash], 1);
        EXPECT_EQ(rec[obj::kState], k.dies ? 2 : 1) << int(k.kind) << int(k.column);
        EXPECT_EQ(scores(), k.dies ? std::vector<unsigned>{k.score | 0x80} : std::vector<unsigned>{});
        EXPECT_EQ(be16(mem.aggression), k.dies ? 128 : 0);
    }
}

TEST_F(ShotHits, LargeShotsAreShotDownForScore48) {
    // The box is dy -7 to 7 and dx -9 to 9, both ends included.
    const int offsets[][3] = {{-8, 0, 0}, {-7, 0, 1}, {7, 0, 1}, {8, 0, 0},
                              {0, -10, 0}, {0, -9, 1}, {0, 9, 1}, {0, 10, 0}};
    for (const auto& o : offsets) {
        fresh();
        uint8_t* s = shot_at(0x0200, 120);
        // The offset is subtracted here, so it is the shot's position minus the target's, with no
        // + 8 on either side: dy 7 puts the target at y 113. The third record is used to show that
        // the scan reaches it.
        uint8_t* rec = live(mem.large_shots + 2 * kObjectRecordSize, static_cast<uint16_t>(0x0200 - o[1]),
                            static_cast<uint8_t>(120 - o[0]));
        // This routine takes the shot in cpu.x, unlike the scans, which take it in cpu.y.
        cpu.x = s;
        tr_shot_vs_large_shots();
        EXPECT_EQ(s[obj::kState], o[2] ? 2 : 1) << "dy " << o[0] << " dx " << o[1];
        if (o[2]) {
            EXPECT_EQ(be16(rec + obj::kAction), 0x0300);
            EXPECT_EQ(scores(), std::vector<unsigned>{48});
            EXPECT_EQ(be16(mem.aggression), 0) << "no aggression for a large shot";
        }
    }
}

// Walls: a hit moves the script on (by an extra entry under the damage cheat)
// and pays 47 when the entry it reads next is a broken phase.
TEST_F(ShotHits, WallHitsAndTheBrokenPhaseScore) {
    struct Case {
        uint8_t script, offset;
        bool cheat;
        uint8_t offset_after;
        bool pays;
    };
    // Offsets move in steps of 4, one entry. Without the cheat the hit leaves the offset as it
    // was; with it, script 1 goes from 8 to 12 before the entry is read, and it is the entry at 12
    // that pays.
    const Case cases[] = {
        {0, 4, false, 4, false}, {0, 8, false, 8, false}, {0, 12, false, 12, true},
        {1, 8, true, 12, true},  {3, 4, true, 8, false},  {2, 32, false, 32, false},
        {7, 12, false, 12, false},    // a script number outside the four reads nothing
        {0, 200, false, 200, false},  // an offset past the script reads nothing
    };
    for (const Case& c : cases) {
        fresh();
        sd->cheatSwitches[kCheatDamage] = c.cheat ? 1 : 0;
        uint8_t* s = shot_at(0x0200, 120);
        uint8_t* wall = mem.ground_objects + 3 * kGroundRecordSize;
        wall[ground::kFlags] = 3;
        wall[ground::kType] = 2;
        wall[ground::kScript] = c.script;
        wall[ground::kScriptStep] = c.offset;
        set_be16(wall + ground::kX, 0x0200 + 5 - 8);
        wall[ground::kY] = 120;
        cpu.y = s;
        tr_shot_scan_ground();
        EXPECT_EQ(s[obj::kState], 2);
        // The hit is registered even in the rows whose script or offset is out of range; only the
        // score depends on the script.
        EXPECT_EQ(wall[ground::kCounter], 4);
        EXPECT_EQ(wall[ground::kScriptStep], c.offset_after);
        EXPECT_EQ(scores(), c.pays ? std::vector<unsigned>{47} : std::vector<unsigned>{})
            << int(c.script) << " " << int(c.offset);
    }
}

TEST_F(ShotHits, WallBoxAndTypes) {
    // Walls only (types 0, 1 and 3 and above are not hit), flag bit 1 needed.
    struct Case {
        uint8_t flags, type;
        int dy, dx;
        bool hit;
    };
    // The box is dy -10 to 10 and dx -11 to 11, both ends included. Flag value 2 alone is enough
    // for a hit and value 1 alone is not.
    const Case cases[] = {
        {2, 2, -10, 0, true}, {2, 2, 10, 0, true},  {2, 2, 11, 0, false}, {2, 2, -11, 0, false},
        {2, 2, 0, -11, true}, {2, 2, 0, 11, true},  {2, 2, 0, 12, false}, {2, 2, 0, -12, false},
        {1, 2, 0, 0, false},  {2, 0, 0, 0, false},  {2, 1, 0, 0, false},  {2, 3, 0, 0, false},
        {2, 200, 0, 0, false},
    };
    for (const Case& c : cases) {
        fresh();
        uint8_t* s = shot_at(0x0200, 120);
        uint8_t* wall = mem.ground_objects;
        wall[ground::kFlags] = c.flags;
        wall[ground::kType] = c.type;
        // A wall's + 8 point is compared with the shot's x + 5: for dx 11 the wall stands at
        // 0x0208, its point at 0x0210, and 0x0210 - 0x0205 = 11 still hits. In y the two positions
        // are compared directly.
        set_be16(wall + ground::kX, static_cast<uint16_t>(0x0200 + 5 - 8 + c.dx));
        wall[ground::kY] = static_cast<uint8_t>(120 + c.dy);
        cpu.y = s;
        tr_shot_scan_ground();
        EXPECT_EQ(s[obj::kState], c.hit ? 2 : 1) << int(c.flags) << " " << int(c.type) << " " << c.dy << " " << c.dx;
    }
    // One shot breaks two overlapping walls in the same frame.
    fresh();
    uint8_t* s = shot_at(0x0200, 120);
    for (int i = 0; i < 2; ++i) {
        uint8_t* wall = mem.ground_objects + i * kGroundRecordSize;
        wall[ground::kFlags] = 3;
        wall[ground::kType] = 2;
        // 0x01FD is 0x0200 + 5 - 8, the centre of the box, for both walls. The ground scan must
        // therefore go on after its first hit, as group D's does and group B's does not.
        set_be16(wall + ground::kX, 0x01FD);
        wall[ground::kY] = 120;
    }
    cpu.y = s;
    tr_shot_scan_ground();
    EXPECT_EQ(mem.ground_objects[ground::kCounter], 4);
    EXPECT_EQ(mem.ground_objects[kGroundRecordSize + ground::kCounter], 4);
}

TEST_F(ShotHits, AggressionKeepsItsValueAtTheLimit) {
    // At 0x3EE0 the 102 that a group B kill adds from a fresh start is no longer added.
    set_be16(mem.aggression, 0x3EE0);
    uint8_t* s = shot_at(0x0100, 100);
    live(mem.wave_b, 0x0100, 98);
    // Three left means the squad is not finished, so no bonus is involved.
    mem.squad_left_b = 3;
    cpu.y = s;
    tr_shot_scan_wave_b();
    EXPECT_EQ(be16(mem.aggression), 0x3EE0);
}

}  // namespace
