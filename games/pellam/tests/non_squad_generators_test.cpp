// The generators of group A (the first wave by the sprite budget, the
// choice of formation, the top-up one member a frame), of the wall turrets
// (a wall per band, mounting, the restart while the wall stands), of the
// large enemies (one a frame, a busy record skipped) and of the timed items
// (the special item after ten frames, the stage-end item after 270), and
// damaged generator records held to their tables.
#include <gtest/gtest.h>

#include <cstring>

#include "games/pellam/data/group_a_formations.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/stage/non_squad_generators.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/stage/stage_script.h"
#include "games/pellam/tests/enemy_fixture.h"
#include "games/pellam/tests/program_fixture.h"

namespace {

using namespace pellam;
using pellam_test::action_of;

constexpr uint16_t kCamera = 0x0A00;

uint8_t* g(int n) { return generator_record(n); }
uint8_t* wave_a(int i) { return mem.wave_a + i * kObjectRecordSize; }
uint8_t* wave_i(int i) { return mem.wave_i + i * kObjectRecordSize; }
uint8_t* large(int i) { return mem.large_enemies + i * kLargeEnemyRecordSize; }
uint8_t* ground(int i) { return mem.ground_objects + i * kGroundRecordSize; }

void switch_on(int n, uint8_t param) {
    g(n)[gen::kOn] = 1;
    g(n)[gen::kState] = 0;
    g(n)[gen::kStep] = 0;
    g(n)[gen::kParam] = param;
}

void next_frame() { set_be16(mem.frame_count, static_cast<uint16_t>(be16(mem.frame_count) + 1)); }

class NonSquadGenerators : public ::testing::Test {
protected:
    void SetUp() override {
        pellam_test::machine_after_reset();
        set_be16(mem.camera_x, kCamera);
        mem.in_play = 1;
        mem.sprite_budget = 24;
    }
};

// A member of group A as the generator places it.
void expect_member_a(const uint8_t* rec, const uint8_t* entry, const char* what) {
    EXPECT_EQ(rec[obj::kY], entry[0]) << what;
    EXPECT_EQ(rec[obj::kNextAction], entry[1]) << what;
    EXPECT_LT(rec[obj::kTimer], 8) << what;
    EXPECT_EQ(be16(rec + obj::kX), kCamera + 248) << what;
    EXPECT_EQ(rec[obj::kHeading], 0) << what;
    EXPECT_EQ(rec[obj::kState], 0x80) << what;
    EXPECT_EQ(action_of(rec), 0x0000) << what;
}

TEST(PellamGroupAFormations, FormationZeroAndTheKindsBySet) {
    const uint8_t given[12] = {0xC8, 0x68, 0xA8, 0x88, 0xA8, 0x48, 0xC8, 0x48, 0xC8, 0x28, 0x28, 0x88};
    for (int m = 0; m < 12; ++m) {
        EXPECT_EQ(formations_a[0][2 * m], given[m]) << m;
        EXPECT_EQ(formations_a[0][2 * m + 1], 0) << m;
    }
    for (int f = 0; f < kFormationsA; ++f) {
        bool kinds[3] = {};
        for (int m = 0; m < 12; ++m) {
            const uint8_t y = formations_a[f][2 * m], k = formations_a[f][2 * m + 1];
            EXPECT_TRUE(y >= 0x20 && y <= 0xC8) << f << " " << m;
            ASSERT_LT(k, 3);
            kinds[k] = true;
        }
        const bool want[4][3] = {{true, false, false}, {false, true, false}, {true, true, false}, {false, false, true}};
        for (int k = 0; k < 3; ++k) EXPECT_EQ(kinds[k], want[f / 4][k]) << "formation " << f;
    }
}

TEST_F(NonSquadGenerators, GroupAFirstWaveWaitsForTwelveSlots) {
    struct Case {
        uint8_t aggression_high, frame_high;
        int formation;
    };
    const Case cases[] = {{0x00, 0x00, 0}, {0x10, 0x02, 5}, {0x35, 0x07, 15}, {0x20, 0x0C, 10}};
    for (const Case& c : cases) {
        SetUp();
        mem.aggression[0] = c.aggression_high;
        mem.frame_count[0] = c.frame_high;
        for (int i = 12; i < kWaveA; ++i) wave_a(i)[obj::kY] = 0x55;  // left alone
        wave_a(3)[obj::kState] = 1;  // whatever the records hold
        switch_on(kGenA, 0);
        tr_gen_a();  // prepare: no member in play, the first wave
        EXPECT_EQ(g(kGenA)[gen::kState], 1);
        EXPECT_EQ(g(kGenA)[gen::kStep], 0);
        mem.sprite_budget = 11;
        tr_gen_a();
        EXPECT_EQ(g(kGenA)[gen::kStep], 0) << "waits below twelve slots";
        EXPECT_EQ(wave_a(0)[obj::kState], 0);
        mem.sprite_budget = 12;
        tr_gen_a();
        EXPECT_EQ(g(kGenA)[gen::kStep], 1);
        for (int i = 0; i < 12; ++i) expect_member_a(wave_a(i), formations_a[c.formation] + 2 * i, "first wave");
        for (int i = 12; i < kWaveA; ++i) {
            EXPECT_EQ(wave_a(i)[obj::kState], 0);
            EXPECT_EQ(wave_a(i)[obj::kY], 0x55);
        }
    }
    // With members in play there is no first wave.
    SetUp();
    mem.live_a = 1;
    switch_on(kGenA, 0);
    tr_gen_a();
    EXPECT_EQ(g(kGenA)[gen::kState], 1);
    EXPECT_EQ(g(kGenA)[gen::kStep], 1);
}

TEST_F(NonSquadGenerators, GroupATopsUpOneMemberAFrame) {
    mem.aggression[0] = 0x20;
    mem.frame_count[0] = 0x06;
    mem.frame_count[1] = 0x02;  // (6 XOR 2) >> 1 = 2: formation 8 + 2
    g(kGenA)[gen::kOn] = 1;
    g(kGenA)[gen::kState] = 1;
    g(kGenA)[gen::kStep] = 1;
    tr_gen_a();
    EXPECT_EQ(g(kGenA)[gen::kStep], 2);
    EXPECT_EQ(g(kGenA)[gen::kMembersLeft], 12);
    EXPECT_EQ(ref_field(g(kGenA) + gen::kFormation), formations_a[10]);

    // Every record busy: nothing is placed and the formation waits.
    for (int i = 0; i < kWaveA; ++i) wave_a(i)[obj::kState] = 1;
    mem.live_a = 15;
    tr_gen_a();
    EXPECT_EQ(g(kGenA)[gen::kMembersLeft], 12);
    // A free record, but no sprite slot, or sixteen in play: nothing.
    wave_a(5)[obj::kState] = 0;
    wave_a(9)[obj::kState] = 0;
    mem.sprite_budget = 0;
    tr_gen_a();
    mem.sprite_budget = 3;
    mem.live_a = 16;
    tr_gen_a();
    EXPECT_EQ(wave_a(5)[obj::kState], 0);
    // Then the first free record, one a frame.
    mem.live_a = 14;
    tr_gen_a();
    expect_member_a(wave_a(5), formations_a[10], "top-up");
    EXPECT_EQ(wave_a(9)[obj::kState], 0);
    tr_gen_a();
    expect_member_a(wave_a(9), formations_a[10] + 2, "top-up");
    EXPECT_EQ(g(kGenA)[gen::kMembersLeft], 10);
    // The twelfth member of the formation sends the generator back to choose.
    for (int m = 2; m < 12; ++m) {
        wave_a(0)[obj::kState] = 0;
        tr_gen_a();
        expect_member_a(wave_a(0), formations_a[10] + 2 * m, "top-up");
    }
    EXPECT_EQ(g(kGenA)[gen::kStep], 1);
}

TEST_F(NonSquadGenerators, TurretsOnTheFirstWallOfEachBand) {
    struct Wall {
        int index;
        uint8_t flags, type, y;
    };
    // Band = (y - 40) >> 5, from line 40: 40-71 band 0, ..., 200-231 band 5.
    const Wall walls[] = {
        {2, 3, 2, 71},    // band 0
        {4, 3, 2, 40},    // band 0 too: index 2 came first
        {5, 3, 1, 90},    // band 1, not a wall
        {6, 0, 2, 100},   // band 1, gone
        {7, 3, 2, 135},   // band 2
        {11, 3, 2, 231},  // band 5
        {12, 3, 2, 232},  // band 6: never mounted
        {13, 3, 2, 39},   // band 7: never mounted
    };
    for (const Wall& w : walls) {
        ground(w.index)[ground::kFlags] = w.flags;
        ground(w.index)[ground::kType] = w.type;
        ground(w.index)[ground::kY] = w.y;
    }
    for (int i = 0; i < kWaveI; ++i) wave_i(i)[obj::kY] = 0x11;
    switch_on(kGenI, 2);
    // Only while the scroll is held.
    mem.scroll_mode = 0;
    tr_gen_i();
    EXPECT_EQ(g(kGenI)[gen::kStep], 0);
    mem.scroll_mode = 1;
    tr_gen_i();  // slots cleared
    tr_gen_i();  // walls mapped
    // Bands 6 and 7 fall behind the six cleared slots, into bytes that hold
    // no 0xFF here, so they take nothing.
    const uint8_t want_slots[8] = {2, 0xFF, 7, 0xFF, 0xFF, 11, 0, 0};
    for (int b = 0; b < 8; ++b) EXPECT_EQ(g(kGenI)[gen::kSlotMap + b], want_slots[b]) << "band " << b;
    EXPECT_EQ(g(kGenI)[gen::kStep], 2);
    // Mounting waits for six sprite slots and at most six turrets in play.
    mem.sprite_budget = 5;
    tr_gen_i();
    mem.sprite_budget = 6;
    mem.live_i = 7;
    tr_gen_i();
    EXPECT_EQ(wave_i(0)[obj::kState], 0);
    mem.live_i = 6;
    tr_gen_i();
    EXPECT_EQ(g(kGenI)[gen::kState], 1);
    EXPECT_EQ(g(kGenI)[gen::kStep], 0);
    const int mounted[3][2] = {{0, 2}, {2, 7}, {5, 11}};
    for (const auto& m : mounted) {
        const uint8_t* t = wave_i(m[0]);
        EXPECT_EQ(t[obj::kState], 0x80) << m[0];
        EXPECT_EQ(action_of(t), 0x0000);
        EXPECT_EQ(t[obj::kTimer], m[1]);
        EXPECT_EQ(ref_field(t + obj::kTarget), ground(m[1]));
        EXPECT_EQ(t[obj::kY], ground(m[1])[ground::kY]);
    }
    for (int i : {1, 3, 4}) {
        EXPECT_EQ(wave_i(i)[obj::kState], 0) << i;
        EXPECT_EQ(wave_i(i)[obj::kY], 0x11) << "an empty band leaves its record alone";
    }

    // Six in play: it waits. Fewer: the walls are mapped again and, after
    // the parameter's 64-frame periods, the turrets whose walls stand start
    // again.
    tr_gen_i();
    EXPECT_EQ(g(kGenI)[gen::kStep], 0);
    mem.live_i = 1;
    tr_gen_i();
    tr_gen_i();
    EXPECT_EQ(g(kGenI)[gen::kStep], 2);
    EXPECT_EQ(g(kGenI)[gen::kDelay], 2);
    ground(7)[ground::kFlags] = 0;  // the wall of band 2 falls
    wave_i(0)[obj::kState] = 0;
    wave_i(2)[obj::kState] = 0;
    wave_i(5)[obj::kState] = 1;
    int frames = 0;
    while (g(kGenI)[gen::kStep] == 2 && frames < 1000) {
        next_frame();
        tr_gen_i();
        ++frames;
    }
    EXPECT_GT(frames, 64);
    EXPECT_LE(frames, 128);
    tr_gen_i();
    EXPECT_EQ(g(kGenI)[gen::kStep], 0);
    EXPECT_EQ(wave_i(0)[obj::kState], 0x80) << "its wall stands";
    EXPECT_EQ(wave_i(2)[obj::kState], 0) << "its wall is gone";
    EXPECT_EQ(wave_i(5)[obj::kState], 1) << "still in play";
}

TEST_F(NonSquadGenerators, DamagedTurretSlotsAndTargetsMountNothing) {
    mem.scroll_mode = 1;
    g(kGenI)[gen::kOn] = 1;
    g(kGenI)[gen::kStep] = 2;
    const uint8_t slots[6] = {0x40, 0x13, 0xFF, 20, 0x7F, 0};
    std::memcpy(g(kGenI) + gen::kSlotMap, slots, 6);
    tr_gen_i();
    const uint8_t want[6] = {0, 0x80, 0, 0, 0, 0x80};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(wave_i(i)[obj::kState], want[i]) << i;
    // The restart reads the wall through the turret's reference: one that is
    // not a ground-object record counts as a fallen wall.
    for (int i = 0; i < 6; ++i) wave_i(i)[obj::kState] = 0;
    ground(0)[ground::kFlags] = 3;
    set_ref_field(wave_i(0) + obj::kTarget, ground(0));
    set_ref_field(wave_i(1) + obj::kTarget, ground(0) + 3);
    set_ref_field(wave_i(2) + obj::kTarget, mem.work_ram);
    set_ref_field(wave_i(3) + obj::kTarget, nullptr);
    g(kGenI)[gen::kState] = 1;
    g(kGenI)[gen::kStep] = 3;
    tr_gen_i();
    EXPECT_EQ(wave_i(0)[obj::kState], 0x80);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(wave_i(i)[obj::kState], 0) << i;
}

TEST_F(NonSquadGenerators, LargeEnemiesOneAFrameSkippingABusyRecord) {
    for (bool first_busy : {false, true}) {
        SetUp();
        if (first_busy) {
            large(0)[obj::kState] = 1;
            large(0)[obj::kY] = 0x33;
        }
        switch_on(kGenLarge, 2);
        tr_gen_large();  // armed
        EXPECT_EQ(g(kGenLarge)[gen::kLargeLeft], 3);
        const uint8_t ys[3] = {0xB0, 0xA0, 0x60};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(g(kGenLarge)[gen::kOn], 1) << i;
            tr_gen_large();
            const uint8_t* e = large(i);
            if (first_busy && i == 0) {
                EXPECT_EQ(e[obj::kY], 0x33) << "a busy record is skipped";
                continue;
            }
            EXPECT_EQ(e[obj::kState], 1);
            EXPECT_EQ(be16(e + obj::kX), kCamera + 232);
            EXPECT_EQ(e[obj::kY], ys[i]);
            EXPECT_EQ(e[obj::kFlag3], i) << "column";
            EXPECT_EQ(e[large::kKind], 2);
            EXPECT_EQ(action_of(e), 0x0001) << "started";
            EXPECT_EQ(e[large::kHitPoints], 7);
        }
        EXPECT_EQ(g(kGenLarge)[gen::kOn], 0);
        EXPECT_EQ(g(kGenLarge)[gen::kState], 0);
        EXPECT_EQ(g(kGenLarge)[gen::kStep], 0);
    }
    // A damaged count or reference ends the generator and writes nothing.
    for (int k = 0; k < 3; ++k) {
        SetUp();
        g(kGenLarge)[gen::kOn] = 1;
        g(kGenLarge)[gen::kState] = 1;
        g(kGenLarge)[gen::kLargeLeft] = k == 0 ? 7 : 2;
        set_ref_field(g(kGenLarge) + gen::kLargeNext,
                      k == 1 ? large(3) : k == 2 ? large(1) + 4 : large(0));
        tr_gen_large();
        EXPECT_EQ(g(kGenLarge)[gen::kOn], 0) << k;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(large(i)[obj::kState], 0) << k;
    }
}

