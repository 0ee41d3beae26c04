// The spawn script: entries taken as the camera reaches them (equal positions
// in one frame, forward only), the player-count and difficulty conditions,
// the lists each kind fills and a full pool, the object's fields from the
// entry and the camera, the halt, and routine calls by id (a bad id calls
// nothing).
#include <gtest/gtest.h>

#include "games/tallowmere/data/stage_tables.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/stage/spawn_script.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/program/start/difficulty.h"
#include "games/tallowmere/tests/stage/stage_fixture.h"

namespace tallowmere_test {
namespace {

constexpr uint16_t kEndPosition = 0xFFFF;

SpawnEntryData entry(uint16_t at, uint8_t kind, uint8_t condition = 0, uint16_t type = 0x10) {
    return {at, 16, 8, 4, type, kind, 0, 0x33, condition, 0x1234};
}

class SpawnScript : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        pools_init();
    }
    static void fresh_case() {
        fresh();
        pools_init();
    }
    // Runs the script from its first entry (state running) with the camera at x.
    void run(const SpawnEntryData* script, uint16_t camera_x) {
        a5_wb(kSpawnState, 2);
        a5_wl(kSpawnState + 8, m68k_address(script));
        step(camera_x);
    }
    void step(uint16_t camera_x) {
        a5_ww(kCameraX, camera_x);
        spawn_script_step();
    }
    static int list_a() { return objects_of_type(kListASlots, 32, 0x10); }
    static uint32_t next_entry() { return a5_rl(kSpawnState + 8); }
};

