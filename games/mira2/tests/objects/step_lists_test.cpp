// The game's shot tables: the shots segment's ids name its handlers, calls
// and step-list blocks, and no other segment's; every step list of ours plays
// as its weapon needs (bullets fly on, the ends end).
#include <gtest/gtest.h>

#include "games/mira2/objects/crash/mega_crash.h"
#include "games/mira2/objects/shots/shot_engine.h"
#include "games/mira2/objects/shots/shot_ids.h"
#include "games/mira2/objects/shots/shot_routines.h"
#include "games/mira2/objects/shots/step_lists.h"
#include "games/mira2/objects/shots/weapons.h"
#include "games/mira2/tests/objects/shots_fixture.h"

namespace {

using namespace mira2;
using mira2_test::fixed;

using Mira2ShotTables = mira2_test::ShotsTest;

// An id carries a segment and an index, and both parts are tried here: known entries must give
// their own function, the first index past each table must give null, and index 0 of other
// segments must give null too.
TEST_F(Mira2ShotTables, TheShotsSegmentsIdsNameItsRoutinesAndBlocksOnly) {
    EXPECT_EQ(shot_handler_lookup(shot_handler_id(kShotHandlerAnimStep)), &shot_anim_step);
    EXPECT_EQ(shot_handler_lookup(shot_handler_id(kShotHandlerLifeStep)), &shot_life_step);
    EXPECT_EQ(shot_call_lookup(shot_call_id(kShotCallCrashBlast)), &crash_blast);
    // The Count value is one past the last entry, so this bound moves by itself when a handler is
    // added before it.
    EXPECT_EQ(shot_handler_lookup(shot_handler_id(kShotHandlerCount)), nullptr);
    EXPECT_EQ(shot_call_lookup(shot_call_id(kShotCallCount)), nullptr);
    EXPECT_EQ(shot_handler_lookup(routine_id(kSegmentEngine, 0)), nullptr);
    EXPECT_EQ(shot_handler_lookup(routine_id(kSegmentEnemies, 0)), nullptr);
    // The vehicles make shots of their own: their segment's table is taken in.
    EXPECT_NE(shot_handler_lookup(routine_id(kSegmentVehicles, 0)), nullptr);
    EXPECT_EQ(shot_call_lookup(routine_id(kRoutineSegments, 0)), nullptr);
    // Walks the block indices from 0 up to the count, so a block added to the enum without a list
    // behind it fails here with its index printed.
    for (uint32_t b = 0; b < kShotBlockCount; ++b)
        EXPECT_NE(script_block_lookup(shot_block_id(static_cast<ShotBlockIndex>(b))), nullptr) << b;
    EXPECT_EQ(script_block_lookup(shot_block_id(kShotBlockCount)), nullptr);
}

// The lists are played without any weapon code: a record is filled by hand, the list is started on
// it, and shot_anim_step is called once for each frame.
TEST_F(Mira2ShotTables, EveryBulletListShowsAtTheMuzzleThenFliesOnAtItsSpeed) {
    struct List {
        ScriptPos pos;
        int still;  // frames at the muzzle
        uint8_t aim, level;
        int vx, vy;
    };
    std::vector<List> lists;
    // Aims go round in 32 steps, so steps of 8 are quarter turns: 0 is right (vx 2048), 8 down (vy
    // 2048), 16 left and 24 up. Level 0 matters for the gun, whose speed table gives more than
    // 2048 at the higher levels.
    for (int pattern = 1; pattern <= 3; ++pattern)
        for (int aim = 0; aim < 32; aim += 8)
            lists.push_back({gun_list(pattern, aim), 1, static_cast<uint8_t>(aim), 0,
                             aim == 0 ? 2048 : aim == 16 ? -2048 : 0, aim == 8 ? 2048 : aim == 24 ? -2048 : 0});
    // The spread's aims count 64 to the turn, so 16 is a quarter turn and the expected speed
    // points straight down.
    for (int pattern = 1; pattern <= 3; ++pattern) lists.push_back({spread_list(pattern), 2, 16, 0, 0, 2048});
    for (int level = 0; level < 10; ++level)
        for (int d = 0; d < 32; d += 8)
            lists.push_back({launcher_list(level, d), 2, static_cast<uint8_t>(d), static_cast<uint8_t>(level),
                             d == 0 ? 2048 : d == 16 ? -2048 : 0, d == 8 ? 2048 : d == 24 ? -2048 : 0});
    for (const List& l : lists) {
        PlayerShot s{};
        s.state = kShotLive;
        s.x = fixed(192);
        s.y = fixed(128);
        s.aim = l.aim;
        s.level = l.level;
        s.layer = 0x80;
        shot_script_exec(s, l.pos);
        // Starting the list already counts as the first frame at the muzzle, hence f from 1: a
        // still of 1 adds no step here, a still of 2 adds one.
        for (int f = 1; f < l.still; ++f) shot_anim_step(s);
        EXPECT_EQ(s.x, fixed(192)) << (l.pos >> 16) << ":" << (l.pos & 0xFFFF);
        for (int f = 0; f < 5; ++f) shot_anim_step(s);
        EXPECT_EQ(s.state, kShotLive) << (l.pos >> 16) << ":" << (l.pos & 0xFFFF);
        EXPECT_EQ(s.vx, l.vx) << (l.pos >> 16) << ":" << (l.pos & 0xFFFF);
        EXPECT_EQ(s.vy, l.vy) << (l.pos >> 16) << ":" << (l.pos & 0xFFFF);
        // At 2048, 8 pixels a frame, 450 frames would carry the shot 3600 pixels. Putting it back
        // and stopping it leaves the list itself as the thing tested, over more than two turns of
        // its loop.
        s.x = fixed(192);
        s.y = fixed(128);
        s.vx = s.vy = 0;  // far into its 200-frame loop, still flying
        for (int f = 0; f < 450; ++f) shot_anim_step(s);
        EXPECT_EQ(s.state, kShotLive);
    }
}

// These lists must free their record by themselves, and on an exact frame, since the record can't
// be used again until then.
TEST_F(Mira2ShotTables, TheFlashSparksAndBlastsEndTheirRecord) {
    struct List {
        const char* what;
        ScriptPos pos;
        int frames;  // until the end frees it
    };
    const List lists[] = {
        {"flash", muzzle_flash_list(), 4}, {"spark", spark_list(), 6},   {"spark b", spark_list_b(), 6},
        {"blast 0", blast_list(0), 40},    {"blast 4", blast_list(4), 40}, {"blast 9", blast_list(9), 40},
        {"crash a", crash_list_a(), 61},   {"crash b", crash_list_b(), 61},
    };
    for (const List& l : lists) {
        PlayerShot s{};
        s.state = kShotLive;
        s.x = fixed(192);
        s.y = fixed(128);
        s.box_w = 9;
        s.layer = 0x80;
        shot_script_exec(s, l.pos);
        int f = 0;
        // The cap of 100 stops a list that never ends from hanging the test; f would then be 100,
        // which matches none of the expected lengths.
        while (s.state != kShotFree && f < 100) {
            shot_anim_step(s);
            ++f;
        }
        EXPECT_EQ(f, l.frames) << l.what;
    }
}

}  // namespace