TEST_F(NonSquadGenerators, TimedItems) {
    // Sequence 0: state 2 on the tenth frame, the special item on the eleventh.
    switch_on(kGenItems, 0);
    for (int f = 1; f <= 10; ++f) {
        tr_gen_items();
        EXPECT_EQ(g(kGenItems)[gen::kState], f < 10 ? 1 : 2) << f;
        EXPECT_EQ(mem.release_b[0], 0);
    }
    tr_gen_items();
    EXPECT_EQ(g(kGenItems)[gen::kOn], 0);
    EXPECT_EQ(mem.release_b[0], 1) << "the special item's release";

    // Sequence 1: the stage-end item after 270 frames in the third record.
    for (bool busy : {false, true}) {
        SetUp();
        if (busy) mem.items[2 * kObjectRecordSize] = 1;
        switch_on(kGenItems, 1);
        tr_gen_items();
        EXPECT_EQ(be16(g(kGenItems) + gen::kItemCount), 270);
        for (int f = 1; f < 270; ++f) tr_gen_items();
        const uint8_t* item = mem.items + 2 * kObjectRecordSize;
        EXPECT_EQ(item[obj::kFlag3], 0);
        tr_gen_items();
        if (!busy) {
            EXPECT_EQ(item[obj::kState], 1);
            EXPECT_EQ(action_of(item), 0x0000);
            EXPECT_EQ(item[obj::kFlag3], 0xFE);
            EXPECT_EQ(item[obj::kSaved], 21);
            EXPECT_EQ(g(kGenItems)[gen::kOn], 0);
            EXPECT_EQ(g(kGenItems)[gen::kParam], 0);
        } else {
            EXPECT_EQ(item[obj::kFlag3], 0) << "nothing placed";
            EXPECT_EQ(g(kGenItems)[gen::kOn], 1);
            tr_gen_items();
            EXPECT_EQ(be16(g(kGenItems) + gen::kItemCount), 0xFFFF) << "the count goes on";
        }
    }
    // A parameter past the two sequences, or a state past one, runs nothing.
    SetUp();
    switch_on(kGenItems, 2);
    tr_gen_items();
    EXPECT_EQ(g(kGenItems)[gen::kState], 0);
    switch_on(kGenItems, 1);
    g(kGenItems)[gen::kState] = 5;
    tr_gen_items();
    EXPECT_EQ(be16(g(kGenItems) + gen::kItemCount), 0);
}

TEST_F(NonSquadGenerators, DamagedFormationPositionChoosesAgain) {
    g(kGenA)[gen::kOn] = 1;
    g(kGenA)[gen::kState] = 1;
    g(kGenA)[gen::kStep] = 2;
    g(kGenA)[gen::kMembersLeft] = 5;
    for (const uint8_t* p : {static_cast<const uint8_t*>(mem.work_ram), formations_a[15] + 24, formations_a[3] + 1}) {
        g(kGenA)[gen::kStep] = 2;
        set_ref_field(g(kGenA) + gen::kFormation, p);
        tr_gen_a();
        EXPECT_EQ(g(kGenA)[gen::kStep], 1);
        EXPECT_EQ(wave_a(0)[obj::kState], 0);
    }
}

}  // namespace
