// Craft contacts: the boxes of every check at their edges, a craft killed or
// paid, bonus carriers, the items and the special-item count, the ground
// tally and its grade, two-stage bonuses and walls.
#include <gtest/gtest.h>

#include <vector>

#include "games/pellam/port/port_cells.h"
#include "games/pellam/program/craft/craft_contacts.h"
#include "games/pellam/program/craft/items.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/tests/interfaces_fixture.h"
#include "games/pellam/tests/program_fixture.h"

namespace {

using namespace pellam;
using pellam_test::queue_entry;

// Indexes into sd->cheatSwitches. fresh() turns both off, so a test that needs one sets it after
// calling fresh().
constexpr int kCheatScore = 50, kCheatReveal = 52;

// Tests place a craft and a candidate record by hand, call one contact entry directly and read the
// result from the records, the queued scores and the counters in mem.
class CraftContacts : public pellam_test::InterfacesTest {
protected:
    void SetUp() override {
        InterfacesTest::SetUp();
        fresh();
    }
    // Called again for each case of a table, so that one case's records, scores and counters
    // cannot decide the next. The cheat switches and items_taken live outside mem and are cleared
    // separately.
    void fresh() {
        pellam_test::machine_after_reset();
        for (int i : {50, 51, 52}) sd->cheatSwitches[i] = 0;
        items_taken = 0;
    }
    // A craft in control at (x, y) for player 0 or 1.
    uint8_t* craft_at(uint16_t x, uint8_t y, uint8_t player = 0) {
        uint8_t* c = player == 0 ? mem.craft_p1 : mem.craft_p2;
        c[obj::kState] = 1;
        c[obj::kOwner] = player;
        set_be16(c + obj::kX, x);
        c[obj::kY] = y;
        // The collision pass normally sets this bit before it runs a player's scans. The tests
        // call the scans without the pass, so it must be set here to agree with the craft.
        mem.pass_player_bit = player == 0 ? 0x00 : 0x80;
        return c;
    }
    static std::vector<unsigned> scores() { return pellam_test::queued_scores(); }
    // A kill is read from two fields together, the flag at 1 and the action back at 0; the craft's
    // state is not consulted.
    static bool killed(const uint8_t* c) { return c[obj::kFlag3] == 1 && be16(c + obj::kAction) == 0; }
};

uint8_t* at(uint8_t* rec, uint16_t x, uint8_t y, uint8_t state = 1) { return pellam_test::place_at(rec, x, y, state); }

// Ground objects have their own record layout and stride, separate from the obj:: fields. The
// default flags of 1 set bit 0, without which the object is not touched; the caller fills in the
// bonus or counter through the returned pointer.
uint8_t* ground_at(int i, uint8_t type, uint16_t x, uint8_t y, uint8_t flags = 1) {
    uint8_t* g = mem.ground_objects + i * kGroundRecordSize;
    g[ground::kFlags] = flags;
    g[ground::kType] = type;
    set_be16(g + ground::kX, x);
    g[ground::kY] = y;
    return g;
}

// Every check's box at its edges: the craft minus the candidate (for the
// large enemies the candidate + 8 minus the craft).
TEST_F(CraftContacts, BoxEdgesOfEveryCheck) {
    // The limits are inclusive: the lowest and highest differences that still count as a touch.
    struct Check {
        const char* name;
        void (*entry)();
        uint8_t* records;
        int y_lo, y_hi, x_lo, x_hi;
        bool large;  // candidate + 8 minus craft
        bool item;
    };
    const Check checks[] = {
        {"wave a", tr_craft_wave_a_p1, mem.wave_a, -7, 7, -7, 7, false, false},
        {"wave b", tr_craft_wave_b_p1, mem.wave_b, -7, 7, -7, 7, false, false},
        {"wave c", tr_craft_wave_c_p1, mem.wave_c, -7, 7, -7, 7, false, false},
        {"wave d", tr_craft_wave_d_p1, mem.wave_d, -7, 7, -7, 7, false, false},
        {"wave e", tr_craft_wave_e_p1, mem.wave_e, -7, 7, -7, 7, false, false},
        {"wave f", tr_craft_wave_f_p1, mem.wave_f, -7, 7, -7, 7, false, false},
        {"wave g", tr_craft_wave_g_p1, mem.wave_g, -7, 7, -7, 7, false, false},
        {"wave h", tr_craft_wave_h_p1, mem.wave_h, -7, 7, -7, 7, false, false},
        {"wave i", tr_craft_wave_i_p1, mem.wave_i, -7, 7, -7, 7, false, false},
        {"large shots", tr_craft_large_shots_p1, mem.large_shots, -6, 6, -6, 6, false, false},
        {"large", tr_craft_large_p1, mem.large_enemies, -16, 16, -16, 16, true, false},
        {"items", tr_craft_items_p1, mem.items, -7, 7, -3, 3, false, true},
    };
    // The craft stands far enough from zero that no candidate position wraps; the highest one
    // tested, for a large enemy at dy -17, is 120 - 8 - 17 = 95.
    constexpr uint16_t kX = 0x0240;
    constexpr uint8_t kY = 120;
    for (const Check& k : checks) {
        // Each row is dy, dx and whether a touch is expected. One axis is tried just outside, on
        // and just past its limits while the other stays at 0: for limits of -7 and 7, the values
        // -8 and 8 miss while -7 and 7 hit.
        const int offsets[][3] = {
            {k.y_lo - 1, 0, 0}, {k.y_lo, 0, 1}, {k.y_hi, 0, 1}, {k.y_hi + 1, 0, 0},
            {0, k.x_lo - 1, 0}, {0, k.x_lo, 1}, {0, k.x_hi, 1}, {0, k.x_hi + 1, 0},
        };
        for (const auto& o : offsets) {
            fresh();
            uint8_t* c = craft_at(kX, kY);
            // The wanted difference is solved for the candidate's place. A large enemy at craft -
            // 8 + d gives candidate + 8 - craft = d; the others at craft - d give craft -
            // candidate = d. With dy = 7 an ordinary record goes to Y 113 and a large one to 119.
            uint8_t* rec = k.large ? at(k.records, static_cast<uint16_t>(kX - 8 + o[1]), static_cast<uint8_t>(kY - 8 + o[0]))
                                   : at(k.records, static_cast<uint16_t>(kX - o[1]), static_cast<uint8_t>(kY - o[0]));
            k.entry();
            // Taking an item does not kill the craft, so its touch is read from the item's own
            // state turning to 2.
            const bool touched = k.item ? rec[obj::kState] == 2 : killed(c);
            EXPECT_EQ(touched, o[2] != 0) << k.name << " dy " << o[0] << " dx " << o[1];
        }
    }
}

TEST_F(CraftContacts, WhoCanBeTouched) {
    struct Case {
        uint8_t craft_state, rec_state;
        bool dies;
    };
    // The craft has to be in state 1. On the record's side 1 and 0x80 kill, while 0, 2, 3 and 0xFF
    // do not, so a test for a non-zero state or for bit 7 alone would be wrong.
    const Case cases[] = {
        {1, 1, true}, {1, 0x80, true}, {1, 0xFF, false}, {1, 2, false}, {1, 3, false},
        {1, 0, false}, {2, 1, false}, {0, 1, false},
    };
    for (const Case& c : cases) {
        fresh();
        uint8_t* craft = craft_at(0x0100, 100);
        craft[obj::kState] = c.craft_state;
        at(mem.wave_e, 0x0100, 100, c.rec_state);
        tr_craft_wave_e_p1();
        EXPECT_EQ(killed(craft), c.dies) << int(c.craft_state) << " " << int(c.rec_state);
    }
    // An exploding craft (state 2) still takes items.
    fresh();
    uint8_t* craft = craft_at(0x0100, 100);
    craft[obj::kState] = 2;
    uint8_t* item_rec = at(mem.items, 0x0100, 100);
    item_rec[item::kKind] = 3;
    tr_craft_items_p1();
    EXPECT_EQ(item_rec[obj::kState], 2);
}

TEST_F(CraftContacts, BonusCarrierPaysInsteadOfKilling) {
    uint8_t* c = craft_at(0x0100, 100, 1);
    // The carrier sits in the second record, so the scan has to step past an empty first one.
    // State 0x40 makes it a carrier here, and 0x41 does so among the large shots below.
    uint8_t* rec = at(mem.wave_b + kObjectRecordSize, 0x0100, 100, 0x40);
    rec[obj::kFlag3] = 2;
    set_be16(rec + obj::kAction, 0xFF02);
    tr_craft_wave_b_p2();
    EXPECT_FALSE(killed(c));
    EXPECT_EQ(rec[obj::kState], 2);
    EXPECT_EQ(be16(rec + obj::kAction), 0xFF03);
    EXPECT_EQ(rec[obj::kOwner], 1);
    // A queued score holds its number in the low bits and player 2 in bit 7: 11 | 0x80 is score 11
    // for player 2.
    EXPECT_EQ(scores(), std::vector<unsigned>{11 | 0x80});
    EXPECT_EQ(be16(mem.aggression), 192);
    // A carrier among the large enemies' shots keeps its owner; a plain
    // large shot kills and turns to action 0x0302.
    fresh();
    c = craft_at(0x0100, 100);
    rec = at(mem.large_shots, 0x0100, 100, 0x41);
    // An owner of 7 belongs to neither player, so a write of the craft's player number would show.
    rec[obj::kOwner] = 7;
    tr_craft_large_shots_p1();
    EXPECT_FALSE(killed(c));
    EXPECT_EQ(rec[obj::kOwner], 7);
    fresh();
    c = craft_at(0x0100, 100);
    // The shot is 3 pixels to the right of the craft, inside the box of 6, and in the second
    // record.
    rec = at(mem.large_shots + kObjectRecordSize, 0x0103, 100);
    tr_craft_large_shots_p1();
    EXPECT_TRUE(killed(c));
    EXPECT_EQ(be16(rec + obj::kAction), 0x0302);
}

TEST_F(CraftContacts, RewardByKindPaysOnlyInsideItsTable) {
    struct Case {
        uint8_t kind;
        std::vector<unsigned> scores;
    };
    // Kinds up to 11 have a score; 12 and 0xFF lie past the table and queue nothing, yet the
    // aggression still rises by 192 for them.
    const Case cases[] = {{0, {9}}, {9, {18}}, {10, {42}}, {11, {52}}, {12, {}}, {0xFF, {}}};
    for (const Case& c : cases) {
        fresh();
        sd->cheatSwitches[kCheatScore] = 1;  // rewards take no cheat offset
        // The entry takes the kind in cpu.b, and with no craft placed the score is queued for
        // player 1, without bit 7.
        cpu.b = c.kind;
        tr_reward_by_kind();
        EXPECT_EQ(scores(), c.scores) << int(c.kind);
        EXPECT_EQ(be16(mem.aggression), 192) << int(c.kind);
    }
}

TEST_F(CraftContacts, ItemsByKind) {
    struct Case {
        uint8_t kind;
        uint8_t kind10_level;
        uint16_t action;
        std::vector<unsigned> scores;
        uint8_t items_taken;
    };
    // Kinds 0 to 9 pay score 9 + kind and count in items_taken. Kind 10 pays by its level and is
    // not counted: level 3 gives 14, level 7 gives 18, and 200 also gives 18. The kinds with bit 7
    // set pay no score and take action 0x0300 in place of 0x0100.
    const Case cases[] = {
        {0, 0, 0x0100, {9 | 0x80}, 1},
        {9, 0, 0x0100, {18 | 0x80}, 1},
        {10, 3, 0x0100, {14 | 0x80}, 0},
        {10, 7, 0x0100, {18 | 0x80}, 0},
        {10, 200, 0x0100, {18 | 0x80}, 0},  // a level past the table takes its last entry
        {0xFF, 0, 0x0300, {}, 0},
        {0x80, 0, 0x0300, {}, 0},
    };
    for (const Case& c : cases) {
        fresh();
        // items_taken moves only in play, so the counts expected below need this.
        mem.in_play = 1;
        mem.kind10_level = c.kind10_level;
        uint8_t* craft = craft_at(0x0100, 100, 1);
        uint8_t* rec = at(mem.items + 2 * kObjectRecordSize, 0x0100, 100);
        rec[item::kKind] = c.kind;
        tr_craft_items_p2();
        EXPECT_FALSE(killed(craft));
        EXPECT_EQ(rec[obj::kState], 2) << int(c.kind);
        EXPECT_EQ(rec[obj::kOwner], 1);
        EXPECT_EQ(be16(rec + obj::kAction), c.action) << int(c.kind);
        EXPECT_EQ(scores(), c.scores) << int(c.kind);
        EXPECT_EQ(items_taken, c.items_taken) << int(c.kind);
    }
}

TEST_F(CraftContacts, SpecialAndStageEndItems) {
    // The level runs 0 to 3 and starts over. From 255 the next value is 256, which also comes back
    // to 0, so an out-of-range level returns to the cycle.
    mem.special_level = 255;
    // Given a non-zero value so that the clearing to 0 can be seen.
    mem.destroyed_variant = 5;
    craft_at(0x0100, 100);
    uint8_t* rec = at(mem.items, 0x0100, 100);
    rec[item::kKind] = 0xFF;
    tr_craft_items_p1();
    EXPECT_EQ(mem.special_level, 0);
    EXPECT_EQ(mem.clear_request, 1);
    EXPECT_EQ(mem.destroyed_variant, 0);
    for (uint8_t expected : {1, 2, 3, 0}) {
        // Taking the item left it in state 2, so it is made live again before each round.
        rec[obj::kState] = 1;
        tr_craft_items_p1();
        EXPECT_EQ(mem.special_level, expected);
    }
    // The stage-end item: the player (1 or 2) and the loop end (state 4).
    fresh();
    // State, substate and step all start away from the expected 4, 0 and 0, so each of the three
    // writes is proved.
    mem.game_state = 2;
    mem.game_substate = 1;
    mem.game_step = 3;
    craft_at(0x0100, 100, 1);
    rec = at(mem.items + kObjectRecordSize, 0x0100, 100);
    rec[item::kKind] = 0x85;
    tr_craft_items_p2();
    // The player is stored as index + 1, so player index 1 is recorded as 2.
    EXPECT_EQ(mem.stage_end_player, 2);
    EXPECT_EQ(mem.game_state, 4);
    EXPECT_EQ(mem.game_substate, 0);
    EXPECT_EQ(mem.game_step, 0);
}

TEST_F(CraftContacts, TheEighthItemReleasesTheSpecialItem) {
    craft_at(0x0100, 100);
    for (int n = 1; n <= 8; ++n) {
        uint8_t* rec = at(mem.items, 0x0100, 100);
        // The kinds taken are 1, 2, 3, 10, 5, 6, 7 and 8. Kind 10 at the fourth step shows that it
        // counts towards the eight, although it is left out of items_taken.
        rec[item::kKind] = static_cast<uint8_t>(n == 4 ? 10 : n % 10);
        tr_craft_items_p1();
        // The eighth item puts the count back to 0, so the next special item needs eight more.
        EXPECT_EQ(mem.items_since_special, n < 8 ? n : 0) << n;
        EXPECT_EQ(mem.release_b[0], n < 8 ? 0 : 1) << n;
    }
    // The special item is prepared in the second item record and its release goes through
    // release_b. Its height is 104, which is 4 more than the 100 shared by the craft and the item
    // taken.
    EXPECT_EQ(mem.items[kObjectRecordSize + item::kKind], 0xFF);
    EXPECT_EQ(mem.release_b[1], 0);
    EXPECT_EQ(mem.release_b[4], 104);
}

TEST_F(CraftContacts, ItemsTakenInPlayReachTheHookCount) {
    mem.in_play = 1;
    craft_at(0x0100, 100);
    // Seventeen items pass the point of eight twice, which shows that items_taken runs on when
    // items_since_special starts over.
    for (int n = 1; n <= 17; ++n) {
        uint8_t* rec = at(mem.items, 0x0100, 100);
        rec[item::kKind] = 1;
        tr_craft_items_p1();
    }
    EXPECT_EQ(items_taken, 17);
    fresh();
    mem.in_play = 0;
    craft_at(0x0100, 100);
    at(mem.items, 0x0100, 100)[item::kKind] = 1;
    tr_craft_items_p1();
    EXPECT_EQ(items_taken, 0) << "the demonstration counts nothing";
}

// The grade of six tally values: the rounded average less one, by loop.
TEST_F(CraftContacts, GroundTallyGrade) {
    struct Case {
        uint8_t sum, loop, grade;
    };
    // With q = sum / 6 and r the remainder, the index is q - 1, plus one when r is 3 or more: 50
    // gives q 8, r 2 and index 7, while 51 gives r 3 and index 8. A later loop can raise the
    // grade, as 48 goes from 7 at loop 0 to 9 at loop 7; loops 8 and 200 give the same 9.
    const Case cases[] = {
        {48, 0, 7},  // q 8, r 0: index 7
        {50, 0, 7},  // r 2: index 7
        {51, 0, 8},  // r 3: index 8
        {60, 0, 9},  {48, 1, 7}, {51, 3, 8}, {48, 7, 9}, {48, 8, 9}, {48, 200, 9},
        {3, 0, 0},   // q 0, r 3: index 0
        {2, 0, 0},   // index -1 is held to the row's first grade
        {0, 5, 6},
        {255, 0, 9},  // a damaged tally past the row takes its last grade
    };
    for (const Case& c : cases) EXPECT_EQ(ground_grade(c.sum, c.loop), c.grade) << int(c.sum) << " loop " << int(c.loop);
}

TEST_F(CraftContacts, SixTallyBonusesReleaseAGradedItem) {
    mem.loop_count = 0;
    // Puts the objects at 0x0100 on the screen, 0x80 from its left edge; an object off the screen
    // is skipped.
    set_be16(mem.camera_x, 0x0080);
    uint8_t* c = craft_at(0x0100, 100, 1);
    for (int v = 0; v < 6; ++v) {
        // The heights run from 98 to 103 around the craft's 100, so one call takes all six while
        // each height stays different, and the release height tells which bonus set it.
        uint8_t* g = ground_at(v, 0, 0x0100, static_cast<uint8_t>(100 + v - 2));
        g[ground::kBonus] = static_cast<uint8_t>(v);
    }
    // The ground entries take the craft's record in cpu.y, so it has to be loaded before each
    // call.
    cpu.y = c;
    tr_craft_ground_p2();
    EXPECT_EQ(scores(), (std::vector<unsigned>{0x87, 0x87, 0x88, 0x88, 0x80 | 50, 0x80 | 50}));
    // The sixth bonus closes the group: count and tally return to 0 and the next six start afresh.
    EXPECT_EQ(mem.ground_taken, 0);
    EXPECT_EQ(mem.ground_tally, 0);
    // Grade 7 is what a tally of 48 gives at loop 0, as with 7 + 7 + 8 + 8 + 9 + 9.
    EXPECT_EQ(mem.items[item::kKind], 7);
    EXPECT_EQ(mem.release_a[0], 1);
    EXPECT_EQ(mem.release_a[4], 100 + 5 - 2) << "the height of the sixth bonus";
    for (int v = 0; v < 6; ++v) {
        // Flags of 4 leave bit 0 clear, so a bonus already taken is not touched again.
        EXPECT_EQ(mem.ground_objects[v * kGroundRecordSize + ground::kFlags], 4);
        EXPECT_EQ(mem.ground_objects[v * kGroundRecordSize + ground::kCounter], 4);
    }
}

TEST_F(CraftContacts, GroundBonusValuesBySignedPattern) {
    struct Case {
        int8_t v;
        unsigned score;
        uint8_t tally;
    };
    // The byte is read as signed: -1 is stored as 0xFF and pays score 6, just below value 0 with
    // its 7. Values outside the range behave like the nearest end, so 9 pays as 7 does and -40 as
    // -16 does.
    const Case cases[] = {{0, 7, 7}, {4, 50, 9}, {7, 51, 10}, {-1, 6, 6}, {-16, 0, 0}, {-12, 1, 1},
                          {9, 51, 10}, {-40, 0, 0}};  // outside -16..7: the nearest end
    for (const Case& c : cases) {
        fresh();
        set_be16(mem.camera_x, 0x0080);
        uint8_t* craft = craft_at(0x0100, 100);
        ground_at(0, 0, 0x0100, 100)[ground::kBonus] = static_cast<uint8_t>(c.v);
        cpu.y = craft;
        tr_craft_ground_p1();
        EXPECT_EQ(scores(), std::vector<unsigned>{c.score}) << int(c.v);
        EXPECT_EQ(mem.ground_tally, c.tally) << int(c.v);
        EXPECT_EQ(mem.ground_taken, 1);
    }
}

TEST_F(CraftContacts, GroundBoxesAndTheScreen) {
    struct Case {
        uint8_t type;
        int dy, dx;
        bool touched;
    };
    // The reach depends on the type: at dy 6 type 0 is touched but type 2 is not, and walls reach
    // 12 pixels across where type 0 is tried at 6.
    const Case cases[] = {
        {0, 6, 0, true},  {0, 7, 0, false},  {0, 0, -6, true},  {0, 0, 7, false},
        {1, 5, 0, true},  {1, -6, 0, false}, {1, 0, 6, true},   {1, 0, -7, false},
        {2, 5, 0, true},  {2, 6, 0, false},  {2, 0, -12, true}, {2, 0, -13, false},
    };
    for (const Case& c : cases) {
        fresh();
        // A wall's touch shows as the push, or (at dx -12, where the push
        // leaves the craft in place) as the crush 3 pixels from the edge.
        set_be16(mem.camera_x, c.type == 2 ? 0x017D : 0x0100);
        uint8_t* craft = craft_at(0x0180, 100);
        uint8_t* g = ground_at(0, c.type, static_cast<uint16_t>(0x0180 - c.dx), static_cast<uint8_t>(100 - c.dy));
        // A counter of 1 is the first stage of a two-stage bonus, which pays on touch, so type 1
        // can be judged by its score.
        g[ground::kCounter] = 1;
        cpu.y = craft;
        tr_craft_ground_p1();
        // Walls queue no score, so their touch is read from the craft, moved or killed; the other
        // types are judged by the score.
        const bool touched = c.type == 2 ? be16(craft + obj::kX) != 0x0180 || killed(craft) : !scores().empty();
        EXPECT_EQ(touched, c.touched) << int(c.type) << " dy " << c.dy << " dx " << c.dx;
    }
    // Off the screen (the high byte of X - camera_x non-zero) or without
    // flag bit 0, nothing is touched.
    for (uint16_t x : {0x00FF, 0x0200}) {
        fresh();
        // With the camera at 0x0100 the two places give 0xFFFF and 0x0100, one pixel beyond each
        // side of the 256-pixel view. Craft and object coincide, so the screen test alone decides.
        set_be16(mem.camera_x, 0x0100);
        uint8_t* craft = craft_at(x, 100);
        ground_at(0, 0, x, 100);
        cpu.y = craft;
        tr_craft_ground_p1();
        EXPECT_TRUE(scores().empty()) << x;
    }
    fresh();
    uint8_t* craft = craft_at(0x0010, 100);
    ground_at(0, 0, 0x0010, 100, 2);
    cpu.y = craft;
    tr_craft_ground_p1();
    EXPECT_TRUE(scores().empty());
}

TEST_F(CraftContacts, TwoStageBonus) {
    struct Case {
        bool cheat, in_play;
        uint8_t counter;
        int dx;  // craft minus object
        std::vector<unsigned> scores;
        uint16_t aggression;
    };
    // The first touch pays score 39 and 128 aggression, a later one 41 and 192. A score list left
    // empty beside 128 means that the touch was taken but not paid.
    const Case cases[] = {
        {false, 1, 1, 0, {39}, 128},  {false, 1, 2, 0, {41}, 192}, {false, 1, 5, 0, {41}, 192},
        {true, 1, 1, 0, {}, 128},     // revealed: no score on the first touch
        {true, 1, 1, 100, {}, 128},   // ... and wherever the craft is
        {true, 0, 1, 100, {}, 0},     // not in play: the box counts
        {true, 0, 1, 0, {39}, 128},
        {true, 1, 2, 100, {}, 0},     // only the first touch is taken from afar
        {true, 1, 2, 0, {41}, 192},
    };
    for (const Case& c : cases) {
        fresh();
        sd->cheatSwitches[kCheatReveal] = c.cheat ? 1 : 0;
        mem.in_play = c.in_play;
        // An offset of 100 puts the craft at 0x00E4, far outside the box, so a touch there can
        // come only from the reveal switch.
        uint8_t* craft = craft_at(static_cast<uint16_t>(0x0080 + c.dx), 100);
        uint8_t* g = ground_at(0, 1, 0x0080, 100);
        g[ground::kCounter] = c.counter;
        cpu.y = craft;
        tr_craft_ground_p1();
        EXPECT_EQ(scores(), c.scores) << c.cheat << int(c.in_play) << int(c.counter) << " dx " << c.dx;
        EXPECT_EQ(be16(mem.aggression), c.aggression);
        // The aggression tells whether the object was taken, since a revealed first touch queues
        // no score but still moves the counter on by one.
        EXPECT_EQ(g[ground::kCounter], c.aggression ? c.counter + 1 : c.counter);
    }
}

TEST_F(CraftContacts, WallsPushAndCrush) {
    struct Case {
        int dx;           // craft minus wall before
        int rel_after;    // craft X - camera_x after
        bool crushed;
    };
    set_be16(mem.camera_x, 0x0200);
    const uint16_t wall_x = 0x0220;
    // The craft is set 12 pixels from the wall on the side it already stands: at +3 it moves from
    // 0x0223 to 0x022C, at -3 from 0x021D to 0x0214. Level with the wall it goes right.
    const Case cases[] = {
        {3, 0x20 + 12, false}, {-3, 0x20 - 12, false}, {0, 0x20 + 12, false},
    };
    for (const Case& c : cases) {
        fresh();
        // fresh() resets the machine, so the camera has to be placed again for each case.
        set_be16(mem.camera_x, 0x0200);
        uint8_t* craft = craft_at(static_cast<uint16_t>(wall_x + c.dx), 100);
        ground_at(0, 2, wall_x, 100);
        cpu.y = craft;
        tr_craft_ground_p1();
        EXPECT_EQ(be16(craft + obj::kX) - 0x0200, c.rel_after) << c.dx;
        EXPECT_EQ(killed(craft), c.crushed);
    }
    // Pushed to 4 pixels right of the view's edge: crushed; to 7: not; a
    // craft left of the edge is not crushed.
    for (auto [wall_rel, crushed] : {std::pair{16, true}, std::pair{18, true}, std::pair{19, false},
                                     std::pair{8, false}}) {
        fresh();
        set_be16(mem.camera_x, 0x0200);
        const uint16_t wx = static_cast<uint16_t>(0x0200 + wall_rel);
        // Standing 2 pixels left of the wall, the craft is pushed left. A wall at +16 moves it
        // from 0x020E to 0x0204, 4 pixels inside the view, and one at +8 to 0x01FC, outside it.
        uint8_t* craft = craft_at(static_cast<uint16_t>(wx - 2), 100);
        ground_at(0, 2, wx, 100);
        cpu.y = craft;
        tr_craft_ground_p1();
        // The push is the same whether or not the craft is crushed.
        EXPECT_EQ(be16(craft + obj::kX), wx - 12);
        EXPECT_EQ(killed(craft), crushed) << "wall at +" << wall_rel;
    }
}

TEST_F(CraftContacts, KillsByGroupAndTheRecorder) {
    // Large enemies and their shots kill without changing the enemy.
    uint8_t* c = craft_at(0x0100, 100);
    // The place plus 8 is (0x0100, 100), exactly on the craft, and the third record makes the scan
    // pass two empty ones.
    uint8_t* large_rec = at(mem.large_enemies + 2 * kLargeEnemyRecordSize, 0x00F8, 92);
    // A known action, so that any change made by the contact would show.
    set_be16(large_rec + obj::kAction, 0x0102);
    tr_craft_large_p1();
    EXPECT_TRUE(killed(c));
    EXPECT_EQ(be16(large_rec + obj::kAction), 0x0102);
    EXPECT_EQ(large_rec[obj::kState], 1);
    // A large enemy needs state 1 exactly.
    fresh();
    c = craft_at(0x0100, 100);
    // 0x41 is a carrier's state among the large shots, but here it neither kills nor counts as a
    // live enemy.
    at(mem.large_enemies, 0x00F8, 92, 0x41);
    tr_craft_large_p1();
    EXPECT_FALSE(killed(c));
}

}  // namespace