TEST_F(SpawnScript, EntriesAtOrBelowTheCameraAreTakenInOneFrameAndNeverAgain) {
    static const SpawnEntryData script[] = {entry(100, 0), entry(100, 0), entry(101, 0),
                                            {kEndPosition, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
    run(script, 99);
    EXPECT_EQ(list_a(), 0);
    step(100);  // both entries at 100, not the one at 101
    EXPECT_EQ(list_a(), 2);
    EXPECT_EQ(next_entry(), m68k_address(&script[2]));
    step(100);
    EXPECT_EQ(list_a(), 2);
    step(0xFFF0);  // an unsigned comparison: a far camera takes the rest
    EXPECT_EQ(list_a(), 3);
    EXPECT_EQ(next_entry(), m68k_address(&script[3]));
    step(0xFFF0);  // the end stays the end
    EXPECT_EQ(next_entry(), m68k_address(&script[3]));
}

TEST_F(SpawnScript, ConditionsOfPlayersAndDifficulty) {
    struct Case {
        uint8_t condition, players_mask;
        uint16_t difficulty;
        bool spawns;
    };
    const Case cases[] = {
        {0x00, 1, 0, true},            // no condition
        {0x01, 3, 0, true},            // two players wanted, two active
        {0x01, 7, 0, false},           // three active
        {0x02, 3, 0, false},           // three wanted, two active
        {0x02, 7, 0, true},
        {0x01, 1, 0, false},           // one active
        {0x20, 1, 3, true},            // threshold 2, at most the difficulty 3
        {0x24, 1, 3, false},           // bit 2: at least the difficulty
        {0x24, 1, 2, true},
        {0x30, 1, 2, false},           // threshold 3 above difficulty 2
        {0x34, 1, 3, true},
        {0xF0, 1, 15, true},
        {0x03, 0, 9, true},            // 3: no condition at all
    };
    for (const Case& c : cases) {
        fresh_case();
        // The program reads scripts at console addresses: a static buffer.
        static SpawnEntryData script[2];
        script[0] = entry(0, 0, c.condition), script[1] = {kEndPosition, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        a5_wb(kActivePlayerMask, c.players_mask);
        a5_ww(kDifficultyWord, c.difficulty);
        run(script, 0);
        EXPECT_EQ(list_a(), c.spawns ? 1 : 0) << "condition 0x" << std::hex << int{c.condition} << " mask "
                                              << int{c.players_mask} << " difficulty " << c.difficulty;
        // Skipped or taken, the entry is passed.
        EXPECT_EQ(next_entry(), m68k_address(&script[1]));
    }
}

TEST_F(SpawnScript, EachKindFillsItsList) {
    struct Case {
        uint8_t kind;
        uint16_t first;
        int slots;
    };
    const Case cases[] = {
        {0, kObjPools[kPoolALow].first_slot, 16},  {4, kObjPools[kPoolAHigh].first_slot, 16},
        {8, kObjPools[kPoolDLow].first_slot, 10},  {12, kObjPools[kPoolDHigh].first_slot, 10},
        {16, kListFSlots, 50},                     {20, kListGSlots, 10},
        {28, kObjPools[kPoolALow].first_slot, 16}, {32, kObjPools[kPoolDLow].first_slot, 10},
    };
    for (const Case& c : cases) {
        fresh_case();
        static SpawnEntryData script[2];
        script[0] = entry(0, c.kind), script[1] = {kEndPosition, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        run(script, 0);
        EXPECT_EQ(objects_of_type(c.first, c.slots, 0x10), 1) << "kind " << int{c.kind};
    }
}

TEST_F(SpawnScript, EitherHalfKindsTakeTheUpperHalfWhenTheLowerIsFullAndAFullListSkips) {
    // Lower half of list A full: kind 28 takes the upper half, kind 0 is passed over.
    for (int k = 0; k < 16; ++k) obj_alloc_a_low();
    static const SpawnEntryData script[] = {entry(0, 28), entry(0, 0, 0, 0x20), {kEndPosition, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
    run(script, 0);
    EXPECT_EQ(objects_of_type(kObjPools[kPoolAHigh].first_slot, 16, 0x10), 1);
    EXPECT_EQ(objects_of_type(kListASlots, 32, 0x20), 0);
    EXPECT_EQ(next_entry(), m68k_address(&script[2]));
}

TEST_F(SpawnScript, TheObjectTakesTheEntrysFieldsByTheChosenCamera) {
    static const SpawnEntryData script[] = {
        {0, 16, 8, 4, 0x10, 0, 0, 0x33, 0, 0x1234},
        {0, 16, 8, 4, 0x14, 0, 1, 0x44, 0, 0x5678},  // by the second camera
        {kEndPosition, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
    a5_ww(kCameraY, 50);
    a5_ww(kCamera2X, 300);
    a5_ww(kCamera2Y, 70);
    run(script, 200);
    // A fresh pool hands out its highest slot first.
    const uint32_t first = a5_address(kObjPools[kPoolALow].first_slot + kObjectBytes * 15);
    const uint32_t second = a5_address(kObjPools[kPoolALow].first_slot + kObjectBytes * 14);
    EXPECT_EQ(obj_b(first, obj::active), 1);
    EXPECT_EQ(obj_w(first, obj::x_pixel), 216);
    EXPECT_EQ(obj_w(first, obj::y_pixel), 8);
    EXPECT_EQ(obj_w(first, obj::z_pixel), 54);
    EXPECT_EQ(obj_w(first, obj::type), 0x10);
    EXPECT_EQ(obj_b(first, 54), 0x33);
    EXPECT_EQ(obj_w(first, 72), 0x1234);
    // The second entry is due by the second camera (300), and placed by it.
    EXPECT_EQ(obj_w(second, obj::x_pixel), 316);
    EXPECT_EQ(obj_w(second, obj::z_pixel), 74);
    EXPECT_EQ(obj_b(second, 54), 0x44);
}

TEST_F(SpawnScript, ConditionThreeHaltsTheScriptUntilTheFlagIsCleared) {
    static const SpawnEntryData script[] = {entry(0, 0, 3), entry(0, 0), {kEndPosition, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
    run(script, 0);
    EXPECT_EQ(list_a(), 1);
    EXPECT_EQ(a5_b(kSpawnHalt), 1);
    step(500);
    EXPECT_EQ(list_a(), 1);
    a5_wb(kSpawnHalt, 0);  // the object code lets it go on
    step(500);
    EXPECT_EQ(list_a(), 2);
}

TEST_F(SpawnScript, RoutineEntriesCallByIdKeepingA1ToA6AndABadIdCallsNothing) {
    // Routine 0 raises the stage time to the byte the entry holds at +2.
    static const SpawnEntryData script[] = {
        {0, 77, 0, 0, 0, kSpawnRoutineKind, 0, 0, 0, 0},
        {0, 90, 0, 0, 0, kSpawnRoutineKind, 0, 0xFF, 0xFF, 0xFFFF},  // id 0xFFFFFFFF
        {0, 95, 0, 0, 0, kSpawnRoutineKind, 0, 2, 0, 0},             // id 2: past the table
        {kEndPosition, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
    m68k_write_b(stage_timer_record() + stage_timer::count, 30);
    M68kRegs.A1 = 0x1111, M68kRegs.A2 = 0x2222, M68kRegs.A3 = 0x3333, M68kRegs.A4 = 0x4444, M68kRegs.A5 = a5_address(0);
    run(script, 0);
    EXPECT_EQ(m68k_read_b(stage_timer_record() + stage_timer::count), 77);
    EXPECT_EQ(m68k_read_b(stage_timer_record() + stage_timer::restore), 77);
    EXPECT_EQ(M68kRegs.A1, 0x1111u);
    EXPECT_EQ(M68kRegs.A2, 0x2222u);
    EXPECT_EQ(M68kRegs.A3, 0x3333u);
    EXPECT_EQ(M68kRegs.A4, 0x4444u);
    EXPECT_EQ(M68kRegs.A6, a5_address(kSpawnState));
    EXPECT_EQ(next_entry(), m68k_address(&script[3]));
    EXPECT_EQ(spawn_routine(2), nullptr);
    EXPECT_EQ(spawn_routine(0xFFFFFFFFu), nullptr);
}

TEST_F(SpawnScript, TheStartPicksTheStagesScriptAndTheResetClearsTheState) {
    a5_wb(kStageNumber, 4);
    spawn_script_step();
    EXPECT_EQ(a5_b(kSpawnState), 2);
    EXPECT_EQ(next_entry(), m68k_address(spawn_script_data(4)));
    a5_wb(kSpawnHalt, 1);
    g_debug_overlay_flag = 1;
    spawn_script_reset();
    for (int k = 0; k < 32; ++k) EXPECT_EQ(a5_b(static_cast<uint16_t>(kSpawnState + k)), 0) << k;
    EXPECT_EQ(g_debug_overlay_flag, 0);
}

TEST_F(SpawnScript, OurScriptsEndAndCoverEveryKind) {
    bool kinds[40] = {};
    for (int stage = 0; stage < 16; ++stage) {
        const SpawnEntryData* e = spawn_script_data(stage);
        int n = 0;
        uint16_t last = 0;
        for (; static_cast<int16_t>(e[n].position) >= 0; ++n) {
            ASSERT_LT(n, 64) << "stage " << stage << " has no end";
            EXPECT_GE(e[n].position, last) << "stage " << stage << " entry " << n;
            last = e[n].position;
            kinds[e[n].kind] = true;
        }
    }
    for (int kind : {0, 4, 8, 12, 16, 20, 24, 28, 32}) EXPECT_TRUE(kinds[kind]) << kind;
}

}  // namespace
}  // namespace tallowmere_test
